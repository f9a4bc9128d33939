#pragma once
// What the preference store and its export and import share: SQLite handles that close
// themselves, the store's one table, and opening a store file where it cannot be written.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace farm {

struct SqliteClose {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalize {
    void operator()(sqlite3_stmt* stmt) const;
};
using SqlitePtr = std::unique_ptr<sqlite3, SqliteClose>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

/// The table every store holds, and nothing else.
inline constexpr const char* kPrefsTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

/// The folder `file` lives in ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& file);
/// Whether this process may write `file` (or create it) and create files beside it, as the
/// write-ahead log needs.
bool canWriteStore(const std::filesystem::path& file);

/// Opens `file` read-only. SQLite reads a WAL database through a "-shm" file it must be able
/// to create; where no file can be created beside it (a folder that cannot be written, or
/// `diskFull`) and no "-wal" file with anything in it is there, none can appear and the main file is the whole
/// store, so it is opened as immutable. Never null unless memory runs out; failures show at
/// the first statement, as for any open.
SqlitePtr openStoreReadOnly(const std::filesystem::path& file, bool diskFull = false);

/// Prepares `sql` on `db`; null when it does not compile.
StatementPtr prepareStatement(sqlite3* db, const char* sql);

/// Reads the (key, value) row `select` stands on into *key and *value. Empty when the row is
/// one the game can use; otherwise what is wrong with it, e.g. `key "x": value is not an
/// integer`.
std::string readStoreRow(sqlite3_stmt* select, std::string* key, int* value);

/// A key as it appears in a message; control bytes are escaped and a long key is cut short, so
/// a key from a damaged file cannot break or flood the line.
std::string printableKey(std::string_view key);

}  // namespace farm
