#pragma once
// The preference store: integers under text keys, kept in one SQLite file.
//
// Every read and write hits an in-memory map loaded at open. commit() writes the keys changed
// since the last successful commit in one transaction; the app calls it at the end of every
// frame, at quit, on losing focus and on SIGTERM, so a crash loses at most the frame in
// progress and never part of one. A failed commit (read-only file or folder, full disk, another
// program holding the lock) keeps the changes for the next attempt; the game keeps running.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/store/StoreFile.h"
#include "platform/store/StoredRanges.h"

namespace farm {

class Log;

class PrefStore {
public:
    /// Run on every connection (the benchmark's raw SQLite uses the same). WAL lets a commit
    /// append to the log instead of rewriting pages, and with synchronous=NORMAL it does not
    /// wait for the disk on every commit, only at checkpoints: the game commits every frame in
    /// which something changed, and a per-frame fsync would stall frames. A crash of the
    /// program loses nothing committed; a power cut may lose the last commits before the
    /// checkpoint but never leaves a half-written one. The short busy timeout rides out
    /// another connection's brief write without holding a frame long; past it the commit
    /// fails and is retried next frame.
    static constexpr const char* kConnectionPragmas =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA busy_timeout=20;";

    /// Opens or creates the store at `file`, creating its directory if missing, and loads
    /// every key. Rows whose value is not an integer in int range are ignored with a log line.
    /// A file that cannot be opened or is not a preference store gives nullptr and a message
    /// naming the file in *error (which may be null); such a file is never removed or
    /// overwritten. A read-only file, or a file in a read-only folder, opens (with a warning);
    /// so does a missing file in a read-only folder, as an empty store, and a store on a disk
    /// too full (or failing) to take its write-ahead log. Commits then fail until the file
    /// and its folder are writable and the disk has room again. `log` must outlive the store.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, Log& log,
                                           std::string* error);

    /// Commits what is still pending; what cannot be saved is reported in the log.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// Reads through the ranges given to useRanges(): a stored value outside its key's range
    /// reads as the key's safe value, with one log line per key; a missing key reads as `def`.
    int getInt(std::string_view key, int def = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;

    /// Writes the pending changes in one transaction. True when nothing is left pending
    /// (cheap when nothing was). On failure rolls back, keeps the changes, logs an error
    /// once per run of consecutive failures and returns false.
    bool commit();
    /// Keys changed since the last successful commit.
    std::size_t pendingCount() const { return pending_.size(); }
    /// Successful commits that wrote something, since open: a change tells that the file
    /// changed (a web page then copies it to the browser's storage).
    std::uint64_t writtenCommits() const { return writtenCommits_; }

    /// The keys the program stores and the values each may hold, consulted by every getInt;
    /// null reads every value as stored. The first write of a key of no listed shape is
    /// logged. `ranges` must outlive the store.
    void useRanges(const StoredRanges* ranges) { ranges_ = ranges; }

    /// Every key and value as stored, sorted by key.
    std::vector<std::pair<std::string, int>> entries() const;
    const std::filesystem::path& file() const { return file_; }

private:
    // A connection with its statements, prepared once. Statements are declared after the
    // handle so that they are finalized first. Without a handle (no file yet in a read-only
    // folder, or a reopen that failed) nothing can be saved until a reopen succeeds.
    struct Connection {
        SqlitePtr db;
        StatementPtr begin, upsert, end, rollback;
        bool readOnly() const;
    };
    // Read-write where the file, its folder and the disk allow it, else read-only; when the
    // disk is the reason (full, or failing), *diskFault holds SQLite's word for it.
    static bool connect(const std::filesystem::path& file, Connection& out,
                        std::string* diskFault, std::string* error);
    static bool setUp(const std::filesystem::path& file, Connection& out, std::string* error);

    struct Entry {
        int value;
        bool pending;
        mutable bool reported = false;  // its value is out of range and was logged
    };
    // Hashes std::string and std::string_view alike, so lookups need no temporary string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    PrefStore(std::filesystem::path file, Log& log, Connection connection);
    bool load(std::string* error);
    // Writes the pending rows inside one transaction; on failure leaves the reason in *why.
    bool writePending(std::string* why);

    std::filesystem::path file_;
    Log& log_;
    Connection conn_;
    Map values_;
    const StoredRanges* ranges_ = nullptr;
    std::vector<Map::value_type*> pending_;  // map nodes stay put when the map rehashes
    int failedCommits_ = 0;                  // consecutive; the first one is logged
    bool diskFull_ = false;                  // the last open found no room to write
    std::uint64_t writtenCommits_ = 0;
};

}  // namespace farm
