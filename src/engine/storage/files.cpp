/*
 * Turns names into full paths, reads files, and replaces them either at once or on a writer
 * thread. One mutex guards the shared folders, queue and bytes kept in memory. A queued write
 * stays listed in unwritten until the writer is done with it, so look-ups find the file early,
 * while reads and direct writes of that path wait. If the write fails, its bytes go to inMemory,
 * which read consults before the disk. The mutex is not recursive, so code that holds it must not
 * call a method that locks it.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/file_replacement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// One spelling per folder, so that a file has one full path and caches can be keyed by it.
std::string asFolder(const fs::path& folder) {
    if (folder.empty()) return {};
    std::error_code ignored;
    // The empty component adds the closing slash, so a name can simply be appended. With /game as
    // the working directory, data/../assets becomes /game/assets/. Symbolic links are not
    // resolved.
    return (fs::absolute(folder, ignored) / "").lexically_normal();
}

std::string defaultResourceFolder() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    // A program at /opt/game/bin/play gives /opt/game/assets/. If the link cannot be read, the
    // path is empty and this falls back to assets in the working directory.
    return asFolder(program.parent_path().parent_path() / "assets");
}

/// The system would cut a name short at a zero byte and so reach some other file.
bool isUsableName(std::string_view name) {
    return !name.empty() && name.find('\0') == std::string_view::npos;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    FileReplacement file(path);
    if (file.append(bytes) && file.commit()) return true;
    logWarning("Cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

}  // namespace

struct Files::Folders {
    std::mutex mutex;
    std::string resources = defaultResourceFolder();
    std::vector<std::string> added;
    std::string writable;
    std::map<std::string, std::string> inMemory;  ///< Bytes by full path.

    struct Writing {
        std::string path;
        std::function<std::string()> makeBytes;
        std::function<void(const std::string& bytes)> onWritten;
    };
    std::deque<Writing> writings;  ///< The first is under way.
    // Holds one entry per queued write, so a path queued twice is in here twice and counts as
    // written only after the second write.
    std::multiset<std::string> unwritten;
    std::condition_variable_any written;
    // Declared after the mutex, the queue and the condition, so it is destroyed before them: its
    // destructor asks for a stop and joins while they still exist.
    std::jthread writer;

    /// Full paths by name of the files found in `resources`. The shipped resources do not change
    /// while the game runs, so a name found there once is found again without asking the file
    /// system, as a picture drawn many times is. A miss is asked again: a file can still be added.
    std::map<std::string, std::string, std::less<>> inResources;

    bool isKept(const std::string& path) {
        const std::lock_guard lock(mutex);
        return inMemory.contains(path) || unwritten.contains(path);
    }

    bool hasFile(const std::string& path) { return isFile(path) || isKept(path); }

    /// The path of `name` in the resource folder if a file is there, or "".
    std::string inResourceFolder(std::string_view name) {
        std::unique_lock lock(mutex);
        if (const auto known = inResources.find(name); known != inResources.end()) return known->second;
        if (resources.empty()) return {};
        const std::string folder = resources;
        lock.unlock();

        std::string path = folder;
        path += name;
        if (isFile(path)) {
            lock.lock();
            // The folder may have changed while the lock was free, and a path in the old one must
            // not enter the new one's cache.
            if (resources == folder) inResources.emplace(name, path);
            return path;
        }
        return isKept(path) ? path : "";
    }

    void awaitWriting(const std::string& path) {
        std::unique_lock lock(mutex);
        written.wait(lock, [&] { return !unwritten.contains(path); });
    }

    void writeAll(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait still returns true while writings remain, so the queue is
        // emptied before the thread ends.
        while (written.wait(lock, stop, [this] { return !writings.empty(); })) {
            Writing& writing = writings.front();
            // The reference stays good without the lock: pushing to the back of a deque moves no
            // element, and only this thread pops. The callbacks may queue more writes, but reading
            // this path or calling finishWriting from them would wait for ever.
            lock.unlock();
            const std::string bytes = writing.makeBytes();
            const bool isWritten = replaceFile(writing.path, bytes);
            if (writing.onWritten) writing.onWritten(bytes);
            lock.lock();
            if (!isWritten) inMemory[writing.path] = bytes;
            // Erasing by iterator takes out one entry; erasing by value would also drop those of
            // later writes to the same path.
            unwritten.erase(unwritten.find(writing.path));
            writings.pop_front();
            written.notify_all();
        }
    }

    /// The folders after the resource folder.
    std::vector<std::string> inSearchOrder() {
        const std::lock_guard lock(mutex);
        std::vector<std::string> all = added;
        all.push_back(writable);
        // An unset folder would otherwise turn a plain name into a path relative to the working
        // directory.
        std::erase(all, "");
        return all;
    }
};

Files::Files() : folders_(std::make_unique<Folders>()) {}

Files::~Files() = default;

std::string Files::resourceFolder() const {
    const std::lock_guard lock(folders_->mutex);
    return folders_->resources;
}

void Files::setResourceFolder(std::string_view folder) {
    const std::lock_guard lock(folders_->mutex);
    folders_->resources = asFolder(folder);
    folders_->inResources.clear();
}

std::string Files::writableFolder() const {
    const std::lock_guard lock(folders_->mutex);
    return folders_->writable;
}

bool Files::setWritableFolder(std::string_view folder) {
    const std::string path = asFolder(folder);
    {
        const std::lock_guard lock(folders_->mutex);
        folders_->writable = path;
    }
    std::error_code error;
    fs::create_directories(path, error);
    // An existing folder is no error to create_directories, so access is tested as well.
    // AT_EACCESS asks for the effective user, whose rights count when a file is opened.
    if (!error && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
        removeUnfinishedReplacements(path);
        return true;
    }
    logWarning("Cannot write to %s: nothing will be saved", path.c_str());
    return false;
}

void Files::addSearchPath(std::string_view folder) {
    const std::string path = asFolder(folder);
    const std::lock_guard lock(folders_->mutex);
    auto& added = folders_->added;
    if (std::ranges::find(added, path) == added.end()) added.push_back(path);
}

void Files::reset() {
    // A queued write that failed later could put its bytes back into inMemory after the clearing
    // below.
    finishWriting();
    const std::lock_guard lock(folders_->mutex);
    folders_->resources = defaultResourceFolder();
    folders_->inResources.clear();
    folders_->added.clear();
    folders_->writable.clear();
    folders_->inMemory.clear();
}

std::string Files::find(std::string_view name) const {
    if (!isUsableName(name)) return {};
    if (name.starts_with('/')) return folders_->hasFile(std::string(name)) ? std::string(name) : "";

    if (std::string path = folders_->inResourceFolder(name); !path.empty()) return path;
    for (std::string& path : folders_->inSearchOrder()) {
        path += name;
        if (folders_->hasFile(path)) return path;
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = find(name);
    // The wait comes before the look into memory because a failed write puts its bytes there. A
    // missing file has an empty path, under which nothing is queued or kept and which cannot be
    // opened, so it ends as nullopt.
    folders_->awaitWriting(path);
    {
        const std::lock_guard lock(folders_->mutex);
        const auto kept = folders_->inMemory.find(path);
        if (kept != folders_->inMemory.end()) return kept->second;
    }
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the failbit of bytes here, but the result is still an empty string and
    // not nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string Files::writablePath(std::string_view name) const {
    if (!isUsableName(name)) return {};
    if (name.starts_with('/')) return std::string(name);
    std::string folder = writableFolder();
    return folder.empty() ? folder : folder.append(name);
}

std::string Files::pathToWrite(std::string_view name) const {
    std::string path = writablePath(name);
    if (path.empty()) logWarning("Cannot write %s: there is no place for it", std::string(name).c_str());
    return path;
}

bool Files::write(std::string_view name, std::string_view bytes) const {
    const std::string path = pathToWrite(name);
    if (path.empty()) return false;

    // Otherwise an older queued write could land after this one and undo it.
    folders_->awaitWriting(path);
    if (!replaceFile(path, bytes)) return false;
    const std::lock_guard lock(folders_->mutex);
    // Bytes kept from an earlier failure would hide the new file from read.
    folders_->inMemory.erase(path);
    return true;
}

bool Files::writeSoon(std::string_view name, std::function<std::string()> makeBytes,
                      std::function<void(const std::string& bytes)> onWritten) {
    const std::string path = pathToWrite(name);
    if (path.empty()) return false;
    Folders& folders = *folders_;
    {
        const std::lock_guard lock(folders.mutex);
        folders.inMemory.erase(path);
        folders.unwritten.insert(path);
        folders.writings.push_back({path, std::move(makeBytes), std::move(onWritten)});
        if (!folders.writer.joinable())
            folders.writer =
                std::jthread([&folders](const std::stop_token& stop) { folders.writeAll(stop); });
    }
    // The writer shares this condition with threads that wait for a path or for an empty queue, so
    // waking just one could miss the writer.
    folders.written.notify_all();
    return true;
}

void Files::finishWriting() const {
    std::unique_lock lock(folders_->mutex);
    // An entry leaves the queue only after its onWritten has returned, so the callbacks are
    // finished too.
    folders_->written.wait(lock, [this] { return folders_->writings.empty(); });
}

void Files::keepInMemory(std::string_view name, std::string bytes) {
    // Resolved before locking, because writableFolder takes the same mutex.
    const std::string path = writablePath(name);
    const std::lock_guard lock(folders_->mutex);
    if (!path.empty()) folders_->inMemory[path] = std::move(bytes);
}

Files& files() {
    // Never destroyed: a detached thread may still be at work while the process exits.
    static Files* const instance = new Files;
    return *instance;
}

}  // namespace engine
