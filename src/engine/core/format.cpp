/*
 * Formats in two passes, one to measure and one to write, with the variadic form handing its
 * arguments to the list form.
 */
#include "engine/core/format.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    // Measuring uses up a va_list, so it works on a copy.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(length, '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
