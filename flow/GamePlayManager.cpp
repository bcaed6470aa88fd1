/*
 * Runs the gameplay screen from the start of a level to its result, tying game events to panels,
 * time scale, banners, sounds and analytics. On start it initializes the active level, unless that
 * level opens with a cutscene; StartGame then shows the in-play interface and announces the
 * character and its horse through EventManager. The pass and fail events, heard only while the
 * component is enabled, fade the screen and schedule the result steps by method name. The stored
 * preferences decide which character is spawned, which level number is reported and which result
 * panel appears.
 */
#include "flow/GamePlayManager.h"

#include "ads/AdsManagerWrapper.h"
#include "ads/AndroidStoreManager.h"
#include "flow/LevelsHandler.h"
#include "framework/EventManager.h"
#include "framework/GameConstants.h"
#include "framework/MissingReferenceError.h"
#include "framework/PrefsHandler.h"
#include "framework/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/services/analytics/Analytics.h"

namespace VornGameArchitecture {

namespace {
// An unassigned panel is skipped, so scenes need not provide all of them.
void show(const engine::Ref<engine::GameObject>& panel, bool active) {
    if (panel) panel->setActive(active);
}

// Null when there is no ads wrapper; the helpers below check for that, and play goes on without
// ads.
AdsManagerWrapper* ads() {
    return AdsManagerWrapper::Instance.get();
}

void showRectBanner() {
    if (auto* manager = ads())
        manager->ShowRectBanner(ads::ScreenAnchor::BottomLeft, ads::AdSize::mediumRectangle());
}

void hideRectBanner() {
    if (auto* manager = ads()) manager->HideRectBanner();
}

void requestInterstitial() {
    if (auto* manager = ads()) manager->ShowInterstitial(false);
}

// The level number is read when the event is sent. Complete and Fail are sent after a delay, so
// changing the stored number before then would file the result under another level.
void progression(analytics::ProgressionStatus status) {
    analytics::Analytics::addProgressionEvent(status,
                                              std::to_string(PrefsHandler::GetInstance().CURRENT_LEVEL_NO()));
}
} // namespace

// The time scale belongs to the whole engine and a scene load from the pause panel leaves it at 0,
// so a restarted scene has to set it back to 1 here.
void GamePlayManager::awake() {
    engine::time().setTimeScale(1);
}

// EventManager's events are static and do not belong to this object, so each add here needs its
// matching remove in onDisable.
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
    hideRectBanner();
    // Published before InitializeLevel runs, so code started by the level can already find this
    // manager.
    gamePlayManagerInstance = this;
    auto registry = LevelsHandler::levelHanderInstance;
    if (!registry || !registry->activeLevel)
        engine::Log::logError("GamePlayManager: no level is active, so play cannot start");
    // A level that opens with a cutscene starts when the player dismisses the objective display.
    else if (!registry->activeLevel->hasStartingCutScene)
        registry->activeLevel->InitializeLevel();
    // Sent here also for a level that is still waiting behind its opening cutscene.
    progression(analytics::ProgressionStatus::Start);
}

// Hides all six panels before showing one, which keeps at most one visible. Null just closes them
// all. A panel outside these six would not be hidden by the next call.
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
    // Checked first, so that a missing panel stops the start before anything has changed.
    if (!gamePlayUIPanel)
        throw MissingReferenceError("GamePlayManager.StartGame: gamePlayUIPanel is not assigned");
    gamePlayUIPanel->setActive(true);
    gameStarted_ = true;
    // The character goes before the horse, because only SpawnPlayer warns about a replaced index.
    SpawnPlayer();
    SpawnHorse();
}

// Turns the stored index into one that fits the list. With three characters, a stored 1 stays 1,
// while 5 or -1 becomes 0. An empty list gives 0 as well, so callers still have to check that the
// entry exists.
int GamePlayManager::playerIndex(bool warn) const {
    const int stored = PrefsHandler::GetInstance().CURRENT_PLAYER_INDEX();
    if (stored >= 0 && static_cast<std::size_t>(stored) < gamePlayersList.size()) return stored;
    if (warn)
        engine::Log::logWarning("GamePlayManager: stored character " + std::to_string(stored) +
                                " does not exist; spawning character 0");
    return 0;
}

void GamePlayManager::SpawnPlayer() {
    const int i = playerIndex(true);
    if (gamePlayersList.empty() || !gamePlayersList[static_cast<std::size_t>(i)])
        throw MissingReferenceError("GamePlayManager.SpawnPlayer: gamePlayersList has no character " +
                                    std::to_string(i));
    engine::GameObject* character = gamePlayersList[static_cast<std::size_t>(i)].get();
    // Kept so that LevelCompleteActivities can hide this very character, even if the stored index
    // changes during play.
    spawnedCharacter_ = character;
    EventManager::OnPlayerSpawn.raise(character);
    // The method is looked up by its name, which describe publishes; a rename has to change both
    // places.
    invoke("UnLockCamera", 2);
    if (miniMap) miniMap->SetTarget(character);
    if (compass) compass->SetTarget(&character->transform());
}

// Uses the same index as the character, so gamePlayerHorsesList must have an entry for every
// character that can be chosen. A missing one throws.
void GamePlayManager::SpawnHorse() {
    // The character's spawn has already said when the stored index was replaced.
    const int i = playerIndex(false);
    if (static_cast<std::size_t>(i) >= gamePlayerHorsesList.size() ||
        !gamePlayerHorsesList[static_cast<std::size_t>(i)])
        throw MissingReferenceError("GamePlayManager.SpawnHorse: gamePlayerHorsesList has no horse " +
                                    std::to_string(i));
    EventManager::OnHorseSpawn.raise(gamePlayerHorsesList[static_cast<std::size_t>(i)].get());
}

// Flips the lock instead of clearing it: one call unlocks a locked camera, and a second call locks
// it again. SpawnPlayer schedules one call per spawn.
void GamePlayManager::UnLockCamera() {
    if (auto camera = character::ThirdPersonCamera::instance()) camera->setLocked(!camera->isLocked());
}

// Does nothing on levels other than 1.
void GamePlayManager::ActiveStartMarch() {
    if (PrefsHandler::GetInstance().CURRENT_LEVEL_NO() == 1) EventManager::OnMarchToBattle.raise();
}

// The comparison is exact, so text other than "ShowGun" and "ShowHorse", including different
// capitals, ends up as ShowEnemies.
void GamePlayManager::ActiveObjectiveOnMiniMap(const std::string& miniMapObjective) {
    MiniMapObjective objective = MiniMapObjective::ShowEnemies;
    if (miniMapObjective == "ShowGun")
        objective = MiniMapObjective::ShowGun;
    else if (miniMapObjective == "ShowHorse")
        objective = MiniMapObjective::ShowHorse;
    EventManager::OnShowMiniMapObjective.raise(objective);
}

// Goes through the event rather than calling LevelFailed, so other listeners hear of the failure
// too.
void GamePlayManager::InvokeLevelFail() {
    EventManager::OnLevelFailed.raise();
}

// Keeps the flag in step with the handlers: the first call pauses, the second resumes. Calling
// OnPaused or OnResumed directly leaves the flag as it was.
void GamePlayManager::Paused() {
    const bool wasPaused = paused;
    paused = !paused;
    wasPaused ? OnResumed() : OnPaused();
}

void GamePlayManager::OnPaused() {
    PlayButtonSFX();
    requestInterstitial();
    EnableGamePlayPanel(pausePanel.get());
    showRectBanner();
    engine::time().setTimeScale(0);
}

void GamePlayManager::OnResumed() {
    PlayButtonSFX();
    // Only the pause panel is closed. A panel that OnPaused hid, such as the objective, is not
    // shown again.
    show(pausePanel, false);
    hideRectBanner();
    engine::time().setTimeScale(1);
    analytics::Analytics::addDesignEvent("UI/UX:Pause Panel:Resume Button Pressed");
}

// isFromPause only decides whether the analytics event is sent; the reload is the same either way.
void GamePlayManager::RestartGame(bool isFromPause) {
    PlayButtonSFX();
    if (isFromPause) analytics::Analytics::addDesignEvent("UI/UX:Pause Panel:Restart Button Pressed");
    engine::SceneManager& scenes = engine::sceneManager();
    // A scene that is not in the build list (a test's) reloads by name.
    if (const int index = scenes.activeSceneBuildIndex(); index >= 0)
        scenes.loadScene(index);
    else
        scenes.loadScene(scenes.activeScene().name());
}

void GamePlayManager::OpenMainMenuScene(bool isFromPause) {
    PlayButtonSFX();
    if (isFromPause) analytics::Analytics::addDesignEvent("UI/UX:Pause Panel:Home Button Pressed");
    engine::sceneManager().loadScene(GameConstants::MAIN_MENU_SCENE);
}

void GamePlayManager::OpenNextLevel() {
    PlayButtonSFX();
    // The way to the next level leads through the main menu scene, so the flag is set before the
    // load for that scene to read.
    GameConstants::TO_NEXT_LEVEL = true;
    engine::sceneManager().loadScene(GameConstants::MAIN_MENU_SCENE);
}

void GamePlayManager::OpenRateUsLink() {
    // Recorded when the store is opened, whether or not a rating follows. From then on
    // UIChangesOnLevelComplete no longer offers the rate panel.
    PrefsHandler::GetInstance().IS_RATED(1);
    AndroidStoreManager::GetInstance().OpenRateUsLink();
    PlayButtonSFX();
    EnableGamePlayPanel(levelCompletePanel.get());
}

void GamePlayManager::CloseRateUsPanel() {
    PlayButtonSFX();
    EnableGamePlayPanel(levelCompletePanel.get());
}

void GamePlayManager::OpenRevivePanel() {}

// Goes straight to the fail steps, without the fade and the delay that LevelFailed puts before
// them.
void GamePlayManager::CloseRevivePanel() {
    PlayButtonSFX();
    LevelFailActivities();
}

// The fade and the banner come at once, and the result panel follows after a delay of 2.
// LevelFailed works the same way with a delay of 3.
void GamePlayManager::LevelPassed() {
    FadeIn();
    showRectBanner();
    invoke("LevelCompleteActivities", 2);
}

void GamePlayManager::LevelFailed() {
    FadeIn();
    showRectBanner();
    invoke("LevelFailActivities", 3);
}

// Hides the whole level object; with no registry or no active level there is nothing to do.
void GamePlayManager::hideActiveLevel() {
    auto registry = LevelsHandler::levelHanderInstance;
    if (registry && registry->activeLevel) registry->activeLevel->gameObject().setActive(false);
}

void GamePlayManager::LevelCompleteActivities() {
    requestInterstitial();
    UIChangesOnLevelComplete();
    PlayLevelCompleteOrFailSFX("LevelComplete");
    hideActiveLevel();
    // The character that was spawned, whichever entry of the list it is.
    if (spawnedCharacter_) spawnedCharacter_->setActive(false);
    progression(analytics::ProgressionStatus::Complete);
}

// Counts completions since the last failure, as UIChangesOnLevelFail sets the counter to 0. From
// 0, the first completion gives 1 and the level complete panel; the second gives 2 and the rate
// panel, if not yet rated; the third gives 3 and the level complete panel again.
void GamePlayManager::UIChangesOnLevelComplete() {
    PrefsHandler& prefs = PrefsHandler::GetInstance();
    prefs.RATE_US_COUNTER(prefs.RATE_US_COUNTER() + 1);
    if (prefs.RATE_US_COUNTER() == 2 && prefs.IS_RATED() == 0)
        EnableGamePlayPanel(rateUSPanel.get());
    else
        EnableGamePlayPanel(levelCompletePanel.get());
    // From level 9 on there is no next-level button. It is hidden even when the rate panel is up,
    // because closing that panel leads to the level complete panel.
    if (prefs.CURRENT_LEVEL_NO() > 8 && nextButton) nextButton->gameObject().setActive(false);
}

// Differs from completion in leaving the spawned character active; only the level object is
// hidden.
void GamePlayManager::LevelFailActivities() {
    requestInterstitial();
    UIChangesOnLevelFail();
    PlayLevelCompleteOrFailSFX("LevelFail");
    hideActiveLevel();
    progression(analytics::ProgressionStatus::Fail);
}

void GamePlayManager::UIChangesOnLevelFail() {
    PrefsHandler::GetInstance().RATE_US_COUNTER(0);
    EnableGamePlayPanel(levelFailPanel.get());
}

// Stays silent when there is no sound manager.
void GamePlayManager::playSound(const char* name) {
    if (auto manager = SoundManager::instance) manager->PlaySound(name, true);
}

void GamePlayManager::PlayButtonSFX() {
    playSound("Button");
}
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

// Changes the background sound instead of playing a one-off effect through playSound.
void GamePlayManager::PlayLevelCompleteOrFailSFX(const std::string& soundName) {
    if (auto manager = SoundManager::instance) manager->ChangeBackGroundSound(soundName);
}

// The base call adds the panel and text references of GamePlayHandler. The delayed calls to
// UnLockCamera, LevelCompleteActivities and LevelFailActivities use names listed here, while
// LevelPassed and LevelFailed are reached through events and are not listed.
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
        .method("Paused", &GamePlayManager::Paused)
        .method("OnPaused", &GamePlayManager::OnPaused)
        .method("OnResumed", &GamePlayManager::OnResumed)
        .method("RestartGame", &GamePlayManager::RestartGame)
        .method("OpenMainMenuScene", &GamePlayManager::OpenMainMenuScene)
        .method("OpenNextLevel", &GamePlayManager::OpenNextLevel)
        .method("OpenRateUsLink", &GamePlayManager::OpenRateUsLink)
        .method("CloseRateUsPanel", &GamePlayManager::CloseRateUsPanel)
        .method("OpenRevivePanel", &GamePlayManager::OpenRevivePanel)
        .method("CloseRevivePanel", &GamePlayManager::CloseRevivePanel)
        .method("LevelCompleteActivities", &GamePlayManager::LevelCompleteActivities)
        .method("LevelFailActivities", &GamePlayManager::LevelFailActivities)
        .method("PlayButtonSFX", &GamePlayManager::PlayButtonSFX)
        .method("PlayItemPickSound", &GamePlayManager::PlayItemPickSound)
        .method("PlayHurtSound", &GamePlayManager::PlayHurtSound)
        .method("PlayGorillaHurtSound", &GamePlayManager::PlayGorillaHurtSound)
        .method("PlayDeathSound", &GamePlayManager::PlayDeathSound)
        .method("PlayGorillaDeathSound", &GamePlayManager::PlayGorillaDeathSound)
        .method("PlayLevelCompleteOrFailSFX", &GamePlayManager::PlayLevelCompleteOrFailSFX);
}

} // namespace VornGameArchitecture
