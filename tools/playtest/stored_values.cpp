#include "playtest/stored_values.h"

#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "engine/storage/store.h"

namespace wembleton::playtest {

using engine::store;

namespace {

bool isFlag(const Word& value) {
    return !value.isQuoted && (value.text == "true" || value.text == "false");
}

std::optional<double> numberIn(const Word& value) {
    return value.isQuoted ? std::nullopt : parseNumber(value.text);
}

bool isInt(double number) {
    return number == std::floor(number) && std::abs(number) <= std::numeric_limits<int>::max();
}

}  // namespace

void writeStored(const std::string& key, const Word& value) {
    const auto number = numberIn(value);
    if (isFlag(value)) {
        store().writeBool(key, value.text == "true");
    } else if (!number) {
        store().writeString(key, value.text);
    } else if (isInt(*number)) {
        store().writeInt(key, static_cast<int>(*number));
    } else {
        store().writeFloat(key, static_cast<float>(*number));
    }
}

bool storeHolds(const std::string& key, const Word& value) {
    if (const std::string text = store().readString(key); !text.empty()) return text == value.text;
    if (isFlag(value)) return store().readBool(key) == (value.text == "true");
    const auto number = numberIn(value);
    if (!number) return value.text.empty() && !store().readBool(key);
    // A float cannot tell large ints apart, and an int drops fractions.
    return store().readFloat(key) == static_cast<float>(*number) &&
           (!isInt(*number) || store().readInt(key) == *number);
}

std::string describeStored(const std::string& key) {
    if (!store().contains(key)) return "not stored";
    const std::string text = store().readString(key);
    return text.empty() ? engine::format("%.9g", store().readFloat(key)) : '"' + text + '"';
}

}  // namespace wembleton::playtest
