/*
 * Makes the game flow known to the engine by name and hooks it into the character and horse kits.
 * One function does it in a fixed sequence: the kits, the enumerations, the components and
 * records, and last the hooks. The strings are the names under which scene files refer to the
 * types, so each is kept apart from the C++ identifier beside it.
 */
#include "flow/RegisterFlowTypes.h"

#include "flow/GamePlayHandler.h"
#include "flow/GamePlayManager.h"
#include "flow/GamePlayState.h"
#include "flow/HorseBattleTargeting.h"
#include "flow/LevelDataHandler.h"
#include "flow/LevelEvents.h"
#include "flow/LevelManager.h"
#include "flow/LevelObjective.h"
#include "flow/LevelsHandler.h"
#include "flow/MainMenuHandler.h"
#include "flow/MainMenuManager.h"
#include "flow/MenuState.h"
#include "flow/MiniMapObjective.h"
#include "flow/ObjectiveManager.h"
#include "flow/PlayerTriggerHandler.h"
#include "flow/TimeController.h"
#include "flow/TutorailTrigger.h"
#include "flow/TutorialManager.h"
#include "flow/TutorialObjectives.h"
#include "flow/eLevelSelect.h"
#include "flow/eLevelType.h"
#include "platform/packages/character/RegisterCharacterTypes.h"
#include "platform/packages/horse/RegisterHorseTypes.h"
#include "platform/packages/minimap/RegisterMinimapTypes.h"
#include "platform/packages/tween/RegisterTweenTypes.h"
#include "platform/ui/RegisterUiTypes.h"

// Adding a component or enumeration to the flow takes a new entry here as well as its own header.
void registerFlowTypes() {
    using namespace VornGameArchitecture;
    // The kits and the canvas first: the flow's fields refer to their types by name.
    ui::registerUiTypes();
    character::registerCharacterTypes();
    horse::registerHorseTypes();
    minimap::registerMinimapTypes();
    tween::registerTweenTypes();

    // Each row ties a text name to an enumerator. The number in the name is one above the stored
    // value: "Level_01" is 0 and "Level_10" is 9.
    engine::registerEnum<eLevelSelect>("eLevelSelect", {{"Level_01", eLevelSelect::Level_01},
                                                        {"Level_02", eLevelSelect::Level_02},
                                                        {"Level_03", eLevelSelect::Level_03},
                                                        {"Level_04", eLevelSelect::Level_04},
                                                        {"Level_05", eLevelSelect::Level_05},
                                                        {"Level_06", eLevelSelect::Level_06},
                                                        {"Level_07", eLevelSelect::Level_07},
                                                        {"Level_08", eLevelSelect::Level_08},
                                                        {"Level_09", eLevelSelect::Level_09},
                                                        {"Level_10", eLevelSelect::Level_10}});
    // The rows are paired by hand and the compiler does not check that the list is complete, so a
    // new enumerator needs its own row.
    engine::registerEnum<eLevelType>("eLevelType", {{"Escape", eLevelType::Escape},
                                                    {"RobberySaving", eLevelType::RobberySaving},
                                                    {"StreetShooting", eLevelType::StreetShooting},
                                                    {"SavingProperty", eLevelType::SavingProperty}});
    // Text and enumerator stand side by side; swapping one without the other would silently give a
    // scene name a different value.
    engine::registerEnum<MiniMapObjective>("MiniMapObjective",
                                           {{"ShowGun", MiniMapObjective::ShowGun},
                                            {"ShowHorse", MiniMapObjective::ShowHorse},
                                            {"ShowEnemies", MiniMapObjective::ShowEnemies}});
    // These names cover the screens of a running level; the menu's screens have their own
    // enumeration below.
    engine::registerEnum<GamePlayState>("GamePlayState", {{"Objective", GamePlayState::Objective},
                                                          {"GamePlay", GamePlayState::GamePlay},
                                                          {"PauseScreen", GamePlayState::PauseScreen},
                                                          {"LevelFail", GamePlayState::LevelFail},
                                                          {"LevelComplete", GamePlayState::LevelComplete},
                                                          {"RateUs", GamePlayState::RateUs}});

    // "CharaccterSelection" is spelled like its enumerator. Respelling the string alone would
    // break the match with data that uses this text.
    engine::registerEnum<MenuState>("MenuState", {{"MainMenu", MenuState::MainMenu},
                                                  {"LevelSelection", MenuState::LevelSelection},
                                                  {"LevelLocked", MenuState::LevelLocked},
                                                  {"Exit", MenuState::Exit},
                                                  {"CharacterLocked", MenuState::CharacterLocked},
                                                  {"CharaccterSelection", MenuState::CharaccterSelection},
                                                  {"Loading", MenuState::Loading}});
    // The template argument selects the class and the string gives its registered name, so
    // renaming a class in C++ leaves the registered name as it was until the string is changed
    // too.
    engine::registerType<LevelObjective>("LevelObjective");
    engine::registerType<LevelDataHandler>("LevelDataHandler");
    engine::registerType<LevelManager>("LevelManager");
    engine::registerType<LevelsHandler>("LevelsHandler");
    engine::registerType<GamePlayHandler>("GamePlayHandler");
    engine::registerType<GamePlayManager>("GamePlayManager");
    engine::registerType<ObjectiveManager>("ObjectiveManager");
    engine::registerType<TimeController>("TimeController");
    engine::registerType<LevelEvents>("LevelEvents");
    engine::registerType<MainMenuHandler>("MainMenuHandler");
    engine::registerType<MainMenuManager>("MainMenuManager");
    // A plain record and not a component: TutorialManager, registered next, holds its steps as a
    // vector of these.
    engine::registerType<TutorialObjectives>("TutorialObjectives");
    engine::registerType<TutorialManager>("TutorialManager");
    engine::registerType<TutorailTrigger>("TutorailTrigger");

    // PlayerTriggerHandler has only static functions, so it is installed as a hook and not
    // registered as a type.
    PlayerTriggerHandler::install();
    HorseBattleTargeting::install();
}
