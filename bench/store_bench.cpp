// The preference store against raw SQLite doing the same work: one frame's commit of 1, 10
// and 100 changed keys (an upsert each, one transaction, statements prepared once), and
// loading a store of 1,100 keys (about what a full farm keeps). Both sides use the same file
// layout and PrefStore::kConnectionPragmas, so the ratio is the store's own overhead. A read
// is measured bare and through the game's table of stored keys.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/StoredKeys.h"
#include "platform/device/Log.h"
#include "platform/store/PrefStore.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

constexpr int kStoreKeys = 1100;

// The keys of a full farm: four records for each of 256 cells, then the rest.
const std::vector<std::string>& farmKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const char* prefix : {"id", "timestart", "idgiaidoan", "idcayruong"}) {
            for (int cell = 0; cell < 256; ++cell) out.push_back(prefix + std::to_string(cell));
        }
        for (int i = 0; out.size() < kStoreKeys; ++i) out.push_back("nbcay" + std::to_string(i));
        return out;
    }();
    return keys;
}

// A fresh temporary directory holding a store of every farm key, removed when done.
struct StoreFile {
    fs::path dir;
    fs::path file;
    Log log;

    StoreFile() {
        std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        file = dir / "prefs.db";
        log.setMinLevel(LogLevel::Error);
        std::unique_ptr<PrefStore> store = PrefStore::open(file, log, nullptr);
        if (!store) std::abort();
        for (const std::string& key : farmKeys()) store->setInt(key, 1);
        if (!store->commit()) std::abort();
    }
    ~StoreFile() { fs::remove_all(dir); }
};

void check(int rc, int expected, sqlite3* db, benchmark::State& state) {
    if (rc != expected) state.SkipWithError(sqlite3_errmsg(db));
}

struct RawConnection {
    sqlite3* db = nullptr;
    explicit RawConnection(const fs::path& file, benchmark::State& state) {
        check(sqlite3_open(file.c_str(), &db), SQLITE_OK, db, state);
        check(sqlite3_exec(db, PrefStore::kConnectionPragmas, nullptr, nullptr, nullptr),
              SQLITE_OK, db, state);
    }
    ~RawConnection() { sqlite3_close(db); }
    sqlite3_stmt* prepare(const char* sql, benchmark::State& state) const {
        sqlite3_stmt* stmt = nullptr;
        check(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr),
              SQLITE_OK, db, state);
        return stmt;
    }
};

// One frame: change `range(0)` cell timers, then commit.
void BM_PrefStoreCommit(benchmark::State& state) {
    StoreFile setup;
    std::unique_ptr<PrefStore> store = PrefStore::open(setup.file, setup.log, nullptr);
    const std::vector<std::string>& keys = farmKeys();
    const int writes = static_cast<int>(state.range(0));
    int value = 2;
    for (auto _ : state) {
        for (int i = 0; i < writes; ++i) store->setInt(keys[256 + i], value);
        ++value;
        if (!store->commit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * writes);
}
BENCHMARK(BM_PrefStoreCommit)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteCommit(benchmark::State& state) {
    StoreFile setup;
    RawConnection conn(setup.file, state);
    sqlite3_stmt* begin = conn.prepare("BEGIN IMMEDIATE", state);
    sqlite3_stmt* upsert = conn.prepare(
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        state);
    sqlite3_stmt* end = conn.prepare("COMMIT", state);
    const std::vector<std::string>& keys = farmKeys();
    const int writes = static_cast<int>(state.range(0));
    int value = 2;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (int i = 0; i < writes; ++i) {
            const std::string& key = keys[256 + i];
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, value);
            check(sqlite3_step(upsert), SQLITE_DONE, conn.db, state);
            sqlite3_reset(upsert);
        }
        ++value;
        check(sqlite3_step(end), SQLITE_DONE, conn.db, state);
        sqlite3_reset(end);
    }
    for (sqlite3_stmt* stmt : {begin, upsert, end}) sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * writes);
}
BENCHMARK(BM_RawSqliteCommit)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Opening and closing, the way the game does once at start.
void BM_PrefStoreLoad(benchmark::State& state) {
    StoreFile setup;
    for (auto _ : state) {
        std::unique_ptr<PrefStore> store = PrefStore::open(setup.file, setup.log, nullptr);
        if (!store) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_PrefStoreLoad)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteLoad(benchmark::State& state) {
    StoreFile setup;
    for (auto _ : state) {
        RawConnection conn(setup.file, state);
        std::unordered_map<std::string, int> values;
        sqlite3_stmt* select = conn.prepare("SELECT key, value FROM prefs", state);
        while (sqlite3_step(select) == SQLITE_ROW) {
            values.emplace(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                           sqlite3_column_int(select, 1));
        }
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(values.size());
    }
}
BENCHMARK(BM_RawSqliteLoad)->Unit(benchmark::kMicrosecond);

// A read as the game does it many times a frame; the key is built by the caller. Against it,
// the same read through the game's table of stored keys, which finds each key's range.
void getInts(benchmark::State& state, const StoredRanges* ranges) {
    StoreFile setup;
    std::unique_ptr<PrefStore> store = PrefStore::open(setup.file, setup.log, nullptr);
    store->useRanges(ranges);
    const std::vector<std::string>& keys = farmKeys();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getInt(keys[i]));
        i = (i + 97) % keys.size();
    }
}
void BM_PrefStoreGetInt(benchmark::State& state) { getInts(state, nullptr); }
BENCHMARK(BM_PrefStoreGetInt);
void BM_PrefStoreGetIntThroughTheGameTable(benchmark::State& state) {
    getInts(state, &storedKeys());
}
BENCHMARK(BM_PrefStoreGetIntThroughTheGameTable);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();
