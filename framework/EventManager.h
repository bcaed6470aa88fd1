#pragma once

#include "flow/MiniMapObjective.h"
#include "framework/PersistentSingleton.h"
#include "platform/engine/Event.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The game's event bus: class-level events through which levels, managers and actors talk without
// holding references to each other. Each event starts with one do-nothing handler, so raising never
// needs a test for listeners. Listeners subscribe when enabled and unsubscribe when disabled, because
// the events outlive every scene. A listener that throws ends that raise; the exception reaches the
// raiser.
class EventManager : public PersistentSingleton<EventManager> {
public:
    // Part of the vocabulary; nothing raises or listens to it.
    static engine::Event<bool> OnGamePaused;
    // The level's objective is met.
    static engine::Event<> OnLevelPassed;
    // The level is lost (countdown, train, house, or a scene call).
    static engine::Event<> OnLevelFailed;
    // Part of the vocabulary; nothing raises or listens to it.
    static engine::Event<> OnCheckpointAchieved;
    // Part of the vocabulary; nothing raises or listens to it.
    static engine::Event<> OnEnemykilled;
    // The chosen character is to be placed and activated by the running level.
    static engine::Event<engine::GameObject*> OnPlayerSpawn;
    // The chosen character's horse is to be placed by the running level.
    static engine::Event<engine::GameObject*> OnHorseSpawn;
    // The player entered a battle trigger; the payload is the player character's placement.
    static engine::Event<engine::Transform*> OnBattleTriggered;
    // The mounted enemies waiting at the start set off.
    static engine::Event<> OnMarchToBattle;
    // The waiting mounted enemies move on to their next destination.
    static engine::Event<> OnReachedToBattle;
    // The running level shows the gun, the horse or the enemies on the minimap.
    static engine::Event<VornGameArchitecture::MiniMapObjective> OnShowMiniMapObjective;
};
