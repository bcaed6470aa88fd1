#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

namespace VornGameArchitecture {

// Level data's hooks on the level's own moments, for the scene to bind: the first spawn of the
// player (play starts), the level passed and the level failed. Put on a level object it listens only
// while that level is the active one. A timed level binds onPlayStarted to the timer's SetLevelTime
// and both results to CancelTimerInvoke, so a passed level cannot run out of time afterwards.
class LevelEvents : public engine::Behaviour {
public:
    engine::SceneEvent onPlayStarted;
    engine::SceneEvent onLevelPassed;
    engine::SceneEvent onLevelFailed;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<LevelEvents>& t);

private:
    void playerSpawned(engine::GameObject* player);
    void passed();
    void failed();

    bool played_ = false;
};

} // namespace VornGameArchitecture
