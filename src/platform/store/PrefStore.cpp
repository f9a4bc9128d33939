#include "platform/store/PrefStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/device/Log.h"

namespace farm {

namespace {

constexpr std::string_view kSubsystem = "store";
constexpr int kFramesBetweenReopens = 60;

// SQLite gives the WAL files ("-wal", "-shm") the mode the database file had when they were
// made, and keeps the "-shm" file after closing. Once a read-only file is made writable, those
// must follow or every new connection still opens them read-only. Files that are absent or
// not ours stay as they are.
void matchWalFileModes(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::perms mode = std::filesystem::status(file, ec).permissions();
    if (ec) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file;
        companion += suffix;
        std::filesystem::permissions(companion, mode, std::filesystem::perm_options::replace, ec);
    }
}

// Steps a statement that returns no rows and resets it for its next use.
int runOnce(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc;
}

}  // namespace

bool PrefStore::Connection::readOnly() const { return sqlite3_db_readonly(db.get(), "main") == 1; }

bool PrefStore::connect(const std::filesystem::path& file, Connection& out,
                        std::string* diskFault, std::string* error) {
    out = Connection{};
    diskFault->clear();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    out.db.reset(raw);  // a handle comes back even on failure and carries the message
    if (setUp(file, out, error)) return true;
    // A full (or failing) disk cannot take the write-ahead log: like a read-only folder, it
    // is read as it is until it can be written again.
    if (const int code = out.db ? sqlite3_errcode(out.db.get()) & 0xff : SQLITE_OK;
        code == SQLITE_FULL || code == SQLITE_IOERR)
        *diskFault = sqlite3_errmsg(out.db.get());
    if (diskFault->empty() && canWriteStore(file)) return false;  // not about writing
    out = Connection{};
    // Nothing saved yet (at most the empty file a full disk let us create) and nowhere to
    // save it: the store starts empty, in memory.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0)
        return true;
    out.db = openStoreReadOnly(file, !diskFault->empty());
    return setUp(file, out, error);
}

bool PrefStore::setUp(const std::filesystem::path& file, Connection& out, std::string* error) {
    auto fail = [&](std::string_view what) {
        *error = file.string() + ": " + std::string(what) +
                 (out.db ? std::string(": ") + sqlite3_errmsg(out.db.get()) : std::string());
        return false;
    };
    if (!out.db || sqlite3_errcode(out.db.get()) != SQLITE_OK)
        return fail("cannot open the preference store");

    // Read-only files cannot switch journal mode; they are read as they are.
    if (sqlite3_exec(out.db.get(), kConnectionPragmas, nullptr, nullptr, nullptr) != SQLITE_OK &&
        !out.readOnly()) {
        return fail("not a usable preference store");
    }
    if (sqlite3_exec(out.db.get(), kPrefsTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("not a usable preference store");
    }
    auto prepare = [&](const char* sql, StatementPtr& stmt) {
        sqlite3_stmt* s = nullptr;
        int prc = sqlite3_prepare_v3(out.db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s,
                                     nullptr);
        stmt.reset(s);
        return prc == SQLITE_OK;
    };
    // IMMEDIATE takes the write lock at once, so a busy file fails before any row is sent.
    if (!prepare("BEGIN IMMEDIATE", out.begin) ||
        !prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 out.upsert) ||
        !prepare("COMMIT", out.end) || !prepare("ROLLBACK", out.rollback)) {
        return fail("the prefs table has an unexpected layout");
    }
    return true;
}

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file, Log& log,
                                           std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            *error = file.parent_path().string() + ": cannot create the data directory: " +
                     ec.message();
            return nullptr;
        }
    }
    Connection connection;
    std::string diskFault;
    if (!connect(file, connection, &diskFault, error)) return nullptr;
    std::unique_ptr<PrefStore> store(new PrefStore(file, log, std::move(connection)));
    if (!store->load(error)) return nullptr;
    store->diskFull_ = !diskFault.empty();
    if (store->diskFull_) {
        log.warn(kSubsystem, file.string() + " cannot be written (" + diskFault +
                                 "): changes stay in memory until it can");
    } else if (!store->conn_.db || store->conn_.readOnly()) {
        const std::filesystem::path folder = folderOf(file);
        const bool folderReadOnly = ::access(folder.c_str(), W_OK) != 0;
        log.warn(kSubsystem, (folderReadOnly ? folder : file).string() +
                                 " is read-only: changes stay in memory until it is writable");
    }
    return store;
}

PrefStore::PrefStore(std::filesystem::path file, Log& log, Connection connection)
    : file_(std::move(file)), log_(log), conn_(std::move(connection)) {}

PrefStore::~PrefStore() {
    if (!pending_.empty() && !commit()) {
        log_.error(kSubsystem, std::to_string(pending_.size()) + " changes could not be saved to " +
                                   file_.string() + " and are lost");
    }
}

bool PrefStore::load(std::string* error) {
    if (!conn_.db) return true;  // nothing saved yet
    StatementPtr select = prepareStatement(conn_.db.get(), "SELECT key, value FROM prefs");
    if (!select) {
        *error = file_.string() + ": cannot read preferences: " + sqlite3_errmsg(conn_.db.get());
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key;
        int value = 0;
        if (std::string fault = readStoreRow(select.get(), &key, &value); !fault.empty()) {
            log_.warn(kSubsystem, file_.string() + ": ignored " + fault);
            continue;
        }
        values_.emplace(std::move(key), Entry{value, false});
    }
    if (rc != SQLITE_DONE) {
        *error = file_.string() + ": cannot read preferences: " + sqlite3_errmsg(conn_.db.get());
        return false;
    }
    return true;
}

int PrefStore::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const Entry& entry = it->second;
    const KeyRange* range = ranges_ ? ranges_->find(key) : nullptr;
    if (!range || range->holds(entry.value)) return entry.value;
    if (!entry.reported) {
        entry.reported = true;
        log_.warn(kSubsystem, "stored " + std::string(key) + " = " + std::to_string(entry.value) +
                                  " is outside " + std::to_string(range->least) + " to " +
                                  std::to_string(range->most) + "; using " +
                                  std::to_string(range->safe));
    }
    return range->safe;
}

bool PrefStore::hasKey(std::string_view key) const { return values_.contains(key); }

void PrefStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // A key missing from the table reads unchecked, and an import of the save would refuse
        // it: its first write in a run says so, so that a new key's row is not forgotten.
        if (ranges_ && !ranges_->find(key))
            log_.warn(kSubsystem, "wrote " + printableKey(key) +
                                      ", a key of no shape in the table of stored keys");
        it = values_.emplace(std::string(key), Entry{value, false}).first;
    } else if (it->second.value == value) {
        return;
    } else {
        it->second.value = value;
        it->second.reported = false;
    }
    if (!it->second.pending) {
        it->second.pending = true;
        pending_.push_back(&*it);
    }
}

bool PrefStore::writePending(std::string* why) {
    sqlite3* db = conn_.db.get();
    if (!db) {
        *why = "it could not be opened";
        return false;
    }
    auto failed = [&](const char* step) {
        *why = std::string(step) + ": " + sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) runOnce(conn_.rollback.get());
        return false;
    };
    if (runOnce(conn_.begin.get()) != SQLITE_DONE) return failed("begin");
    sqlite3_stmt* upsert = conn_.upsert.get();
    for (const Map::value_type* entry : pending_) {
        // The key's bytes live in the map node, which outlives the statement's use of them.
        sqlite3_bind_text(upsert, 1, entry->first.data(), static_cast<int>(entry->first.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, entry->second.value);
        if (runOnce(upsert) != SQLITE_DONE) return failed("write");
    }
    if (runOnce(conn_.end.get()) != SQLITE_DONE) return failed("commit");
    return true;
}

bool PrefStore::commit() {
    if (pending_.empty()) return true;
    // A file that was read-only at open stays so for this connection; once the file and its
    // folder can be written (access() is a cheap call), a fresh connection picks that up.
    // On a full disk each try opens the file anew, so it is tried about once a second (at
    // 60 frames a second) rather than every frame.
    if (failedCommits_ > 0 && (!conn_.db || conn_.readOnly()) && canWriteStore(file_) &&
        (!diskFull_ || failedCommits_ % kFramesBetweenReopens == 0)) {
        conn_ = Connection{};
        matchWalFileModes(file_);
        std::string diskFault, ignored;
        if (!connect(file_, conn_, &diskFault, &ignored)) conn_ = Connection{};
        diskFull_ = !diskFault.empty();
    }
    std::string why;
    if (!writePending(&why)) {
        if (failedCommits_++ == 0) {
            log_.error(kSubsystem, "cannot save preferences to " + file_.string() + " (" + why +
                                       "); keeping " + std::to_string(pending_.size()) +
                                       " changes in memory and retrying");
        }
        return false;
    }
    for (Map::value_type* entry : pending_) entry->second.pending = false;
    pending_.clear();
    ++writtenCommits_;
    if (failedCommits_ > 0) {
        log_.info(kSubsystem, "preferences saved again after " + std::to_string(failedCommits_) +
                                  " failed attempts");
        failedCommits_ = 0;
    }
    return true;
}

std::vector<std::pair<std::string, int>> PrefStore::entries() const {
    std::vector<std::pair<std::string, int>> out;
    out.reserve(values_.size());
    for (const auto& [key, entry] : values_) out.emplace_back(key, entry.value);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace farm
