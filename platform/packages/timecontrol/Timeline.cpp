/*
 * Both getters look the clock up by key on each call, so a changed clockKey takes effect at the
 * next read. With no such clock, timeScale returns the global scale.
 */
#include "platform/packages/timecontrol/Timeline.h"

#include "platform/engine/Engine.h"
#include "platform/packages/timecontrol/Clock.h"

namespace timecontrol {

float Timeline::deltaTime() const {
    if (const Clock* clock = Clock::find(clockKey)) return clock->deltaTime();
    return engine::time().deltaTime();
}

float Timeline::timeScale() const {
    if (const Clock* clock = Clock::find(clockKey)) return clock->timeScale();
    return Clock::globalTimeScale();
}

void Timeline::describe(engine::TypeBuilder<Timeline>& t) {
    t.field("clockKey", &Timeline::clockKey);
}

} // namespace timecontrol
