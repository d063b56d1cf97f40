#pragma once

#include <map>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// A bool is kept as 0 or 1. The empty alternative marks an erased key in a set of changes.
using StoredValue = std::variant<std::monostate, int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The database behind the store. One thread at a time.
class StoreFile {
public:
    StoreFile() = default;
    ~StoreFile() { close(); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Reads every value into `values`. A damaged file, or one that cannot be opened for writing in
    /// a folder that takes writes, is set aside and a new one started with whatever could be read.
    /// The last few that were set aside are kept, the newest as `path` + ".damaged". Returns false,
    /// after a warning, if the file cannot be written to; what it holds is read all the same.
    bool open(const std::string& path, StoredValues& values);
    void close();

    /// Saves all the changes or none.
    bool save(const StoredValues& changes);
    /// Whether the last save that failed did so for the file's own sake: the disk had room, took
    /// writes and was not held by another program.
    bool isRefusing() const { return isRefusing_; }
    /// Sets the file aside, as if damaged, and goes on in a new one that holds what it held and
    /// `changes`. False, with the file left in its place, if what it holds cannot be read or the new
    /// one cannot be saved either.
    bool startAfresh(const StoredValues& changes);

private:
    // These return the database's result code.
    int load(const std::string& path, StoredValues& values);
    int loadWithoutWriting(const std::string& path, StoredValues& values);
    int readAll(StoredValues& values);
    int checkIntegrity();
    int writeAll(const StoredValues& changes);
    /// Makes a new file that holds `rows` and then sets this one aside in its favour. If the new one
    /// cannot be saved, this one stays in its place, open again.
    int startAgain(const StoredValues& rows);
    int execute(const char* sql);
    bool isFilesOwnFailure(int result) const;

    sqlite3* database_ = nullptr;
    std::string path_;
    bool isRefusing_ = false;
};

}  // namespace engine
