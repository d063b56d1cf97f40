#pragma once

#include <string>
#include <string_view>
#include <vector>

// Diagnostics. Any thread may call these.
namespace engine {

/// Writes a line to the error stream if the debug switch is on; otherwise formats nothing.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
/// Writes a line to the error stream, whatever the switch says.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);

/// `isOn` is asked before every debug line, on the caller's thread. Null, the default, means off.
void setDebugLogSwitch(bool (*isOn)());

/// Notes a picture, sound or particle file that was asked for and not found; warns once per name.
void reportMissingFile(std::string_view name);
/// The names reported so far, each once, oldest first.
std::vector<std::string> missingFiles();
void clearMissingFiles();

/// Notes, silently, a text that the translation table lacks. It fails a play script as a missing
/// file does, so numbers and names that need no translation are not to be reported.
void reportMissingText(std::string_view text);
std::vector<std::string> missingTexts();
void clearMissingTexts();

}  // namespace engine
