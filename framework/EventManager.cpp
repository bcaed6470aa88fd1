/*
 * Creates the storage of the static events and gives each one its first, empty listener during
 * static initialisation. Objects in one source file are constructed in order of definition, which
 * the listener set-up relies on. Across source files that order is not fixed, so static
 * initialisers elsewhere should not count on these events.
 */
#include "framework/EventManager.h"

engine::Event<bool> EventManager::OnGamePaused;
engine::Event<> EventManager::OnLevelPassed;
engine::Event<> EventManager::OnLevelFailed;
engine::Event<> EventManager::OnCheckpointAchieved;
engine::Event<> EventManager::OnEnemykilled;
engine::Event<engine::GameObject*> EventManager::OnPlayerSpawn;
engine::Event<engine::GameObject*> EventManager::OnHorseSpawn;
engine::Event<engine::Transform*> EventManager::OnBattleTriggered;
engine::Event<> EventManager::OnMarchToBattle;
engine::Event<> EventManager::OnReachedToBattle;
engine::Event<VornGameArchitecture::MiniMapObjective> EventManager::OnShowMiniMapObjective;

namespace {

// One empty body serves each event signature: ignore<bool> fits Event<bool>, ignore<> fits
// Event<>.
template <class... Args> void ignore(Args...) {}

// Defined after the events in this file, so they exist when it runs; the do-nothing handlers stay
// for the life of the process.
struct NoOpHandlers {
    // An event added to the class needs a line here too, to keep the promise that it starts with a
    // handler.
    NoOpHandlers() {
        EventManager::OnGamePaused.add<&ignore<bool>>();
        EventManager::OnLevelPassed.add<&ignore<>>();
        EventManager::OnLevelFailed.add<&ignore<>>();
        EventManager::OnCheckpointAchieved.add<&ignore<>>();
        EventManager::OnEnemykilled.add<&ignore<>>();
        EventManager::OnPlayerSpawn.add<&ignore<engine::GameObject*>>();
        EventManager::OnHorseSpawn.add<&ignore<engine::GameObject*>>();
        EventManager::OnBattleTriggered.add<&ignore<engine::Transform*>>();
        EventManager::OnMarchToBattle.add<&ignore<>>();
        EventManager::OnReachedToBattle.add<&ignore<>>();
        EventManager::OnShowMiniMapObjective.add<&ignore<VornGameArchitecture::MiniMapObjective>>();
    }
} noOpHandlers;

} // namespace
