#include "framework/folder_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/file_replacement.h"
#include "framework/saved_files.h"

namespace wembleton {
namespace {

namespace fs = std::filesystem;
using engine::FileReplacement;
using engine::logWarning;

constexpr mode_t kFolderPermissions = 0755;
/// A pack's sounds run to megabytes; the copy holds no more than this of one at a time.
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

/// Joined at exit.
std::vector<std::jthread>& copiers() {
    static std::vector<std::jthread> threads;
    return threads;
}

/// The game's own files are never replaced from outside, and a link could lead anywhere.
bool isToBeCopied(const fs::directory_entry& entry) {
    if (saved::isWrittenByGame(entry.path().filename().native())) {
        logWarning("Not copying %s: the game keeps a file of that name", entry.path().c_str());
        return false;
    }
    std::error_code unreadable;
    return entry.symlink_status(unreadable).type() == fs::file_type::regular;
}

void copyTopLevel(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    fs::directory_iterator entry(source, error);
    if (error) return logWarning("Failed to open source directory: %s", source.c_str());

    mkdir(destination.c_str(), kFolderPermissions);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (isToBeCopied(*entry)) copyFile(entry->path(), destination / entry->path().filename());
    }
}

/// -1 unless `path` is a regular file in itself, not by way of a link.
int openRegularFile(const std::string& path) {
    // Not blocking keeps a named pipe from holding the copy up; it is refused below.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))) return descriptor;
    close(descriptor);
    return -1;
}

bool copyAll(int source, FileReplacement& destination) {
    std::vector<char> chunk(kChunkBytes);
    while (true) {
        const ssize_t count = read(source, chunk.data(), chunk.size());
        if (count == 0) return destination.commit();
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || !destination.append({chunk.data(), static_cast<std::size_t>(count)})) return false;
    }
}

}  // namespace

bool copyFile(const std::string& source, const std::string& destination) {
    std::error_code error;
    if (fs::equivalent(source, destination, error)) return true;

    bool isCopied = false;
    if (const int input = openRegularFile(source); input >= 0) {
        FileReplacement output(destination);
        isCopied = output.isOpen() && copyAll(input, output);
        close(input);
    }
    if (!isCopied) logWarning("Failed to open file: %s or %s", source.c_str(), destination.c_str());
    return isCopied;
}

bool copyDirectory(const std::string& source, const std::string& destination) {
    copiers().emplace_back(copyTopLevel, fs::path(source), fs::path(destination));
    return true;
}

void finishDirectoryCopies() {
    copiers().clear();
}

}  // namespace wembleton
