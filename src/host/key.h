#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/format.h"
#include "engine/storage/store.h"

namespace wembleton {

/// A key of the store together with its one type: bool, int, float or std::string.
template <class T, class Name = std::string_view>
class Key {
public:
    constexpr explicit Key(Name name) : name_(std::move(name)) {}

    std::string name() const { return std::string(name_); }

    /// An absent key reads as false, 0 or "".
    T get() const {
        if constexpr (std::is_same_v<T, bool>) return engine::store().readBool(name_);
        if constexpr (std::is_same_v<T, int>) return engine::store().readInt(name_);
        if constexpr (std::is_same_v<T, float>) return engine::store().readFloat(name_);
        if constexpr (std::is_same_v<T, std::string>) return engine::store().readString(name_);
    }

    /// Writes and flushes.
    void set(const T& value) const {
        write(value);
        engine::store().flush();
    }

    /// Writes without a flush: the value is saved together with the next `set`, of any key.
    void write(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) engine::store().writeBool(name_, value);
        if constexpr (std::is_same_v<T, int>) engine::store().writeInt(name_, value);
        if constexpr (std::is_same_v<T, float>) engine::store().writeFloat(name_, value);
        if constexpr (std::is_same_v<T, std::string>) engine::store().writeString(name_, value);
    }

    /// Adds to a counter, which stops at the ends of an int, and flushes.
    void add(int amount) const requires std::is_same_v<T, int> {
        const long long sum = static_cast<long long>(get()) + amount;
        if (std::in_range<int>(sum)) set(static_cast<int>(sum));
    }

private:
    Name name_;
};

/// A key whose name is made while the game runs.
template <class T>
using NamedKey = Key<T, std::string>;

/// Keys that differ in printf-style suffixes, which are ints or std::strings:
/// `keys::IsVideoForLevel(3).get()`.
template <class T, class... Suffixes>
class KeyFamily {
public:
    constexpr explicit KeyFamily(const char* pattern) : pattern_(pattern) {}

    NamedKey<T> operator()(const Suffixes&... suffixes) const {
        return NamedKey<T>(engine::format(pattern_, printable(suffixes)...));
    }

private:
    static int printable(int number) { return number; }
    static const char* printable(const std::string& text) { return text.c_str(); }

    const char* pattern_;
};

}  // namespace wembleton
