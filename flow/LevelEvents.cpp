/*
 * Relays the player spawn, level passed and level failed events of the event bus to three scene
 * events, letting the spawn through only once per object.
 */
#include "flow/LevelEvents.h"

#include "framework/EventManager.h"

namespace VornGameArchitecture {

// Each add here has its matching remove in onDisable, with the same method and object.
void LevelEvents::onEnable() {
    EventManager::OnPlayerSpawn.add<&LevelEvents::playerSpawned>(this);
    EventManager::OnLevelPassed.add<&LevelEvents::passed>(this);
    EventManager::OnLevelFailed.add<&LevelEvents::failed>(this);
}

void LevelEvents::onDisable() {
    EventManager::OnPlayerSpawn.remove<&LevelEvents::playerSpawned>(this);
    EventManager::OnLevelPassed.remove<&LevelEvents::passed>(this);
    EventManager::OnLevelFailed.remove<&LevelEvents::failed>(this);
}

void LevelEvents::playerSpawned(engine::GameObject*) {
    // A second start of the same level (the spawn raised again) does not restart the level's clock.
    if (played_) return;
    // Set before the invoke, so a spawn raised from inside a bound call is dropped too; onEnable
    // does not clear it.
    played_ = true;
    onPlayStarted.invoke();
}

void LevelEvents::passed() {
    onLevelPassed.invoke();
}

void LevelEvents::failed() {
    onLevelFailed.invoke();
}

void LevelEvents::describe(engine::TypeBuilder<LevelEvents>& t) {
    t.field("onPlayStarted", &LevelEvents::onPlayStarted)
        .field("onLevelPassed", &LevelEvents::onLevelPassed)
        .field("onLevelFailed", &LevelEvents::onLevelFailed);
}

} // namespace VornGameArchitecture
