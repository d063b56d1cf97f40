#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Finds files by name: in the resource folder, then in the search paths in the order they were
/// added, then in the writable folder. An absolute path stands for itself. Any thread may call.
class Files {
public:
    Files();
    ~Files();

    /// By default `assets` beside the folder of the running program.
    std::string resourceFolder() const;
    void setResourceFolder(std::string_view folder);

    /// Like every folder given out here it ends in a slash; "" until one is set.
    std::string writableFolder() const;
    /// Creates the folder if need be, and removes what writes that were stopped by a kill left in it.
    /// Returns false, after a warning, if it cannot be written to.
    bool setWritableFolder(std::string_view folder);

    /// Adding a folder again changes nothing.
    void addSearchPath(std::string_view folder);
    /// Returns to the folders of a new process.
    void reset();

    /// The full path of the first file of that name, or "".
    std::string find(std::string_view name) const;
    bool exists(std::string_view name) const { return !find(name).empty(); }
    std::optional<std::string> read(std::string_view name) const;

    /// Where `write` puts that name: in the writable folder unless it is absolute; "" if nowhere.
    std::string writablePath(std::string_view name) const;
    /// Replaces the file in one go, so no reader sees half of it, and has it on the disk before it
    /// returns. Warns and returns false on failure.
    bool write(std::string_view name, std::string_view bytes) const;
    /// Has `find` and `read` act as if the write had succeeded, until one does or the process ends.
    void keepInMemory(std::string_view name, std::string bytes);
    /// Makes the bytes and writes them as `write` does, one file after another on a thread of its own,
    /// so that a caller on the frame thread need not wait. Meanwhile `find` sees the file and `read`
    /// waits for it. A write that fails keeps the bytes in memory. Returns false, after a warning, if
    /// there is no place for the file. `onWritten` is given the bytes on that thread once the file is
    /// in place, or kept in memory.
    bool writeSoon(std::string_view name, std::function<std::string()> makeBytes,
                   std::function<void(const std::string& bytes)> onWritten = {});
    /// Returns once every file that `writeSoon` was given is written, as before anyone outside the
    /// process is told of one.
    void finishWriting() const;

private:
    /// `writablePath`, with a log line when there is none.
    std::string pathToWrite(std::string_view name) const;
    struct Folders;
    std::unique_ptr<Folders> folders_;
};

Files& files();

}  // namespace engine
