#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. Asking for what is not there gives a null value, so look-ups
/// chain without checks: `table["Play"][row].asString()`.
class Property {
public:
    enum class Kind { Null, Bool, Number, String, Array, Dictionary };

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    /// The fallback is returned unless this is a number or a bool. Numbers are always finite.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// "" unless this is a string.
    const std::string& asString() const { return text_; }

    /// An array's items in order, or a dictionary's values sorted by key.
    const std::vector<Property>& items() const { return items_; }
    /// The key that this value has in its dictionary.
    const std::string& key() const { return key_; }

    const Property& operator[](std::string_view key) const;
    const Property& operator[](int index) const;

private:
    friend class PropertyReader;

    bool isNumeric() const { return kind_ == Kind::Number || kind_ == Kind::Bool; }

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string key_;
    std::string text_;
    std::vector<Property> items_;
};

/// The top value of a property list, or nothing if the text is not one.
std::optional<Property> parsePropertyList(std::string_view xml);
/// Finds and parses a file. A missing one is reported as missing, a damaged one with a warning.
std::optional<Property> loadPropertyList(std::string_view name);

}  // namespace engine
