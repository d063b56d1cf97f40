#include "engine/storage/store_file.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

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

void setAside(const std::string& path) {
    const std::string aside = path + ".damaged";
    logWarning("The saved game is damaged; keeping it as %s", aside.c_str());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::rename((path + suffix).c_str(), (aside + suffix).c_str());
    }
}

}  // namespace

bool StoreFile::open(const std::string& path, StoredValues& values) {
    int result = load(path, values);
    if (meansDamage(result)) {
        close();
        setAside(path);
        result = load(path, values);
        if (result == SQLITE_OK && !save(values)) result = SQLITE_IOERR;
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
    const bool saved = execute("BEGIN IMMEDIATE") == SQLITE_OK && writeAll(changes) == SQLITE_OK &&
                       execute("COMMIT") == SQLITE_OK;
    if (!saved) execute("ROLLBACK");
    return saved;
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
    const bool hasLog = std::filesystem::exists(path + "-wal", ignored);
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

}  // namespace engine
