/*
 * Binds the two action lists to names without the `Actions` suffix their fields carry.
 */
#include "actors/OnEvent.h"

void OnEvent::describe(engine::TypeBuilder<OnEvent>& t) {
    t.field("onEnable", &OnEvent::onEnableActions).field("onDisable", &OnEvent::onDisableActions);
}
