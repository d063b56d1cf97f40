/*
 * Parses KEY=VALUE text into a list whose order matters, because whoever applies it lets later
 * entries win. Values stay text here, and value() works out a type only when asked.
 */
#include "desktop/host_settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"

namespace wembleton {
namespace {

std::string trimmed(const std::string& text) {
    // The carriage return is included so that files with Windows line ends parse too.
    constexpr const char* kSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<Override> parseOverride(const std::string& line) {
    // The first sign splits, so a=b=c gives key a and text b=c. An empty value is allowed, an
    // empty key is not.
    const std::size_t sign = line.find('=');
    const std::string key = trimmed(line.substr(0, sign));
    if (sign == std::string::npos || key.empty()) return std::nullopt;
    return Override{key, trimmed(line.substr(sign + 1))};
}

template <class Number>
std::optional<Number> parseNumber(const std::string& text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be a number: 12px stops at the p and is refused. So are inf and nan,
    // which from_chars can read as a float.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Override::Value Override::value() const {
    // The order decides the type: 1 is an int, 1.5 a float, and 3000000000 overflows int and
    // becomes a float.
    if (text == "true" || text == "false") return text == "true";
    if (const auto whole = parseNumber<int>(text)) return *whole;
    if (const auto number = parseNumber<float>(text)) return *number;
    return text;
}

std::vector<Override> readOverrides(const std::string& file, const std::vector<std::string>& assignments) {
    std::vector<Override> overrides;

    std::ifstream lines(file);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trimmed(line);
        // Only a whole line can be a comment: KEY=1 # x has the text "1 # x".
        if (line.empty() || line.starts_with('#')) continue;
        if (const auto parsed = parseOverride(line)) {
            overrides.push_back(*parsed);
        } else {
            engine::logWarning("%s:%d: expected KEY=VALUE", file.c_str(), number);
        }
    }

    for (const std::string& assignment : assignments) {
        const auto parsed = parseOverride(assignment);
        if (!parsed) throw std::invalid_argument("expected KEY=VALUE, not " + assignment);
        overrides.push_back(*parsed);
    }
    return overrides;
}

std::string defaultSettingsFile() {
    const std::string name = "/wembleton/settings.conf";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative path is ignored, as the XDG rules ask, and HOME is tried instead.
    if (config && config[0] == '/') return config + name;
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? home + ("/.config" + name) : "";
}

}  // namespace wembleton
