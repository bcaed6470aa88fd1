#pragma once

#include "platform/services/analytics/StoredEvent.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace analytics {

// The SQLite file that keeps analytics events. Every statement is prepared once with bound
// parameters. Opening for writing never fails the caller: a file that cannot be read as an event
// store is renamed aside (`analytics.db.corrupt-<n>`) and a fresh one is made, and when even that
// is impossible the events of this run are kept in memory; each case writes one warning line.
class EventStore {
public:
    EventStore() = default;
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    // Opens (creating the folder and file when missing) for writing events.
    void openForWriting(const std::filesystem::path& file);
    // Opens an existing store without changing it; false with `error` set when it cannot be read.
    bool openForReading(const std::filesystem::path& file, std::string& error);
    void close();

    bool isOpen() const { return db_ != nullptr; }
    // True when the file could not be used and events live in memory until the store is closed.
    bool inMemory() const { return inMemory_; }
    const std::filesystem::path& file() const { return file_; }

    // Appends one event; false (logged once per store) when it could not be written.
    bool append(const StoredEvent& event);

    // Events of one session in order, or of every session when `session` is empty.
    std::vector<StoredEvent> events(const std::string& session = "") const;
    // The session of the most recent event, or empty when the store holds none.
    std::string latestSession() const;
    // Every session in the order of its first event.
    std::vector<std::string> sessions() const;

private:
    bool openAndPrepare(const std::filesystem::path& file, int flags, std::string& error);
    bool createSchema(std::string& error);
    bool verify(std::string& error);
    void setAside(const std::filesystem::path& file, const std::string& reason);
    void openInMemory(const std::string& reason);
    bool insert(const StoredEvent& event, int& code);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    std::filesystem::path file_;
    bool inMemory_ = false;
    bool writeFailureLogged_ = false;
    bool recovered_ = false;
};

} // namespace analytics
