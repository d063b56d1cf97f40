/*
 * Copies single files, and the top level of folders on background threads. `copyDirectory` puts
 * each thread in a static list, and `finishDirectoryCopies` empties it, which waits because a
 * `jthread` joins when destroyed. The list has no lock, so those two functions must not run at the
 * same time.
 */
#include "host/folder_copy.h"

#include <sys/stat.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace wembleton {
namespace {

namespace fs = std::filesystem;
using engine::files;
using engine::logWarning;

constexpr mode_t kFolderPermissions = 0755;

/// Joined at exit.
std::vector<std::jthread>& copiers() {
    static std::vector<std::jthread> threads;
    return threads;
}

void copyTopLevel(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    fs::directory_iterator entry(source, error);
    if (error) return logWarning("Failed to open source directory: %s", source.c_str());

    // The result is ignored because the folder may exist already. Only the last level is created,
    // so the parent must be there.
    mkdir(destination.c_str(), kFolderPermissions);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        // Kept apart from `error`, so that one unreadable entry is skipped without ending the
        // loop.
        std::error_code unreadable;
        if (entry->is_regular_file(unreadable))
            copyFile(entry->path(), destination / entry->path().filename());
    }
}

}  // namespace

bool copyFile(const std::string& source, const std::string& destination) {
    std::error_code error;
    // A destination that does not exist yet gives false here, and the copy goes ahead.
    if (fs::equivalent(source, destination, error)) return true;

    const std::optional<std::string> bytes = files().read(fs::absolute(source, error).string());
    // Catches a short read. If the size cannot be had, `file_size` returns the largest value,
    // which does not match either.
    const bool readWhole = bytes && bytes->size() == fs::file_size(source, error);
    if (readWhole && files().write(fs::absolute(destination, error).string(), *bytes)) return true;

    logWarning("Failed to open file: %s or %s", source.c_str(), destination.c_str());
    return false;
}

bool copyDirectory(const std::string& source, const std::string& destination) {
    copiers().emplace_back(copyTopLevel, fs::path(source), fs::path(destination));
    return true;
}

void finishDirectoryCopies() {
    copiers().clear();
}

}  // namespace wembleton
