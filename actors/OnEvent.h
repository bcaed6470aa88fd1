#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

// Runs the scene's actions when it is enabled ("onEnable") and when it is disabled ("onDisable");
// either list may be left out.
class OnEvent : public engine::Behaviour {
public:
    engine::SceneEvent onEnableActions;
    engine::SceneEvent onDisableActions;

    void onEnable() override { onEnableActions.invoke(); }
    void onDisable() override { onDisableActions.invoke(); }

    static void describe(engine::TypeBuilder<OnEvent>& t);
};
