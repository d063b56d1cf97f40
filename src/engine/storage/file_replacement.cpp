#include "engine/storage/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryPrefix = ".writing-";
/// As for any new file, the process's umask takes from these.
constexpr mode_t kFilePermissions = 0666;
/// A start that tidies the folder may unlink a temporary in the moment between its creation and
/// its lock; the writer then simply takes another name.
constexpr int kAttemptsAtATemporary = 3;

/// A name in the same folder, because a rename is only atomic within one file system.
std::string temporaryBeside(const std::string& path) {
    static std::atomic<unsigned> count;
    return fs::path(path).replace_filename(format("%s%d-%u", kTemporaryPrefix, getpid(), count++));
}

/// A temporary of our own, locked where the file system has locks, and still under its name; -1 if
/// none could be made.
int openLockedTemporary(std::string& temporary, const std::string& path) {
    for (int attempt = 0; attempt < kAttemptsAtATemporary; ++attempt) {
        temporary = temporaryBeside(path);
        const int descriptor =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFilePermissions);
        if (descriptor < 0) return -1;
        int locked = flock(descriptor, LOCK_EX);
        while (locked != 0 && errno == EINTR) locked = flock(descriptor, LOCK_EX);
        // Where the file system has no locks, no start can take anything for a leftover either.
        struct stat status {};
        if (locked != 0 || (fstat(descriptor, &status) == 0 && status.st_nlink > 0)) return descriptor;
        close(descriptor);
    }
    return -1;
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// Only a temporary that nobody holds is a leftover.
bool removeIfLeftOver(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    const bool isLeftOver = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                            flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    const bool isRemoved = isLeftOver && unlink(path.c_str()) == 0;
    close(descriptor);
    if (isRemoved) logDebug("Removed %s, which a stopped write left behind", path.c_str());
    return isRemoved;
}

}  // namespace

FileReplacement::FileReplacement(std::string path)
    : path_(std::move(path)), descriptor_(openLockedTemporary(temporary_, path_)) {}

FileReplacement::~FileReplacement() {
    if (!isOpen()) return;
    close(descriptor_);
    unlink(temporary_.c_str());
}

bool FileReplacement::append(std::string_view bytes) {
    while (isOpen() && isWhole_ && !bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            isWhole_ = false;
        }
    }
    return isOpen() && isWhole_;
}

bool FileReplacement::commit() {
    if (!isOpen()) return false;
    // The lock is held until the rename, so that no start takes the temporary for a leftover.
    if (!isWhole_ || fsync(descriptor_) != 0 || rename(temporary_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        close(descriptor_);
        unlink(temporary_.c_str());
        descriptor_ = -1;
        errno = error;
        return false;
    }
    close(descriptor_);
    descriptor_ = -1;
    // The new file is in place; a rename that the disk has yet to keep is worth a warning only.
    if (!syncFolder(folderOf(path_)))
        logWarning("Cannot sync the folder of %s: %s", path_.c_str(), std::strerror(errno));
    return true;
}

void removeUnfinishedReplacements(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    bool hasRemoved = false;
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (isUnfinishedReplacement(entry->path().filename().native()))
            hasRemoved = removeIfLeftOver(entry->path()) || hasRemoved;
    }
    if (hasRemoved) syncFolder(folder);
}

bool isUnfinishedReplacement(std::string_view name) {
    return name.starts_with(kTemporaryPrefix);
}

bool syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool isSynced = fsync(descriptor) == 0;
    const int error = errno;
    close(descriptor);
    errno = error;
    return isSynced;
}

}  // namespace engine
