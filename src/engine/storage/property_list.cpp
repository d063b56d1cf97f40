/*
 * Parses an XML property list into a tree of Property values and answers look-ups in it.
 * PropertyReader walks the pugixml document recursively and picks the kind of a value from its
 * tag; one damaged value makes the whole parse fail. Dictionary entries are sorted by key as they
 * are read, which the look-up by key relies on for its binary search. A look-up that finds nothing
 * returns a shared null value.
 */
#include "engine/storage/property_list.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Far more than any real file needs, and far less than would overflow the stack.
constexpr int kMaxDepth = 32;

const Property& nullProperty() {
    static const Property null;
    return null;
}

/// Unlike strtod, this takes no notice of the player's locale.
std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kSpace) + 1;

    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // from_chars also accepts inf and nan, and it stops at the first character that does not fit:
    // 12px stops at the p, short of end, and is refused.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

/// Fills a property from its element. Each function returns false for a damaged one.
class PropertyReader {
public:
    static bool read(pugi::xml_node element, Property& value, int depth) {
        using enum Property::Kind;
        // The top value has depth 0, so values may sit up to 32 levels below it; one level more
        // fails the whole list.
        if (depth > kMaxDepth) return false;

        const std::string_view tag = element.name();
        if (tag == "dict") return readDictionary(element, value, depth);
        if (tag == "array") return readArray(element, value, depth);
        if (tag == "string" || tag == "data" || tag == "date") {
            value.kind_ = String;
            // Data and dates keep their text as it stands; nothing is decoded.
            value.text_ = element.child_value();
            return true;
        }
        if (tag == "true" || tag == "false") {
            value.kind_ = Bool;
            value.number_ = tag == "true" ? 1 : 0;
            return true;
        }
        if (tag == "integer" || tag == "real") {
            const auto number = parseNumber(element.child_value());
            value.kind_ = Number;
            value.number_ = number.value_or(0);
            return number.has_value();
        }
        return false;
    }

private:
    static bool isElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

    static bool readArray(pugi::xml_node element, Property& array, int depth) {
        array.kind_ = Property::Kind::Array;
        for (const pugi::xml_node item : element.children()) {
            if (isElement(item) && !read(item, array.items_.emplace_back(), depth + 1)) return false;
        }
        return true;
    }

    static bool readDictionary(pugi::xml_node element, Property& dictionary, int depth) {
        dictionary.kind_ = Property::Kind::Dictionary;
        for (const pugi::xml_node key : element.children("key")) {
            Property& value = dictionary.items_.emplace_back();
            value.key_ = key.child_value();
            // The value must directly follow its key. After a last key without a value, or with
            // two keys in a row, read gets an empty node or another key, knows neither tag, and
            // fails.
            if (!read(key.next_sibling(), value, depth + 1)) return false;
        }
        // The sort is stable, so of two entries with the same key the first in the file stays
        // first, and lower_bound finds that one.
        std::ranges::stable_sort(dictionary.items_, {}, &Property::key_);
        return true;
    }
};

bool Property::asBool(bool fallback) const {
    return isNumeric() ? number_ != 0 : fallback;
}

int Property::asInt(int fallback) const {
    // Converting a double that int cannot hold is undefined, hence the clamp: 3e9 gives INT_MAX,
    // while 2.9 is cut to 2.
    return isNumeric() ? static_cast<int>(std::clamp<double>(number_, INT_MIN, INT_MAX)) : fallback;
}

float Property::asFloat(float fallback) const {
    return isNumeric() ? static_cast<float>(std::clamp<double>(number_, -FLT_MAX, FLT_MAX)) : fallback;
}

const Property& Property::operator[](std::string_view key) const {
    if (kind_ != Kind::Dictionary) return nullProperty();
    const auto found = std::ranges::lower_bound(items_, key, std::less<>{}, &Property::key_);
    return found != items_.end() && found->key_ == key ? *found : nullProperty();
}

const Property& Property::operator[](int index) const {
    // On a dictionary this counts in key order, not file order; a value without items gives null
    // for any index.
    return index >= 0 && index < std::ssize(items_) ? items_[index] : nullProperty();
}

std::optional<Property> parsePropertyList(std::string_view xml) {
    // A string of nothing but spaces is still a string.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions)) return std::nullopt;

    Property top;
    // Without a plist element, or with an empty one, this passes an empty node, which read refuses
    // because its name matches no tag.
    if (!PropertyReader::read(document.child("plist").first_child(), top, 0)) return std::nullopt;
    return top;
}

std::optional<Property> loadPropertyList(std::string_view name) {
    const auto xml = files().read(name);
    if (!xml) {
        reportMissingFile(name);
        return std::nullopt;
    }
    auto top = parsePropertyList(*xml);
    if (!top) logWarning("Damaged property list: %s", std::string(name).c_str());
    return top;
}

}  // namespace engine
