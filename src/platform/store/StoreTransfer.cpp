#include "platform/store/StoreTransfer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/store/PrefStore.h"
#include "platform/store/StoreFile.h"
#include "platform/store/StoredRanges.h"

namespace farm {

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::pair<std::string, int>>;
using Fill = std::function<bool(const fs::path& temp, std::string* error)>;

bool fail(std::string* error, const fs::path& file, const std::string& why) {
    *error = file.string() + ": " + why;
    return false;
}

// A file's data and size on the disk before it is renamed into place.
bool syncFile(const fs::path& file, std::string* error) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    const int why = errno;
    if (fd >= 0) ::close(fd);
    return ok || fail(error, file, std::string("cannot sync it: ") + std::strerror(why));
}

void removeStoreFiles(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::path f = file;
        f += suffix;
        fs::remove(f, ec);
    }
}

// The mode `target` has, or a new file would get: what replaces a file keeps its access.
mode_t modeFor(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes `target` through `fill`, which gets an empty file beside it; that file is synced and
// renamed over `target`, so a crash leaves the old target or the new one, each whole.
bool writeAtomically(const fs::path& target, std::string* error, const Fill& fill) {
    const fs::path folder = folderOf(target);
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return fail(error, target, std::string("cannot write beside it: ") + std::strerror(errno));
    ::fchmod(fd, modeFor(target));
    ::close(fd);
    const fs::path temp = pattern;
    if (!fill(temp, error) || !syncFile(temp, error)) {
        removeStoreFiles(temp);
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        fail(error, target, std::string("cannot replace it: ") + std::strerror(errno));
        removeStoreFiles(temp);
        return false;
    }
    // The rename is what must reach the disk now; a folder that cannot be synced (some file
    // systems) only risks it on a power cut.
    if (const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Opens the save to copy it. Where it can be written, read-write, so that closing tidies the
// files its log leaves beside it.
SqlitePtr openSave(const fs::path& save) {
    if (!canWriteStore(save)) return openStoreReadOnly(save);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(save.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    return SqlitePtr(raw);
}

bool copyStore(const fs::path& save, const fs::path& temp, std::string* error) {
    SqlitePtr source = openSave(save);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqlitePtr copy(raw);
    if (!source || !copy) return fail(error, save, "cannot open it");
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    if (!backup)
        return fail(error, save, std::string("cannot copy it: ") + sqlite3_errmsg(copy.get()));
    // One step copies every page under one read lock: a consistent state of the save.
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        return fail(error, save, std::string("cannot copy it: ") + sqlite3_errstr(rc));
    // The copy keeps the save's WAL mode unless told; a copy is one self-contained file.
    if (sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return fail(error, temp,
                    std::string("cannot finish the copy: ") + sqlite3_errmsg(copy.get()));
    return true;
}

// ---- checking a file to import -------------------------------------------------------------

// Why SQLite could not read `file`, in words for the player.
bool refuseUnreadable(std::string* error, const fs::path& file, sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_NOTADB)
        return fail(error, file, "not a store of this game: not an SQLite database");
    if (code == SQLITE_CORRUPT)
        return fail(error, file, std::string("damaged: ") + sqlite3_errmsg(db));
    return fail(error, file, std::string("cannot read it: ") + sqlite3_errmsg(db));
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// Runs `sql` on the file to import and hands each row to `row`, which returns false, with
// *error set, to refuse the file.
bool eachRow(sqlite3* db, const fs::path& file, const char* sql, std::string* error,
             const std::function<bool(sqlite3_stmt*)>& row) {
    StatementPtr stmt = prepareStatement(db, sql);
    if (!stmt) return refuseUnreadable(error, file, db);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        if (!row(stmt.get())) return false;
    return rc == SQLITE_DONE || refuseUnreadable(error, file, db);
}

bool notOurs(std::string* error, const fs::path& file, const std::string& why) {
    return fail(error, file, "not a store of this game: " + why);
}

bool checkIntact(sqlite3* db, const fs::path& file, std::string* error) {
    return eachRow(db, file, "PRAGMA integrity_check(1)", error, [&](sqlite3_stmt* s) {
        std::string verdict = columnText(s, 0);
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one line of message
        return verdict == "ok" || fail(error, file, "damaged: " + verdict);
    });
}

// The prefs table, as PrefStore makes it, and nothing else.
bool checkSchema(sqlite3* db, const fs::path& file, std::string* error) {
    bool hasTable = false;
    const bool onlyPrefs =
        eachRow(db, file, "SELECT type, name FROM sqlite_schema", error, [&](sqlite3_stmt* s) {
            const std::string type = columnText(s, 0), name = columnText(s, 1);
            if (type == "table" && name == "prefs") {
                hasTable = true;
                return true;
            }
            return (type == "index" && name == "sqlite_autoindex_prefs_1") ||
                   notOurs(error, file, "it holds the " + type + " " + printableKey(name));
        });
    if (!onlyPrefs) return false;
    if (!hasTable) return notOurs(error, file, "no prefs table");
    std::vector<std::string> columns;
    auto column = [&](sqlite3_stmt* s) {
        columns.push_back(columnText(s, 0) + " " + columnText(s, 1) + " " + columnText(s, 2));
        return true;
    };
    if (!eachRow(db, file, "SELECT name, type, pk FROM pragma_table_xinfo('prefs')", error, column))
        return false;
    return columns == std::vector<std::string>{"key TEXT 1", "value INTEGER 0"} ||
           notOurs(error, file,
                   "the prefs table has other columns than key TEXT PRIMARY KEY and value INTEGER");
}

// A copy of a file from outside in a folder of its own, with the log and journal beside it
// (they hold part of its contents), removed with this object. SQLite creates files beside
// what it opens, and reading someone's file must leave nothing beside it.
class PrivateCopy {
public:
    PrivateCopy() = default;
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    bool make(const fs::path& file, std::string* error) {
        std::string pattern = (fs::temp_directory_path() / "isofarm-read-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return fail(error, file, std::string("cannot copy it to read: ") + std::strerror(errno));
        dir_ = pattern;
        copy_ = dir_ / "store";
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-journal"}) {
            fs::path from = file, to = copy_;
            from += suffix;
            to += suffix;
            if (*suffix && !fs::exists(from, ec)) continue;
            if (!fs::copy_file(from, to, ec))
                return fail(error, from, "cannot copy it to read: " + ec.message());
        }
        return true;
    }
    const fs::path& file() const { return copy_; }

private:
    fs::path dir_, copy_;
};

// Why a key cannot be one of the game's, or empty.
std::string foreignKey(const std::string& key, const StoredRanges* keys) {
    if (!keys) return {};
    if (key.size() > keys->longestKey())
        return "key " + printableKey(key) + " is longer than any this game writes (" +
               std::to_string(keys->longestKey()) + " bytes)";
    if (!keys->find(key)) return "key " + printableKey(key) + " is not one this game stores";
    return {};
}

// The rows of `file` when it is a store of this game, intact, with only keys of the shapes in
// `keys` (any key when null); otherwise false and why.
bool readImport(const fs::path& file, const StoredRanges* keys, Rows* rows, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return fail(error, file, fs::exists(file, ec) ? "not a file" : "no such file");
    PrivateCopy copy;
    if (!copy.make(file, error)) return false;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(copy.file().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqlitePtr opened(raw);
    sqlite3* db = opened.get();
    if (!db) return fail(error, file, "cannot open it");
    // The file comes from outside: nothing in its schema may run or write.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // One read transaction, so that every check sees the same file.
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return refuseUnreadable(error, file, db);
    if (!checkIntact(db, file, error) || !checkSchema(db, file, error)) return false;
    return eachRow(db, file, "SELECT key, value FROM prefs", error, [&](sqlite3_stmt* s) {
        std::string key;
        int value = 0;
        std::string fault = readStoreRow(s, &key, &value);
        if (fault.empty()) fault = foreignKey(key, keys);
        if (!fault.empty()) return notOurs(error, file, fault);
        rows->emplace_back(std::move(key), value);
        return true;
    });
}

// ---- replacing the save --------------------------------------------------------------------

// Before it is replaced, the save must be one self-contained file: a log left beside it would
// be replayed into the new save. Leaving WAL mode checkpoints the log and removes it, and
// fails while another program (a running game) has the save open.
bool settle(const fs::path& save, std::string* error) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(save.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqlitePtr db(raw);
    std::string mode;
    auto keepMode = [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
    };
    const int rc =
        db ? sqlite3_exec(db.get(), "PRAGMA journal_mode=DELETE", keepMode, &mode, nullptr)
           : SQLITE_NOMEM;
    if (rc == SQLITE_BUSY || (rc == SQLITE_OK && mode != "delete"))
        return fail(error, save,
                    "cannot replace it while another program has it open (is the game running?)");
    if (rc != SQLITE_OK)
        return fail(error, save,
                    std::string("cannot replace it (") +
                        (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)) +
                        "); move it away to import");
    return true;
}

// A name beside the save for the copy of it, with the stamp and, if taken, a number.
fs::path backupName(const fs::path& save, std::string_view stamp) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path name = save;
        name += "." + std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "") + ".bak";
        if (!fs::exists(name, ec)) return name;
    }
}

bool writeRows(const Rows& rows, Log& log, const fs::path& temp, std::string* error) {
    std::unique_ptr<PrefStore> store = PrefStore::open(temp, log, error);
    if (!store) return false;
    for (const auto& [key, value] : rows) store->setInt(key, value);
    // Closing the store then folds its log into the file.
    return store->commit() || fail(error, temp, "cannot write the new save");
}

}  // namespace

bool exportStore(const fs::path& save, const fs::path& to, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(save, ec)) return fail(error, save, "no save to export");
    Rows replaced;
    if (std::string why; fs::exists(to, ec) && !readImport(to, nullptr, &replaced, &why))
        return fail(error, to, "not replaced, it is not a save of this game (" + why + ")");
    return writeAtomically(to, error, [&](const fs::path& temp, std::string* why) {
        return copyStore(save, temp, why);
    });
}

bool importStore(const fs::path& from, const fs::path& save, const StoredRanges& keys,
                 std::string_view stamp, Log& log, fs::path* backup, std::string* error) {
    backup->clear();
    Rows rows;
    if (!readImport(from, &keys, &rows, error)) return false;
    std::error_code ec;
    fs::create_directories(folderOf(save), ec);
    if (ec) return fail(error, folderOf(save), "cannot create the data directory: " + ec.message());
    fs::path kept;
    if (fs::exists(save, ec)) {
        if (!settle(save, error)) return false;
        kept = backupName(save, stamp);
        if (!exportStore(save, kept, error)) return false;
    }
    const bool replaced = writeAtomically(save, error, [&](const fs::path& temp, std::string* why) {
        return writeRows(rows, log, temp, why);
    });
    if (!replaced) {
        if (!kept.empty()) fs::remove(kept, ec);
        return false;
    }
    *backup = kept;
    return true;
}

}  // namespace farm
