// Durable single-key stores per second: the save store against a bare prepared upsert
// with the same pragmas, so the store's own overhead shows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SaveStore.h"

namespace {

namespace fs = std::filesystem;

// Times four uses of a save database: single stores, the same upsert written directly in SQLite,
// opening a filled save, and a backup after one change. The two store loops walk the same keys in
// the same order, which makes their rates comparable: the first 1000 iterations insert, later ones
// overwrite. The open and backup loops start from a save filled outside the timing. Each benchmark
// declares its temporary folder first, so the folder is removed last, after the database in it has
// been closed.
constexpr int kKeys = 1000;

struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the X's in place, so it needs this writable string, which afterwards
        // holds the real path.
        std::string tmpl = (fs::temp_directory_path() / "qm-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        path = tmpl;
    }
    ~TempDir() { fs::remove_all(path); }
};

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("OfisSatinAlindimi" + std::to_string(i));
    return keys;
}

void BM_SaveStoreSetInt(benchmark::State& state) {
    TempDir dir;
    qm::MemoryLog log;
    std::string error;
    auto store = qm::SaveStore::open(dir.path / "SaveData.es2", log, &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto keys = makeKeys();
    int32_t i = 0;
    for (auto _ : state) {
        // The value keeps counting while the key wraps: i = 1000 writes 1000 over the 0 stored
        // under key 0, so an overwrite still changes the row.
        store->setInt(keys[static_cast<size_t>(i % kKeys)], i);
        ++i;
    }
    // The loop looks at no result from setInt, so the log is what reveals trouble: a single line
    // in it fails the benchmark with that text.
    if (!log.lines().empty()) state.SkipWithError(log.lines().front().c_str());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveStoreSetInt);

// sqlite3_errmsg describes the connection's latest failure, so call this before another call on db
// replaces the message.
void check(bool ok, sqlite3* db, benchmark::State& state) {
    if (!ok) state.SkipWithError(sqlite3_errmsg(db));
}

void BM_RawSqliteUpsert(benchmark::State& state) {
    TempDir dir;
    sqlite3* db = nullptr;
    const std::string file = (dir.path / "raw.db").string();
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open");
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return;
    }
    // The chain stops at the first failure, so the message check() reports belongs to the step
    // that broke.
    bool ok =
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db,
                     "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
                     "value TEXT NOT NULL) WITHOUT ROWID",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO kv(key, type, value) VALUES(?1, 0, ?2) "
                                  "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                                  "value = excluded.value",
                                  -1, &st, nullptr) == SQLITE_OK;
    check(ok, db, state);
    if (ok) {
        const auto keys = makeKeys();
        int32_t i = 0;
        for (auto _ : state) {
            const std::string& key = keys[static_cast<size_t>(i % kKeys)];
            const std::string value = std::to_string(i);
            // SQLITE_STATIC makes SQLite keep the pointers without copying; key and value must
            // therefore live until the step is done. The next iteration binds both again before
            // stepping.
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            int rc = sqlite3_step(st);
            // A stepped statement must be reset before it can be bound again. After a failed step
            // the reset reports the same error, so check() below still finds its message.
            sqlite3_reset(st);
            if (rc != SQLITE_DONE) {
                check(false, db, state);
                break;
            }
            ++i;
        }
        state.SetItemsProcessed(state.iterations());
    }
    // Finalize comes before close, since sqlite3_close refuses a connection with open statements.
    // When preparation failed, st is null and this does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsert);

// A returning player's save: a few hundred keys, as a played game holds.
void fillSave(const fs::path& file) {
    qm::MemoryLog log;
    auto store = qm::SaveStore::open(file, log);
    if (!store) std::abort();
    // Declared after store, so it is destroyed first, while the store is still open.
    qm::SaveStore::Transaction all(*store);
    const auto keys = makeKeys();
    for (int i = 0; i < 300; ++i) store->setInt(keys[static_cast<size_t>(i)], i);
}

// Open (with the damage checks) and close of an existing save, as each start does.
void BM_SaveStoreOpenReturning(benchmark::State& state) {
    TempDir dir;
    fillSave(dir.path / "SaveData.es2");
    qm::MemoryLog log;
    for (auto _ : state) {
        // The store goes out of scope at the end of each iteration, which puts its closing inside
        // the measured time.
        auto store = qm::SaveStore::open(dir.path / "SaveData.es2", log);
        if (!store) {
            state.SkipWithError("open failed");
            return;
        }
        // Key 7 is among the 300 that fillSave wrote; DoNotOptimize keeps the read from being
        // dropped.
        benchmark::DoNotOptimize(store->getInt("OfisSatinAlindimi7"));
    }
}
BENCHMARK(BM_SaveStoreOpenReturning)->Unit(benchmark::kMicrosecond);

// One changed key, then a backup: the work at each pause and quit.
void BM_SaveStoreBackupAfterChange(benchmark::State& state) {
    TempDir dir;
    fillSave(dir.path / "SaveData.es2");
    qm::MemoryLog log;
    auto store = qm::SaveStore::open(dir.path / "SaveData.es2", log);
    int32_t i = 0;
    for (auto _ : state) {
        store->setInt("OfisSatinAlindimi1", ++i);
        if (!store->backupNow()) {
            state.SkipWithError("backup failed");
            return;
        }
    }
}
BENCHMARK(BM_SaveStoreBackupAfterChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
