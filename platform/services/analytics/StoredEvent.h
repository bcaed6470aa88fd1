#pragma once

#include <cstdint>
#include <string>

namespace analytics {

// One event as it sits in the store.
struct StoredEvent {
    std::string session;       // the run that sent it
    std::int64_t sequence = 0; // 1, 2, 3… within its session
    std::string timestamp;     // UTC, "2026-12-22T23:51:40.123Z"
    std::string kind;          // "design" or "progression"
    std::string status;        // progression: "Start", "Complete" or "Fail"; empty for design events
    std::string text;          // the event's text (design event id, level number…)
};

} // namespace analytics
