/*
 * Runs one level from spawn to completion. InitializeLevel asks the gameplay manager to start, and
 * the spawn events that follow bring the character and horse back here to be placed. Kills are
 * counted until the objective is met, which leads to a dialogue, a cutscene or the level-passed
 * event, depending on the level number. Passing then updates the stored unlock count. Dialogues
 * and cutscenes are lists walked by a cursor, where activating an entry starts it.
 */
#include "flow/LevelManager.h"

#include "flow/GamePlayManager.h"
#include "framework/EventManager.h"
#include "framework/GameConstants.h"
#include "framework/MissingReferenceError.h"
#include "framework/PrefsHandler.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/packages/horse/HorseManualInput.h"
#include "platform/packages/minimap/MiniMapMarker.h"

namespace VornGameArchitecture {

// These listeners must be in place before the gameplay manager raises the spawn events, otherwise
// the character and horse are not placed.
void LevelManager::onEnable() {
    _levelFailed = false;
    EventManager::OnLevelPassed.add<&LevelManager::LevelPassed>(this);
    EventManager::OnLevelFailed.add<&LevelManager::LevelFailed>(this);
    EventManager::OnPlayerSpawn.add<&LevelManager::SpawnPlayer>(this);
    EventManager::OnHorseSpawn.add<&LevelManager::SpawnHorse>(this);
    EventManager::OnShowMiniMapObjective.add<&LevelManager::ActiveObjectiveOnMiniMap>(this);
}

void LevelManager::onDisable() {
    EventManager::OnLevelPassed.remove<&LevelManager::LevelPassed>(this);
    EventManager::OnLevelFailed.remove<&LevelManager::LevelFailed>(this);
    EventManager::OnPlayerSpawn.remove<&LevelManager::SpawnPlayer>(this);
    EventManager::OnHorseSpawn.remove<&LevelManager::SpawnHorse>(this);
    EventManager::OnShowMiniMapObjective.remove<&LevelManager::ActiveObjectiveOnMiniMap>(this);
}

void LevelManager::SpawnPlayer(engine::GameObject* selectedPlayer) {
    // Both checks come before any assignment, so a failed spawn leaves the previous character and
    // the shared GameConstants entry unchanged.
    if (!selectedPlayer) throw MissingReferenceError("LevelManager.SpawnPlayer: no character to spawn");
    if (!levelStartingPosition)
        throw MissingReferenceError("LevelManager.SpawnPlayer: levelStartingPosition of '" +
                                    gameObject().path() + "' is not assigned");
    currentGameCharacter = selectedPlayer;
    GameConstants::CURRENT_PLAYER = selectedPlayer;
    engine::Transform& placed = selectedPlayer->transform();
    placed.setPosition(levelStartingPosition->position());
    placed.setRotation(levelStartingPosition->rotation());
    // Activated only after the move, so the character does not become active at its old position.
    selectedPlayer->setActive(true);
    engine::Log::log("LevelManager: '" + selectedPlayer->name() + "' placed at the start of '" +
                     gameObject().name() + "'");
}

// Unlike the character, the horse is only placed, and its active state stays as it was. The
// ShowHorse objective is what activates it.
void LevelManager::SpawnHorse(engine::GameObject* selectedHorse) {
    if (!selectedHorse) throw MissingReferenceError("LevelManager.SpawnHorse: no horse to spawn");
    if (!horseSpawnPosition)
        throw MissingReferenceError("LevelManager.SpawnHorse: horseSpawnPosition of '" + gameObject().path() +
                                    "' is not assigned");
    currentGameHorse = selectedHorse;
    GameConstants::CURRENT_PLAYER_HORSE = selectedHorse;
    engine::Transform& placed = selectedHorse->transform();
    placed.setPosition(horseSpawnPosition->position());
    placed.setRotation(horseSpawnPosition->rotation());
    engine::Log::log("LevelManager: '" + selectedHorse->name() + "' placed at the horse spawn of '" +
                     gameObject().name() + "'");
}

void LevelManager::ActiveObjectiveOnMiniMap(MiniMapObjective miniMapObjective) {
    switch (miniMapObjective) {
    case MiniMapObjective::ShowGun:
        if (currentLevelGun) currentLevelGun->setActive(true);
        break;
    case MiniMapObjective::ShowHorse:
        if (currentGameHorse) currentGameHorse->setActive(true);
        break;
    case MiniMapObjective::ShowEnemies:
        // The enemy markers are switched on once; later requests stop here, so a marker disabled
        // in the meantime is not enabled again.
        if (isEnemyActive) break;
        for (const auto& enemy : _levelObjectiveToAchieve.activeEnemiesInLevel) {
            if (!enemy) continue;
            if (auto* marker = enemy->getComponent<minimap::MiniMapMarker>()) marker->setEnabled(true);
        }
        isEnemyActive = true;
        break;
    }
}

void LevelManager::LevelPassed() {
    PrefsHandler& prefs = PrefsHandler::GetInstance();
    const int level = prefs.CURRENT_LEVEL_NO();
    // Progress grows only from the newest level and never shrinks. Passing level 2 with a count of
    // 2 stores 3; passing it again with 3 stored changes nothing.
    if (level >= prefs.UNLOCKED_LEVELS_COUNT()) prefs.UNLOCKED_LEVELS_COUNT(level + 1);
}

void LevelManager::LevelFailed() {}

// A missing reference ends the start with a logged error instead of reaching the caller; other
// exception types pass through. Nothing is rolled back, so an interface already switched on stays
// visible.
void LevelManager::InitializeLevel() {
    try {
        auto manager = GamePlayManager::gamePlayManagerInstance;
        if (!manager) throw MissingReferenceError("no gameplay manager in the scene");
        manager->StartGame();
    } catch (const MissingReferenceError& error) {
        engine::Log::logError(std::string("<color=red> Level Manager :> InitializeLevel() : ") +
                              error.what() + "</color>");
    }
}

void LevelManager::ActiveNextDialogue(float timeToWait) {
    startRoutine(ActiveDialogues(timeToWait));
}

// The cursor is read after the wait, not when the routine starts. Two overlapping requests from
// cursor 0 therefore start entries 0 and 1 rather than entry 0 twice. The cursor advances even
// when there was no entry to start.
engine::Routine LevelManager::ActiveDialogues(float timeToWait) {
    co_await engine::WaitForSeconds{timeToWait};
    activateListEntry(dialogueList, dialogueIndex);
    ++dialogueIndex;
}

std::string LevelManager::GetLevelHeading() const {
    // A visible placeholder makes an unassigned heading stand out on screen.
    if (_levelObjectiveToAchieve.levelHeading.empty()) return "PLEASE ASSIGN LEVEL HEADING TO CURRENT LEVEL";
    return _levelObjectiveToAchieve.levelHeading;
}

// Returns a reference into this level, so a caller that outlives the level has to copy the list.
const std::vector<std::string>& LevelManager::GetLevelDetails() const {
    return _levelObjectiveToAchieve.levelDetailList;
}

void LevelManager::InvokeLevelComplete() {
    ++deadEnemiesCounter;
    // Exact equality lets the ending trigger once: with 5 enemies to kill, the fifth call goes on,
    // while the sixth compares 6 with 5 and returns.
    if (_levelObjectiveToAchieve.enemiesToKill != static_cast<float>(deadEnemiesCounter)) return;
    // Levels 0, 1 and 3 start a dialogue or cutscene here without raising the passed event; other
    // levels pass at once.
    switch (PrefsHandler::GetInstance().CURRENT_LEVEL_NO()) {
    case 0:
        startRoutine(ActiveDialogues(2));
        break;
    case 1:
        invoke("PlayCutScene", 2);
        break;
    case 3:
        invoke("PlayLevelCutScene", 2);
        break;
    default:
        LevelCompleteInvoke();
        break;
    }
}

// Reads the counter that InvokeLevelComplete advances, so it sees the third kill only when called
// after it. Repeated calls while the count is still 3 each schedule another cutscene.
void LevelManager::CheckForCutScene() {
    if (PrefsHandler::GetInstance().CURRENT_LEVEL_NO() == 0 && deadEnemiesCounter == 3)
        invoke("PlayCutScene", 2);
}

// Steps the cursor before and after showing. From 0 it starts entry 1 and leaves the cursor at 2,
// so the next call starts entry 3.
void LevelManager::PlayCutScene() {
    ++cutSceneIndex;
    activateListEntry(cutSceneList, cutSceneIndex);
    ++cutSceneIndex;
}

// Starts the entry at the cursor without moving it, so from 0 this is entry 0, and a repeated call
// picks the same one.
void LevelManager::PlayLevelCutScene() {
    activateListEntry(cutSceneList, cutSceneIndex);
}

// Reaches this level's own LevelPassed as well as the gameplay manager's fade.
void LevelManager::LevelCompleteInvoke() {
    EventManager::OnLevelPassed.raise();
}

void LevelManager::LevelCompanionAITargetInvoke() {
    EventManager::OnReachedToBattle.raise();
}

// Hands the spawned horse from the player to its AI. Manual input goes off so that it does not
// compete with the follower and the navigation agent. Enabling the follower is also what lets
// HorseBattleTargeting subscribe it to the battle event. A component the horse lacks is skipped.
void LevelManager::SetAIOfHorse() {
    if (!currentGameHorse) {
        engine::Log::logWarning("LevelManager.SetAIOfHorse: no horse has been spawned in '" +
                                gameObject().name() + "'");
        return;
    }
    if (auto* follower = currentGameHorse->getComponent<horse::HorseAIFollower>()) follower->setEnabled(true);
    if (auto* agent = currentGameHorse->getComponent<nav::NavMeshAgent>()) agent->setEnabled(true);
    if (auto* manual = currentGameHorse->getComponent<horse::HorseManualInput>()) manual->setEnabled(false);
}

void LevelManager::activateListEntry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    // Past either end of the list there is nothing to start.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    // An empty slot is skipped silently, though callers still move their cursor past it.
    if (const auto& entry = list[static_cast<std::size_t>(index)]) entry->setActive(true);
}

// PlayCutScene and PlayLevelCutScene are started by these strings through invoke, so the names
// here and there have to stay the same.
void LevelManager::describe(engine::TypeBuilder<LevelManager>& t) {
    t.base<LevelDataHandler>()
        .field("_levelFailed", &LevelManager::_levelFailed)
        .method("InitializeLevel", &LevelManager::InitializeLevel)
        .method("ActiveNextDialogue", &LevelManager::ActiveNextDialogue)
        .method("ActiveDialogues", &LevelManager::ActiveDialogues)
        .method("InvokeLevelComplete", &LevelManager::InvokeLevelComplete)
        .method("CheckForCutScene", &LevelManager::CheckForCutScene)
        .method("PlayCutScene", &LevelManager::PlayCutScene)
        .method("PlayLevelCutScene", &LevelManager::PlayLevelCutScene)
        .method("LevelCompleteInvoke", &LevelManager::LevelCompleteInvoke)
        .method("LevelCompanionAITargetInvoke", &LevelManager::LevelCompanionAITargetInvoke)
        .method("SetAIOfHorse", &LevelManager::SetAIOfHorse)
        .method("LevelPassed", &LevelManager::LevelPassed)
        .method("LevelFailed", &LevelManager::LevelFailed);
}

} // namespace VornGameArchitecture
