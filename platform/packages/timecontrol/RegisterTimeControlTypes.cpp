/*
 * Registers the two time control components with the engine's type registry, each under its own
 * class name.
 */
#include "platform/packages/timecontrol/RegisterTimeControlTypes.h"

#include "platform/packages/timecontrol/Clock.h"
#include "platform/packages/timecontrol/Timeline.h"

namespace timecontrol {

void registerTimeControlTypes() {
    engine::registerType<Clock>("Clock");
    engine::registerType<Timeline>("Timeline");
}

} // namespace timecontrol
