#pragma once

#include <cstdarg>
#include <string>

namespace engine {

/// printf into a string of any length: `format("Thumb%d.png", level)`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

}  // namespace engine
