#pragma once

#include "platform/services/analytics/EventStore.h"
#include "platform/services/analytics/ProgressionStatus.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace analytics {

// The game's analytics service. Every event goes to <data folder>/analytics.db with the run's
// session id, its sequence number in the session and a UTC timestamp (the engine's wall clock
// when an engine is running, so tests can set it). Nothing here ever stops the game: a store that
// cannot be used is replaced or kept in memory, with one warning.
class Analytics {
public:
    // Opens the store and starts a new session. Calling it again while initialised does nothing.
    static void initialize();
    static bool isInitialized();

    // A design event: one colon-separated text ("UI/UX:Pause Panel:Resume Button Pressed").
    static void addDesignEvent(std::string_view eventId);
    // A progression event with its status and one text (the level number as decimal text).
    static void addProgressionEvent(ProgressionStatus status, std::string_view progression);

    // Closes the store; the next initialize (or event) opens it again with a new session.
    static void shutdown();

    // The folder of the store: the one set here, else $XDG_DATA_HOME/sundown, else
    // ~/.local/share/sundown. Setting it closes an open store. An empty path restores the default.
    static void setDataFolder(std::filesystem::path folder);
    static std::filesystem::path dataFolder();
    static std::filesystem::path defaultDataFolder();
    static std::filesystem::path storeFile() { return dataFolder() / "analytics.db"; }

    // The running session's id (empty before initialize).
    static const std::string& sessionId();
    // The open store, for reports and tests; initialises on first use.
    static const EventStore& store();
};

} // namespace analytics
