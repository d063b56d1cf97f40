#include "engine/storage/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/storage/file_replacement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second copy of the game that is in the middle of a write.
constexpr int kBusyMilliseconds = 2000;

// `value` has no declared type, so each row keeps the type it was written with.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null on failure.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

StoredValue columnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return NAN;  // The database has no other way to hold it.
        default: return columnText(row, column);
    }
}

void bindText(sqlite3_stmt* statement, int place, const std::string& text) {
    sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void bindValue(sqlite3_stmt* statement, int place, const StoredValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement, place, *whole);
    if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, place, *real);
    if (const auto* text = std::get_if<std::string>(&value)) bindText(statement, place, *text);
}

/// A full disk or a lock says nothing against the file. Our statements are fixed, so a plain error
/// means that the table is not the one we made.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

std::string fileAddress(const std::string& path) {
    std::string address = "file:";
    for (const unsigned char byte : path) address += format("%%%02X", byte);
    return address;
}

/// How many of the files set aside are kept, the newest first.
constexpr int kSetAsideKept = 3;
/// What the database keeps beside its file.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

/// The newest is "NAME.damaged", as it always was; older ones are "NAME.damaged-2" and on.
std::string setAsideName(const std::string& path, int age) {
    return path + ".damaged" + (age == 0 ? "" : format("-%d", age + 1));
}

/// Where a new file is made whole before it takes the old one's place.
std::string freshName(const std::string& path) {
    return path + ".new";
}

bool isThere(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

/// Gives the file at `from`, and those beside it, the name `to` in place of what had it. With
/// `isStaying`, the file keeps its name as well, where the file system allows: only its side files go.
void moveWithSideFiles(const std::string& from, const std::string& to, bool isStaying = false) {
    std::error_code ignored;
    for (const char* suffix : kSideFiles) {
        fs::remove_all(to + suffix, ignored);
        std::rename((from + suffix).c_str(), (to + suffix).c_str());
    }
    fs::remove_all(to, ignored);
    if (!isStaying || link(from.c_str(), to.c_str()) != 0) std::rename(from.c_str(), to.c_str());
}

void removeWithSideFiles(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    for (const char* suffix : kSideFiles) fs::remove_all(path + suffix, ignored);
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// Keeps the closed file at `path` as the newest set-aside and puts `fresh` in its place. At every
/// moment `path` holds the one or the other, so that a kill loses neither.
void replaceSettingAside(const std::string& path, const std::string& fresh) {
    for (int age = kSetAsideKept - 1; age > 0; --age) {
        if (isThere(setAsideName(path, age - 1)))
            moveWithSideFiles(setAsideName(path, age - 1), setAsideName(path, age));
    }
    // Closing the file put its log into it where it could; what is left there goes along.
    moveWithSideFiles(path, setAsideName(path, 0), true);
    std::rename(fresh.c_str(), path.c_str());
    syncFolder(folderOf(path));
}

/// Whether a file could be saved in the folder, as far as the disk is concerned.
bool takesWrites(const std::string& folder) {
    struct statvfs disk {};
    std::error_code ignored;
    return fs::is_directory(folder, ignored) && statvfs(folder.c_str(), &disk) == 0 &&
           (disk.f_flag & ST_RDONLY) == 0 && disk.f_bavail > 0 &&
           faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

bool StoreFile::open(const std::string& path, StoredValues& values) {
    path_ = path;
    int result = load(path, values);
    if (meansDamage(result)) {
        logWarning("The saved game is damaged; keeping it as %s", setAsideName(path, 0).c_str());
        result = startAgain(values);
    } else if (result != SQLITE_OK && isFilesOwnFailure(result)) {
        // Such as a folder where the log should be. What the file holds is read without writing.
        close();
        if (loadWithoutWriting(path, values) == SQLITE_OK) {
            logWarning("The saved game cannot be opened for saving; keeping it as %s",
                       setAsideName(path, 0).c_str());
            result = startAgain(values);
        }
    }
    if (result == SQLITE_OK && sqlite3_db_readonly(database_, "main") == 1) result = SQLITE_READONLY;
    if (result == SQLITE_OK) return true;

    logWarning("Progress will not be saved to %s: %s", path.c_str(), sqlite3_errstr(result));
    close();
    loadWithoutWriting(path, values);
    close();
    return false;
}

void StoreFile::close() {
    sqlite3_close(database_);
    database_ = nullptr;
}

bool StoreFile::save(const StoredValues& changes) {
    int result = execute("BEGIN IMMEDIATE");
    if (result == SQLITE_OK) result = writeAll(changes);
    if (result == SQLITE_OK) result = execute("COMMIT");
    if (result == SQLITE_OK) return true;

    execute("ROLLBACK");
    isRefusing_ = isFilesOwnFailure(result);
    return false;
}

bool StoreFile::startAfresh(const StoredValues& changes) {
    StoredValues rows;
    if (readAll(rows) != SQLITE_OK) return false;
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            rows.erase(key);
        } else {
            rows[key] = value;
        }
    }
    logWarning("The saved game refuses to be saved; keeping it as %s", setAsideName(path_, 0).c_str());
    return startAgain(rows) == SQLITE_OK;
}

int StoreFile::startAgain(const StoredValues& rows) {
    close();
    const std::string fresh = freshName(path_);
    removeWithSideFiles(fresh);
    StoredValues none;
    int result = load(fresh, none);
    if (result == SQLITE_OK && !save(rows)) result = SQLITE_IOERR;
    close();
    // Closing moves the log into the file; a log left behind would not go along with it.
    if (result == SQLITE_OK && isThere(fresh + kSideFiles[0])) result = SQLITE_IOERR;
    if (result != SQLITE_OK) {
        logWarning("A new file cannot be saved either; leaving %s in its place", path_.c_str());
        removeWithSideFiles(fresh);
        load(path_, none);
        return result;
    }
    replaceSettingAside(path_, fresh);
    return load(path_, none);
}

int StoreFile::load(const std::string& path, StoredValues& values) {
    int result = sqlite3_open(path.c_str(), &database_);
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(database_, kBusyMilliseconds);
    if (result == SQLITE_OK) result = execute(kSetUp);
    if (result == SQLITE_OK) result = readAll(values);
    if (result == SQLITE_OK) result = checkIntegrity();
    return result;
}

/// Even to read, the database wants to make a log and an index of it beside the file. Without locks
/// it keeps the index in memory, and where there is no log the file alone is the whole truth.
int StoreFile::loadWithoutWriting(const std::string& path, StoredValues& values) {
    std::error_code ignored;
    const bool hasLog = fs::is_regular_file(path + "-wal", ignored);
    const std::string address = fileAddress(path) + (hasLog ? "?vfs=unix-none" : "?immutable=1");
    int result =
        sqlite3_open_v2(address.c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK) result = execute("PRAGMA locking_mode = EXCLUSIVE");
    if (result == SQLITE_OK) result = readAll(values);
    return result;
}

int StoreFile::readAll(StoredValues& values) {
    const Statement rows = prepare(database_, "SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(database_);

    int result = sqlite3_step(rows.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
        values[columnText(rows.get(), 0)] = columnValue(rows.get(), 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

/// Damage that reading does not reach would otherwise show only when a write fails.
int StoreFile::checkIntegrity() {
    const Statement check = prepare(database_, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_);
    return columnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int StoreFile::writeAll(const StoredValues& changes) {
    const Statement put = prepare(database_, "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    const Statement erase = prepare(database_, "DELETE FROM entries WHERE key = ?");
    if (!put || !erase) return SQLITE_ERROR;

    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? erase.get() : put.get();
        bindText(statement, 1, key);
        bindValue(statement, 2, value);
        sqlite3_step(statement);
        if (const int result = sqlite3_reset(statement); result != SQLITE_OK) return result;
    }
    return SQLITE_OK;
}

int StoreFile::execute(const char* sql) {
    return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr);
}

/// A full or failing disk, a lock held by another copy of the game or a lack of memory passes, and
/// so does a disk that takes no writes at all; anything else is the file's doing.
bool StoreFile::isFilesOwnFailure(int result) const {
    switch (result & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT: return false;
        default: return takesWrites(folderOf(path_));
    }
}

}  // namespace engine
