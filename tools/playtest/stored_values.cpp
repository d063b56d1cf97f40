/*
 * Writes, compares and describes stored values by the type that a script's word reads as. Writing
 * and comparing share typed(), so both take a word the same way, and a quoted one is always text.
 */
#include "playtest/stored_values.h"

#include "desktop/host_settings.h"
#include "engine/core/format.h"
#include "engine/storage/store.h"

namespace wembleton::playtest {

using engine::store;

namespace {

/// The same reading as --set gives it.
Override::Value typed(const Word& word) {
    return word.isQuoted ? word.text : Override{.text = word.text}.value();
}

}  // namespace

void writeStored(const std::string& key, const Word& word) {
    const Override::Value value = typed(word);
    if (const auto* flag = std::get_if<bool>(&value)) return store().writeBool(key, *flag);
    if (const auto* whole = std::get_if<int>(&value)) return store().writeInt(key, *whole);
    if (const auto* number = std::get_if<float>(&value)) return store().writeFloat(key, *number);
    store().writeString(key, word.text);
}

bool storeHolds(const std::string& key, const Word& word) {
    // Stored text that is not empty is compared by spelling alone, so the text true matches the
    // word quoted or bare.
    if (const std::string text = store().readString(key); !text.empty()) return text == word.text;
    const Override::Value value = typed(word);
    if (const auto* flag = std::get_if<bool>(&value)) return store().readBool(key) == *flag;
    // Stored 2.5 against 2 fails on the float, 16777217 against 16777216 on the int.
    if (const auto* whole = std::get_if<int>(&value)) {
        // A float cannot tell large ints apart, and an int drops fractions.
        return store().readInt(key) == *whole && store().readFloat(key) == static_cast<float>(*whole);
    }
    if (const auto* number = std::get_if<float>(&value)) return store().readFloat(key) == *number;
    // The word is text but none is stored, so only an empty word can match.
    return word.text.empty() && !store().readBool(key);
}

std::string describeStored(const std::string& key) {
    if (!store().contains(key)) return "not stored";
    const std::string text = store().readString(key);
    // Nine digits are enough to tell any two floats apart.
    return text.empty() ? engine::format("%.9g", store().readFloat(key)) : '"' + text + '"';
}

}  // namespace wembleton::playtest
