/*
 * Keeps one process-wide analytics state and turns each design or progression call into a stored
 * event. Both go through record, which opens the store and starts a session if needed, then stamps
 * the event with session, sequence number and UTC time and appends it. Shutting down clears the
 * session but keeps the chosen folder, so the next event opens the same place under a new id.
 */
#include "platform/services/analytics/Analytics.h"

#include "platform/engine/Engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace analytics {

namespace {

struct State {
    std::filesystem::path folder;
    EventStore store;
    std::string session;
    std::int64_t sequence = 0;
    bool initialized = false;
};

State& state() {
    static State s;
    return s;
}

std::string newSessionId() {
    std::random_device device;
    std::uint64_t high = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    std::uint64_t low =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(device()) << 16);
    // Two 64-bit halves of 16 hex digits each, plus the terminator, make 33.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

std::string utcTimestamp() {
    using namespace std::chrono;
    system_clock::time_point now = engine::Engine::exists() ? engine::time().now() : system_clock::now();
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    int fraction = static_cast<int>(millis % 1000);
    // Times before 1970 leave a negative remainder: -1 ms gives second 0 and fraction -1,
    // corrected to second -1 and 999, which prints as 23:59:59.999.
    if (fraction < 0) {
        fraction += 1000;
        --seconds;
    }
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, fraction);
    return text;
}

void record(std::string kind, std::string status, std::string_view text) {
    Analytics::initialize();
    State& s = state();
    StoredEvent event;
    event.session = s.session;
    // The first event of a session is number 1. The number is used up even if the append fails.
    event.sequence = ++s.sequence;
    event.timestamp = utcTimestamp();
    event.kind = std::move(kind);
    event.status = std::move(status);
    event.text = std::string(text);
    s.store.append(event);
}

} // namespace

void Analytics::initialize() {
    State& s = state();
    if (s.initialized) return;
    s.store.openForWriting(storeFile());
    s.session = newSessionId();
    s.sequence = 0;
    s.initialized = true;
}

bool Analytics::isInitialized() {
    return state().initialized;
}

void Analytics::addDesignEvent(std::string_view eventId) {
    record("design", "", eventId);
}

void Analytics::addProgressionEvent(ProgressionStatus status, std::string_view progression) {
    record("progression", std::string(statusName(status)), progression);
}

void Analytics::shutdown() {
    State& s = state();
    s.store.close();
    s.session.clear();
    s.sequence = 0;
    s.initialized = false;
}

void Analytics::setDataFolder(std::filesystem::path folder) {
    // Closing first makes the next event open a store in the new folder; otherwise initialize
    // would return early and keep writing to the old one.
    shutdown();
    state().folder = std::move(folder);
}

std::filesystem::path Analytics::dataFolder() {
    const State& s = state();
    return s.folder.empty() ? defaultDataFolder() : s.folder;
}

std::filesystem::path Analytics::defaultDataFolder() {
    // A variable that is set but empty counts as unset; with neither usable, the data goes under
    // the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "sundown";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "sundown";
    return std::filesystem::current_path() / "sundown-data";
}

const std::string& Analytics::sessionId() {
    return state().session;
}

const EventStore& Analytics::store() {
    initialize();
    return state().store;
}

} // namespace analytics
