/*
 * Computes scaled time for keyed clocks by walking their parent chain, and adds it up each frame.
 */
#include "platform/packages/timecontrol/Clock.h"

#include "platform/engine/Engine.h"

namespace timecontrol {

Clock* Clock::find(std::string_view key) {
    if (!engine::Engine::exists()) return nullptr;
    // With duplicate keys, the first active clock found is used.
    for (Clock* clock : engine::findObjectsOfType<Clock>())
        if (clock->isActiveAndEnabled() && clock->key == key) return clock;
    return nullptr;
}

float Clock::globalTimeScale() {
    return engine::Engine::exists() ? engine::time().timeScale() : 1.0f;
}

float Clock::timeScale() const {
    float scale = localTimeScale;
    const Clock* clock = this;
    // Parents are looked up by key each time; a chain longer than a few clocks is an authoring loop.
    for (int depth = 0; depth < 16 && !clock->parentKey.empty(); ++depth) {
        const Clock* parent = find(clock->parentKey);
        // Stops before multiplying, so a loop back to this clock does not count its own scale
        // twice.
        if (!parent || parent == this) break;
        scale *= parent->localTimeScale;
        clock = parent;
    }
    return scale * globalTimeScale();
}

float Clock::deltaTime() const {
    // Starts from the unscaled delta because timeScale() already includes the global scale.
    return engine::time().unscaledDeltaTime() * timeScale();
}

void Clock::onEnable() {
    // Enabling the clock again restarts its time from zero.
    time_ = 0;
}

void Clock::update() {
    time_ += deltaTime();
}

void Clock::describe(engine::TypeBuilder<Clock>& t) {
    t.field("key", &Clock::key)
        .field("localTimeScale", &Clock::localTimeScale)
        .field("parentKey", &Clock::parentKey);
}

} // namespace timecontrol
