// What an analytics event costs the frame that sends it: the store as the game opens it (write-ahead
// log, synced at checkpoints) against the baseline of SQLite's defaults (rollback journal, a full
// disk flush on every append), in the same run and on the same disk.

#include "platform/engine/testing/World.h"
#include "platform/services/analytics/EventStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Builds the row that both benchmarks insert. Only the sequence differs between rows, so the two
// timings compare ways of storing the same data rather than different payloads.
analytics::StoredEvent sampleEvent(std::int64_t sequence) {
    analytics::StoredEvent e;
    e.session = "0123456789abcdef0123456789abcdef";
    e.sequence = sequence;
    e.timestamp = "2026-12-24T18:00:00.000Z";
    e.kind = "progression";
    e.status = "Complete";
    e.text = "4";
    return e;
}

// Opening the store stays outside the timed loop, so an iteration costs one append plus building
// the sample event.
void AppendEvent(benchmark::State& state) {
    engine::testing::TempDir dir;
    // Declared after the directory, so it is destroyed first and the directory object outlives the
    // store that writes into it.
    analytics::EventStore store;
    store.openForWriting(dir.path() / "analytics.db");
    std::int64_t sequence = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.append(sampleEvent(++sequence)));
    state.SetItemsProcessed(state.iterations());
}

void AppendEventBaselineFlushEachInsert(benchmark::State& state) {
    engine::testing::TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() / "baseline.db").string().c_str(), &db);
    sqlite3_exec(
        db,
        "CREATE TABLE events (id INTEGER PRIMARY KEY AUTOINCREMENT, session TEXT NOT NULL, sequence "
        "INTEGER NOT NULL, timestamp TEXT NOT NULL, kind TEXT NOT NULL, status TEXT, text TEXT NOT NULL)",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once and reused, so parsing the SQL is not part of the measured time.
    sqlite3_prepare_v2(
        db,
        "INSERT INTO events (session, sequence, timestamp, kind, status, text) VALUES (?1, ?2, ?3, "
        "?4, ?5, ?6)",
        -1, &insert, nullptr);
    std::int64_t sequence = 0;
    for (auto _ : state) {
        analytics::StoredEvent e = sampleEvent(++sequence);
        // SQLITE_TRANSIENT makes SQLite copy the text, because the event dies at the end of the
        // iteration while the binding outlasts it.
        sqlite3_bind_text(insert, 1, e.session.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, e.sequence);
        sqlite3_bind_text(insert, 3, e.timestamp.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, e.kind.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, e.status.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, e.text.c_str(), -1, SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(insert));
        // A stepped statement must be reset before its parameters can be bound again in the next
        // iteration.
        sqlite3_reset(insert);
    }
    // Finalizing comes first, since sqlite3_close refuses a connection that still has prepared
    // statements.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(AppendEventBaselineFlushEachInsert)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(AppendEvent)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

BENCHMARK_MAIN();
