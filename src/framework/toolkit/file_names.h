#pragma once

#include <concepts>

#include "framework/prelude.h"

namespace wembleton {

/// `numbered("Flame%d.png", 3)` is "Flame3.png". The pattern takes one `%d` for each number.
template <std::integral... More>
std::string numbered(const char* pattern, int number, More... more) {
    return format(pattern, number, static_cast<int>(more)...);
}

inline std::string getFormatedString(const char* pattern, int value) {
    return numbered(pattern, value);
}

/// The names from `first` to `last`, both included. It counts down when `last` is the smaller.
inline std::vector<std::string> numberedRange(const char* pattern, int first, int last) {
    const int step = first <= last ? 1 : -1;
    std::vector<std::string> names;
    for (int number = first; number != last + step; number += step) {
        names.push_back(numbered(pattern, number));
    }
    return names;
}

}  // namespace wembleton
