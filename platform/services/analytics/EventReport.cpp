/*
 * Opens a store read-only, works out which sessions are wanted and prints them through
 * printSession. Sessions come in the order of their first event, and events in the order they were
 * stored. An empty store is a normal result that prints a note and returns true, while an
 * unreadable store or an unknown id goes to the error stream and returns false.
 */
#include "platform/services/analytics/EventReport.h"

#include "platform/services/analytics/EventStore.h"

namespace analytics {

namespace {

void printSession(std::ostream& out, const EventStore& store, const std::string& session) {
    std::vector<StoredEvent> events = store.events(session);
    out << "session " << session << " (" << events.size()
        << (events.size() == 1 ? " event)\n" : " events)\n");
    for (const StoredEvent& e : events) {
        out << "  #" << e.sequence << ' ' << e.timestamp << ' ' << e.kind;
        if (!e.status.empty()) out << ' ' << e.status;
        out << ' ' << e.text << '\n';
    }
}

} // namespace

bool printEvents(std::ostream& out, std::ostream& errors, const std::filesystem::path& storeFile,
                 const std::string& session) {
    EventStore store;
    std::string error;
    if (!store.openForReading(storeFile, error)) {
        errors << "analytics: " << error << '\n';
        return false;
    }
    if (session == "all") {
        std::vector<std::string> sessions = store.sessions();
        if (sessions.empty()) out << "no events stored in " << storeFile.string() << '\n';
        for (const std::string& s : sessions)
            printSession(out, store, s);
        return true;
    }
    std::string chosen = session.empty() ? store.latestSession() : session;
    if (chosen.empty()) {
        out << "no events stored in " << storeFile.string() << '\n';
        return true;
    }
    // An id from latestSession has at least one event, so this catches an id passed in by the
    // caller.
    if (store.events(chosen).empty()) {
        errors << "analytics: no session " << chosen << " in " << storeFile.string() << '\n';
        return false;
    }
    printSession(out, store, chosen);
    return true;
}

} // namespace analytics
