#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/format.h"

namespace engine {
namespace {

std::atomic<bool (*)()> debugSwitch{nullptr};

std::mutex missingMutex;
std::vector<std::string> missingNames;

/// One write per line, so that the lines of two threads do not mix.
void writeLine(const std::string& text) {
    const std::string line = text + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void logDebug(const char* pattern, ...) {
    const auto isOn = debugSwitch.load();
    if (!isOn || !isOn()) return;

    std::va_list arguments;
    va_start(arguments, pattern);
    writeLine(formatList(pattern, arguments));
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLine(formatList(pattern, arguments));
    va_end(arguments);
}

void setDebugLogSwitch(bool (*isOn)()) {
    debugSwitch = isOn;
}

void reportMissingFile(std::string_view name) {
    const std::lock_guard lock(missingMutex);
    if (std::ranges::find(missingNames, name) != missingNames.end()) return;
    missingNames.emplace_back(name);
    logWarning("Missing file: %s", missingNames.back().c_str());
}

std::vector<std::string> missingFiles() {
    const std::lock_guard lock(missingMutex);
    return missingNames;
}

void clearMissingFiles() {
    const std::lock_guard lock(missingMutex);
    missingNames.clear();
}

}  // namespace engine
