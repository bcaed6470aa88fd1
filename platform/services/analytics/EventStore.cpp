/*
 * Stores analytics events in an SQLite file and reads them back by session. Opening for writing
 * checks the file, creates the table and prepares one insert statement that later appends reuse.
 * If the file cannot be used it is moved aside and a new one started, and if that fails too the
 * events go to a database in memory. An append that meets damage takes the same path once and then
 * retries its event. Reading opens the file without write access and leaves the insert statement
 * null, which makes append refuse.
 */
#include "platform/services/analytics/EventStore.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <system_error>

namespace analytics {

namespace {

constexpr const char* schema[] = {
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " session TEXT NOT NULL,"
    " sequence INTEGER NOT NULL,"
    " timestamp TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " status TEXT,"
    " text TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS events_by_session ON events (session, sequence)",
};

constexpr const char* insertSql =
    "INSERT INTO events (session, sequence, timestamp, kind, status, text) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

// One prepared statement, finalised on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // A failed prepare leaves the statement null, which operator bool reports; callers must
        // test it before binding or stepping.
        if (db_ && sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    std::string column(int index) const {
        const unsigned char* text = sqlite3_column_text(stmt_, index);
        // NULL reads back as an empty string, which undoes insert's storing of an empty status as
        // NULL.
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

bool runOnce(sqlite3* db, const char* sql, std::string& error) {
    Statement s(db, sql);
    if (!s) {
        error = s.error();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        error = s.error();
        return false;
    }
    return true;
}

bool isDamage(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

EventStore::~EventStore() {
    close();
}

void EventStore::close() {
    // The insert statement goes before the connection, because sqlite3_close refuses to close
    // while a statement is still open. Finalizing null does nothing.
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    inMemory_ = false;
}

// Leaves either a store ready for use or a closed one with the reason in error. The insert
// statement is prepared only with write access.
bool EventStore::openAndPrepare(const std::filesystem::path& file, int flags, std::string& error) {
    close();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still yield a handle; it holds the message, so it is read before the
        // handle is closed.
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, 200);
    if (!verify(error)) {
        close();
        return false;
    }
    if ((flags & SQLITE_OPEN_READWRITE) != 0) {
        // Appends go to a write-ahead log synced at checkpoints: an event costs no disk flush on the
        // frame, and a crash loses at most the last few events, never the file.
        std::string ignored;
        // A refusal is ignored, since the store works without these settings; an in-memory
        // database, for one, cannot use a write-ahead log.
        runOnce(db_, "PRAGMA journal_mode = WAL", ignored);
        runOnce(db_, "PRAGMA synchronous = NORMAL", ignored);
        if (!createSchema(error)) {
            close();
            return false;
        }
        if (sqlite3_prepare_v2(db_, insertSql, -1, &insert_, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            close();
            return false;
        }
    }
    return true;
}

bool EventStore::verify(std::string& error) {
    // A sound database answers with the single row "ok". Otherwise the rows name problems, and the
    // first serves as the reason.
    Statement check(db_, "PRAGMA quick_check");
    if (!check) {
        error = check.error();
        return false;
    }
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        error = check.error();
        return false;
    }
    std::string verdict = check.column(0);
    if (verdict != "ok") {
        error = "damaged: " + verdict;
        return false;
    }
    return true;
}

bool EventStore::createSchema(std::string& error) {
    for (const char* sql : schema)
        if (!runOnce(db_, sql, error)) return false;
    return true;
}

// The caller must have closed the store. A successful move leaves db_ null, so the caller opens a
// new file; a failed one tries the in-memory store, and a db_ that is set tells the caller to stop
// there.
void EventStore::setAside(const std::filesystem::path& file, const std::string& reason) {
    std::error_code ec;
    std::filesystem::path aside;
    // Takes the first free number, so earlier copies are kept: with .corrupt-1 present the file
    // becomes .corrupt-2.
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        openInMemory(reason + "; it could not be moved aside either (" + ec.message() + ")");
        return;
    }
    // A journal belongs to the file it was written for; it goes along so it cannot touch the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, ec);
        }
    }
    engine::Log::logWarning("Analytics: " + file.string() + " could not be used (" + reason +
                            "); moved it to " + aside.string() + " and started a new store");
}

void EventStore::openInMemory(const std::string& reason) {
    std::string error;
    if (!openAndPrepare(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, error)) {
        engine::Log::logWarning("Analytics: cannot keep events (" + reason + "; " + error + ")");
        return;
    }
    // Set after openAndPrepare, whose close call resets the flag.
    inMemory_ = true;
    engine::Log::logWarning("Analytics: cannot use " + file_.string() + " (" + reason +
                            "); events of this run are kept in memory only");
}

void EventStore::openForWriting(const std::filesystem::path& file) {
    close();
    file_ = file;
    writeFailureLogged_ = false;
    recovered_ = false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        openInMemory("cannot create its folder: " + ec.message());
        return;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string error;
    if (openAndPrepare(file, flags, error)) return;
    // Without a file there is nothing to set aside, and the store goes straight to memory.
    if (!std::filesystem::exists(file, ec)) {
        openInMemory(error);
        return;
    }
    setAside(file, error);
    if (db_) return; // setting aside fell back to memory
    std::string again;
    if (!openAndPrepare(file, flags, again)) openInMemory(again);
}

bool EventStore::openForReading(const std::filesystem::path& file, std::string& error) {
    close();
    file_ = file;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        error = "no analytics store at " + file.string();
        return false;
    }
    if (!openAndPrepare(file, SQLITE_OPEN_READONLY, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    Statement table(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'events'");
    if (!table || sqlite3_step(table.get()) != SQLITE_ROW) {
        error = file.string() + " holds no analytics events";
        close();
        return false;
    }
    return true;
}

bool EventStore::insert(const StoredEvent& event, int& code) {
    sqlite3_stmt* s = insert_;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    sqlite3_bind_text(s, 1, event.session.data(), static_cast<int>(event.session.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, event.sequence);
    sqlite3_bind_text(s, 3, event.timestamp.data(), static_cast<int>(event.timestamp.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 4, event.kind.data(), static_cast<int>(event.kind.size()), SQLITE_TRANSIENT);
    if (event.status.empty())
        sqlite3_bind_null(s, 5);
    else
        sqlite3_bind_text(s, 5, event.status.data(), static_cast<int>(event.status.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 6, event.text.data(), static_cast<int>(event.text.size()), SQLITE_TRANSIENT);
    // The step's code is taken before the reset, since append needs it to tell damage from other
    // failures.
    code = sqlite3_step(s);
    sqlite3_reset(s);
    return code == SQLITE_DONE;
}

bool EventStore::append(const StoredEvent& event) {
    if (!db_ || !insert_) return false;
    int code = SQLITE_OK;
    if (insert(event, code)) return true;
    // Copied now, because closing the store below discards the connection that holds the message.
    std::string reason = sqlite3_errmsg(db_);
    // A file damaged while we run is handled like one found damaged at start, once per store.
    if (isDamage(code) && !inMemory_ && !recovered_) {
        // Set before the retry, so a second damaged file is not moved aside until openForWriting
        // clears the flag.
        recovered_ = true;
        close();
        setAside(file_, reason);
        if (!db_) {
            std::string again;
            if (!openAndPrepare(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, again))
                openInMemory(again);
        }
        // The failed event gets a second try in the replacement store. Earlier events of the
        // session stay behind in the damaged file.
        if (db_ && insert_ && insert(event, code)) return true;
        if (db_) reason = sqlite3_errmsg(db_);
    }
    if (!writeFailureLogged_) {
        writeFailureLogged_ = true;
        engine::Log::logWarning("Analytics: could not store an event in " + file_.string() + " (" + reason +
                                ")");
    }
    return false;
}

// An empty session selects every event. A closed store yields an empty list, because a Statement
// without a database is null.
std::vector<StoredEvent> EventStore::events(const std::string& session) const {
    std::vector<StoredEvent> out;
    Statement s(db_, session.empty()
                         ? "SELECT session, sequence, timestamp, kind, status, text FROM events ORDER BY id"
                         : "SELECT session, sequence, timestamp, kind, status, text FROM events"
                           " WHERE session = ?1 ORDER BY id");
    if (!s) return out;
    if (!session.empty()) s.bind(1, session);
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        StoredEvent e;
        e.session = s.column(0);
        e.sequence = sqlite3_column_int64(s.get(), 1);
        e.timestamp = s.column(2);
        e.kind = s.column(3);
        e.status = s.column(4);
        e.text = s.column(5);
        out.push_back(std::move(e));
    }
    return out;
}

std::string EventStore::latestSession() const {
    Statement s(db_, "SELECT session FROM events ORDER BY id DESC LIMIT 1");
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return {};
    return s.column(0);
}

std::vector<std::string> EventStore::sessions() const {
    std::vector<std::string> out;
    // Sessions are ordered by their first row: rows A, B, A give A then B, while latestSession
    // gives A.
    Statement s(db_, "SELECT session FROM events GROUP BY session ORDER BY MIN(id)");
    if (!s) return out;
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        out.push_back(s.column(0));
    return out;
}

} // namespace analytics
