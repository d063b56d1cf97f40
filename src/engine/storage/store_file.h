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

    /// Reads every value into `values`. A damaged file is renamed and a new one started with
    /// whatever could be read. Returns false, after a warning, if the file cannot be written to;
    /// what it holds is read all the same.
    bool open(const std::string& path, StoredValues& values);
    void close();

    /// Saves all the changes or none.
    bool save(const StoredValues& changes);

private:
    // These return the database's result code.
    int load(const std::string& path, StoredValues& values);
    int loadWithoutWriting(const std::string& path, StoredValues& values);
    int readAll(StoredValues& values);
    int checkIntegrity();
    int writeAll(const StoredValues& changes);
    int execute(const char* sql);

    sqlite3* database_ = nullptr;
};

}  // namespace engine
