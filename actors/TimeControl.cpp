/*
 * Looks the clock up by name each frame and writes a time scale only on the frame a key goes down,
 * so the last choice stays until another key or other code changes it.
 */
#include "actors/TimeControl.h"

#include "platform/engine/Engine.h"
#include "platform/packages/timecontrol/Clock.h"

#include <array>
#include <utility>

void TimeControl::update() {
    timecontrol::Clock* clock = timecontrol::Clock::find(ClockKey);
    // With no such clock the keys do nothing.
    if (!clock) return;
    static constexpr std::array<std::pair<const char*, float>, 5> keys{
        {{"1", -1.0f}, {"2", 0.0f}, {"3", 0.5f}, {"4", 1.0f}, {"5", 2.0f}}};
    const engine::Input& input = engine::input();
    for (const auto& [key, scale] : keys)
        if (input.getKeyDown(key)) {
            clock->localTimeScale = scale;
            return;
        }
}
