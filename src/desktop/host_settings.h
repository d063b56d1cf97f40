#pragma once

#include <string>
#include <variant>
#include <vector>

namespace wembleton {

/// One KEY=VALUE of the settings file or of --set.
struct Override {
    using Value = std::variant<bool, int, float, std::string>;

    std::string key;
    std::string text;

    /// true, false, a number, or else the text as it is.
    Value value() const;
};

/// The file's lines, then `assignments`. A line that is no KEY=VALUE is skipped with a warning;
/// such an assignment throws `std::invalid_argument`.
std::vector<Override> readOverrides(const std::string& file, const std::vector<std::string>& assignments);

/// settings.conf in the user's configuration folder; "" for a user without one.
std::string defaultSettingsFile();

}  // namespace wembleton
