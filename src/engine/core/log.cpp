/*
 * Formats diagnostic lines for the error stream and keeps two lists of names, one for files and
 * one for texts. Warnings are written unconditionally, while a debug line first asks the function
 * held in an atomic pointer. Both lists guard themselves with a mutex of their own, so reports,
 * reads and clears may come from different threads.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/format.h"

namespace engine {
namespace {

std::atomic<bool (*)()> debugSwitch{nullptr};

/// Names, each once, oldest first.
class NameList {
public:
    /// Answers whether the name is new.
    bool add(std::string_view name) {
        const std::lock_guard lock(mutex_);
        if (std::ranges::find(names_, name) != names_.end()) return false;
        names_.emplace_back(name);
        return true;
    }
    std::vector<std::string> all() {
        const std::lock_guard lock(mutex_);
        // The copy is made while the lock is held, so the caller gets a snapshot that later
        // reports cannot change.
        return names_;
    }
    void clear() {
        const std::lock_guard lock(mutex_);
        names_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> names_;
};

NameList unfoundFiles;
NameList untranslatedTexts;

/// One write per line, so that the lines of two threads do not mix.
void writeLine(const std::string& text) {
    const std::string line = text + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void logDebug(const char* pattern, ...) {
    // Loaded once, so that the pointer tested is also the pointer called, even if another thread
    // changes the switch in between.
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
    // A repeated name prints nothing until the list is cleared. The temporary string supplies the
    // terminating zero that `%s` needs and a view may lack.
    if (unfoundFiles.add(name)) logWarning("Missing file: %s", std::string(name).c_str());
}

std::vector<std::string> missingFiles() {
    return unfoundFiles.all();
}

void clearMissingFiles() {
    unfoundFiles.clear();
}

void reportMissingText(std::string_view text) {
    untranslatedTexts.add(text);
}

std::vector<std::string> missingTexts() {
    return untranslatedTexts.all();
}

void clearMissingTexts() {
    untranslatedTexts.clear();
}

}  // namespace engine
