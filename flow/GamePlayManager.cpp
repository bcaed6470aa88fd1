/*
 * Starts play in the gameplay scene and switches its screens. The start step registers this
 * manager and asks the active level to begin; the level calls back into StartGame, which turns on
 * the in-play interface and announces the character and then the horse on the event bus.
 * LevelManager listens there and does the actual placing. Level results come back over the same
 * bus and start a fade.
 */
#include "flow/GamePlayManager.h"

#include "flow/LevelsHandler.h"
#include "framework/EventManager.h"
#include "framework/MissingReferenceError.h"
#include "framework/PrefsHandler.h"
#include "framework/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/character/ThirdPersonCamera.h"

namespace VornGameArchitecture {

namespace {
// An unassigned panel is skipped, so a scene may leave out panels it does not use.
void show(const engine::Ref<engine::GameObject>& panel, bool active) {
    if (panel) panel->setActive(active);
}
} // namespace

void GamePlayManager::awake() {
    engine::time().setTimeScale(1);
}

// The bus holds this object's address from here on, so each add needs its matching remove in
// onDisable, with the same method and the same object.
void GamePlayManager::onEnable() {
    EventManager::OnLevelPassed.add<&GamePlayManager::LevelPassed>(this);
    EventManager::OnLevelFailed.add<&GamePlayManager::LevelFailed>(this);
}

void GamePlayManager::onDisable() {
    EventManager::OnLevelPassed.remove<&GamePlayManager::LevelPassed>(this);
    EventManager::OnLevelFailed.remove<&GamePlayManager::LevelFailed>(this);
}

void GamePlayManager::start() {
    InitializeGamePlayItems();
}

void GamePlayManager::InitializeGamePlayItems() {
    // Registered before the level starts, because LevelManager::InitializeLevel looks the manager
    // up here and gives up with a logged error when it finds none.
    gamePlayManagerInstance = this;
    auto registry = LevelsHandler::levelHanderInstance;
    if (!registry || !registry->activeLevel) {
        engine::Log::logError("GamePlayManager: no level is active, so play cannot start");
        return;
    }
    // A level that opens with a cutscene starts when the player dismisses the objective display.
    if (!registry->activeLevel->hasStartingCutScene) registry->activeLevel->InitializeLevel();
}

// The requested panel is switched on last because it may be one of the six just hidden; the other
// order would hide it again. Passing null leaves all six hidden. The in-play interface and the
// fades are not touched.
void GamePlayManager::EnableGamePlayPanel(engine::GameObject* panelToActive) {
    show(objectivePanel, false);
    show(pausePanel, false);
    show(levelCompletePanel, false);
    show(levelFailPanel, false);
    show(rateUSPanel, false);
    show(revivePanel, false);
    if (panelToActive) panelToActive->setActive(true);
}

void GamePlayManager::ShowObjectivePanel() {
    EnableGamePlayPanel(objectivePanel.get());
}

void GamePlayManager::FadeIn() {
    show(fadeInPanel, true);
}
void GamePlayManager::FadeOut() {
    show(fadeOutPanel, true);
}
void GamePlayManager::FadeInOut() {
    show(fadeInOutPanel, true);
}

void GamePlayManager::StartGame() {
    // Tested before anything is changed. When LevelManager::InitializeLevel made the call, it
    // catches this error and logs it.
    if (!gamePlayUIPanel)
        throw MissingReferenceError("GamePlayManager.StartGame: gamePlayUIPanel is not assigned");
    gamePlayUIPanel->setActive(true);
    // The character goes first. If its spawn throws, the horse is not announced, but the interface
    // switched on above stays on.
    SpawnPlayer();
    SpawnHorse();
}

int GamePlayManager::playerIndex(bool warn) const {
    const int stored = PrefsHandler::GetInstance().CURRENT_PLAYER_INDEX();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With three characters, a stored 2 is used as it is, while 3 or -1 gives 0.
    if (stored >= 0 && static_cast<std::size_t>(stored) < gamePlayersList.size()) return stored;
    if (warn)
        engine::Log::logWarning("GamePlayManager: stored character " + std::to_string(stored) +
                                " does not exist; spawning character 0");
    return 0;
}

void GamePlayManager::SpawnPlayer() {
    const int i = playerIndex(true);
    // The fallback index 0 is returned for an empty list too, so emptiness has to be ruled out
    // before indexing.
    if (gamePlayersList.empty() || !gamePlayersList[static_cast<std::size_t>(i)])
        throw MissingReferenceError("GamePlayManager.SpawnPlayer: gamePlayersList has no character " +
                                    std::to_string(i));
    engine::GameObject* character = gamePlayersList[static_cast<std::size_t>(i)].get();
    // LevelManager::SpawnPlayer listens for this while its level is enabled; it moves the
    // character to the level's start and activates it.
    EventManager::OnPlayerSpawn.raise(character);
    // The string is the name under which describe registers the method, so a rename has to change
    // both.
    invoke("UnLockCamera", 2);
    if (miniMap) miniMap->SetTarget(character);
    if (compass) compass->SetTarget(&character->transform());
}

void GamePlayManager::SpawnHorse() {
    // The character's spawn has already said when the stored index was replaced.
    const int i = playerIndex(false);
    // The index was checked against the characters only, so the horse list needs its own check:
    // character 2 with just two horses ends in this error.
    if (static_cast<std::size_t>(i) >= gamePlayerHorsesList.size() ||
        !gamePlayerHorsesList[static_cast<std::size_t>(i)])
        throw MissingReferenceError("GamePlayManager.SpawnHorse: gamePlayerHorsesList has no horse " +
                                    std::to_string(i));
    EventManager::OnHorseSpawn.raise(gamePlayerHorsesList[static_cast<std::size_t>(i)].get());
}

void GamePlayManager::UnLockCamera() {
    // Being a toggle, this depends on how often it runs: a second spawn schedules a second call,
    // which would lock the camera again. Without a camera it does nothing.
    if (auto camera = character::ThirdPersonCamera::instance()) camera->setLocked(!camera->isLocked());
}

void GamePlayManager::ActiveStartMarch() {
    if (PrefsHandler::GetInstance().CURRENT_LEVEL_NO() == 1) EventManager::OnMarchToBattle.raise();
}

void GamePlayManager::ActiveObjectiveOnMiniMap(const std::string& miniMapObjective) {
    // Starts from the fallback, and the comparisons below are exact, so "showgun" in lower case
    // also ends up showing the enemies.
    MiniMapObjective objective = MiniMapObjective::ShowEnemies;
    if (miniMapObjective == "ShowGun")
        objective = MiniMapObjective::ShowGun;
    else if (miniMapObjective == "ShowHorse")
        objective = MiniMapObjective::ShowHorse;
    EventManager::OnShowMiniMapObjective.raise(objective);
}

// Raising the event also reaches this manager's own LevelFailed while it is enabled, so the fade
// needs no separate call here.
void GamePlayManager::InvokeLevelFail() {
    EventManager::OnLevelFailed.raise();
}

// Only the fade is handled here; LevelManager::LevelPassed listens to the same event and records
// the unlocked level.
void GamePlayManager::LevelPassed() {
    FadeIn();
}

void GamePlayManager::LevelFailed() {
    FadeIn();
}

void GamePlayManager::playSound(const char* name) {
    if (auto manager = SoundManager::instance) manager->PlaySound(name, true);
}

void GamePlayManager::PlayButtonSFX() {
    playSound("Button");
}
// Shares the "Button" sound with the interface buttons, so changing that sound changes both.
void GamePlayManager::PlayItemPickSound() {
    playSound("Button");
}
void GamePlayManager::PlayHurtSound() {
    playSound("Hurt");
}
void GamePlayManager::PlayGorillaHurtSound() {
    playSound("GorillaHurt");
}
void GamePlayManager::PlayDeathSound() {
    playSound("Death");
}
void GamePlayManager::PlayGorillaDeathSound() {
    playSound("GorillaDeath");
}

// Bypasses playSound because it replaces the background music instead of adding a sound over it.
void GamePlayManager::PlayLevelCompleteOrFailSFX(const std::string& soundName) {
    if (auto manager = SoundManager::instance) manager->ChangeBackGroundSound(soundName);
}

// The base call brings in the fields of GamePlayHandler. The names given here are also what
// callers by string depend on, such as the delayed UnLockCamera.
void GamePlayManager::describe(engine::TypeBuilder<GamePlayManager>& t) {
    t.base<GamePlayHandler>()
        .field("paused", &GamePlayManager::paused)
        .method("EnableGamePlayPanel", &GamePlayManager::EnableGamePlayPanel)
        .method("ShowObjectivePanel", &GamePlayManager::ShowObjectivePanel)
        .method("FadeIn", &GamePlayManager::FadeIn)
        .method("FadeOut", &GamePlayManager::FadeOut)
        .method("FadeInOut", &GamePlayManager::FadeInOut)
        .method("StartGame", &GamePlayManager::StartGame)
        .method("SpawnPlayer", &GamePlayManager::SpawnPlayer)
        .method("SpawnHorse", &GamePlayManager::SpawnHorse)
        .method("UnLockCamera", &GamePlayManager::UnLockCamera)
        .method("ActiveStartMarch", &GamePlayManager::ActiveStartMarch)
        .method("ActiveObjectiveOnMiniMap", &GamePlayManager::ActiveObjectiveOnMiniMap)
        .method("InvokeLevelFail", &GamePlayManager::InvokeLevelFail)
        .method("PlayButtonSFX", &GamePlayManager::PlayButtonSFX)
        .method("PlayItemPickSound", &GamePlayManager::PlayItemPickSound)
        .method("PlayHurtSound", &GamePlayManager::PlayHurtSound)
        .method("PlayGorillaHurtSound", &GamePlayManager::PlayGorillaHurtSound)
        .method("PlayDeathSound", &GamePlayManager::PlayDeathSound)
        .method("PlayGorillaDeathSound", &GamePlayManager::PlayGorillaDeathSound)
        .method("PlayLevelCompleteOrFailSFX", &GamePlayManager::PlayLevelCompleteOrFailSFX);
}

} // namespace VornGameArchitecture
