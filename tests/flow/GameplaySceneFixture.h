/*
 * Builds a complete gameplay scene as JSON text, loads it into a test world and gives tests short
 * ways to reach its objects. Objects refer to each other by path strings such as
 * "Levels/Level_01/Start", so a renamed object must be renamed in every path that uses it. Options
 * go in through SceneOptions, gameplaySceneText turns them into text, and load or loadAndStart
 * feeds that text to the world. Preferences that pick the level must be set before loadAndStart,
 * because the start phase reads them.
 */
#pragma once

// A small gameplay scene built from scene data: the level registry with its levels (each with a
// start point, a horse spawn point, a gun, four cutscenes and two conversations), two characters
// and their horses, the gameplay canvas with its panels, a minimap, a compass and the camera.

#include "flow/GamePlayManager.h"
#include "flow/LevelManager.h"
#include "flow/LevelsHandler.h"
#include "flow/RegisterFlowTypes.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/character/ThirdPersonCamera.h"

#include <gtest/gtest.h>

#include <string>

namespace flowtest {

using engine::Json;

// Tests override single fields with designated initializers, as in {.debugMode = true,
// .selectLevel = "Level_04"}. C++ requires those in declaration order, so reordering the fields
// can break callers.
struct SceneOptions {
    int levels = 10;
    float enemiesToKill = 3;
    bool hasStartingCutScene = false;
    bool debugMode = false;
    std::string selectLevel = "Level_01";
    bool withUiPanel = true;
};

// Writes the "active" key only for inactive objects; active ones rely on the loader's default.
inline Json object(const std::string& name, bool active = true) {
    Json o = {{"name", name}};
    if (!active) o["active"] = false;
    return o;
}

// Assembles the scene from the inside out: each level's children first, then its component, then
// the groups that hold them. A Json value is copied when it is put into a parent, so every object
// must be finished before it is added.
inline std::string gameplaySceneText(const SceneOptions& options) {
    Json levels = object("Levels");
    levels["children"] = Json::array();
    Json list = Json::array();
    for (int i = 0; i < options.levels; ++i) {
        // Pads to two digits: i = 0 gives Level_01, i = 8 gives Level_09 and i = 9 gives Level_10.
        // The names are one-based while stored level numbers are zero-based.
        const std::string name = (i + 1 < 10 ? "Level_0" : "Level_") + std::to_string(i + 1);
        const std::string path = "Levels/" + name;
        // Paths are appended in level order, so entry n of levelsList is the level with stored
        // number n.
        list.push_back(path);
        // Levels start inactive, so any level found active was switched on by the registry.
        Json level = object(name, false);
        Json start = object("Start");
        // Every level has its own start, ten units apart along x: level number 4 starts at x = 40
        // and its horse at x = 43. Placement at the wrong level's start would therefore show up as
        // a distance.
        start["position"] = Json::array({10.0 * i, 0, 5});
        start["rotation"] = Json::array({0, 90, 0});
        Json horseSpawn = object("HorseSpawn");
        horseSpawn["position"] = Json::array({10.0 * i + 3, 0, 5});
        // Differs from the start rotation of 90 so that swapping the two spawn points would be
        // noticeable.
        horseSpawn["rotation"] = Json::array({0, 180, 0});
        Json children = Json::array({start, horseSpawn, object("Gun", false)});
        Json cutscenes = Json::array(), dialogues = Json::array();
        // Cutscenes and conversations start inactive and are listed in index order. Tests detect
        // that one was started by its object becoming active, so Cut_1 is entry 1 of cutSceneList.
        for (int c = 0; c < 4; ++c) {
            children.push_back(object("Cut_" + std::to_string(c), false));
            cutscenes.push_back(path + "/Cut_" + std::to_string(c));
        }
        for (int d = 0; d < 2; ++d) {
            children.push_back(object("Dialogue_" + std::to_string(d), false));
            dialogues.push_back(path + "/Dialogue_" + std::to_string(d));
        }
        level["children"] = children;
        level["components"] = Json::array(
            {Json{{"type", "LevelManager"},
                  {"_currentLevel", name},
                  {"levelStartingPosition", path + "/Start"},
                  {"horseSpawnPosition", path + "/HorseSpawn"},
                  {"currentLevelGun", path + "/Gun"},
                  {"hasStartingCutScene", options.hasStartingCutScene},
                  {"_levelObjectiveToAchieve",
                   Json{{"levelHeading", "Heading " + name},
                        {"levelDetailList", Json::array({"line one", "line two"})},
                        {"enemiesToKill", options.enemiesToKill},
                        {"activeEnemiesInLevel", Json::array({"Enemies/Enemy_A", "Enemies/Enemy_B"})}}},
                  {"cutSceneList", cutscenes},
                  {"dialogueList", dialogues}}});
        levels["children"].push_back(level);
    }
    levels["components"] = Json::array({Json{{"type", "LevelsHandler"},
                                             {"debugMode", options.debugMode},
                                             {"selectLevel", options.selectLevel},
                                             {"levelsList", list}}});

    // Characters start inactive, so an active one proves that the spawn ran.
    auto character = [](const std::string& name) {
        Json o = object(name, false);
        o["tag"] = "Player";
        o["components"] = Json::array({Json{{"type", "ThirdPersonInput"}}});
        return o;
    };
    // The follower starts disabled and the manual input enabled, the opposite of the state
    // SetAIOfHorse leaves behind.
    auto horse = [](const std::string& name) {
        Json o = object(name, false);
        o["components"] = Json::array(
            {Json{{"type", "HorseAIFollower"}, {"enabled", false}}, Json{{"type", "HorseManualInput"}}});
        return o;
    };
    Json players = object("Players");
    players["children"] = Json::array({character("Player_A"), character("Player_B")});
    Json horses = object("Horses");
    horses["children"] = Json::array({horse("Horse_A"), horse("Horse_B")});

    Json enemies = object("Enemies");
    // The enemies themselves are active but their markers are disabled, so a shown marker can only
    // come from the minimap objective.
    auto enemy = [](const std::string& name) {
        Json o = object(name);
        o["components"] = Json::array({Json{{"type", "MiniMapMarker"}, {"enabled", false}}});
        return o;
    };
    enemies["children"] = Json::array({enemy("Enemy_A"), enemy("Enemy_B")});

    Json canvas = object("Canvas");
    Json manager = {{"type", "GamePlayManager"},
                    {"gamePlayersList", Json::array({"Players/Player_A", "Players/Player_B"})},
                    {"gamePlayerHorsesList", Json::array({"Horses/Horse_A", "Horses/Horse_B"})},
                    {"miniMap", "Canvas/MiniMap"},
                    {"compass", "Canvas/Compass"}};
    Json panels = Json::array();
    // Each string serves both as the manager's field name and as the name of the panel object it
    // points to. One new entry here therefore adds the object and the reference together.
    for (const char* field :
         {"pausePanel", "rateUSPanel", "revivePanel", "objectivePanel", "levelFailPanel", "gamePlayUIPanel",
          "levelCompletePanel", "fadeInPanel", "fadeOutPanel", "fadeInOutPanel"}) {
        // Leaves out the object and the manager's reference alike, so the manager sees an
        // unassigned field and not a path that leads nowhere.
        if (std::string(field) == "gamePlayUIPanel" && !options.withUiPanel) continue;
        panels.push_back(object(field, false));
        manager[field] = std::string("Canvas/") + field;
    }
    Json map = object("MiniMap");
    map["components"] = Json::array({Json{{"type", "MiniMap"}}});
    Json compass = object("Compass");
    compass["components"] = Json::array({Json{{"type", "Compass"}}});
    panels.push_back(map);
    panels.push_back(compass);
    canvas["children"] = panels;
    canvas["components"] = Json::array({manager});

    Json camera = object("Camera");
    // The camera starts locked, so a test can see it being released.
    camera["components"] = Json::array({Json{{"type", "ThirdPersonCamera"}, {"lockCamera", true}}});

    Json scene = {{"format", 1},
                  {"objects", Json::array({levels, players, horses, enemies, canvas, camera})}};
    return scene.dump();
}

// A world holding the gameplay scene, loaded at once; the first step runs the start phase.
class GameplayScene : public ::testing::Test {
protected:
    void SetUp() override { registerFlowTypes(); }

    void load(const SceneOptions& options = {}) {
        std::string errors;
        ASSERT_TRUE(world.loadScene(gameplaySceneText(options), &errors)) << errors;
    }
    // May be called again within one test to load another scene; preferences carry over, since
    // they belong to the world. References taken from the previous scene must be fetched anew.
    void loadAndStart(const SceneOptions& options = {}) {
        load(options);
        world.step(0.1f);
    }

    engine::GameObject& find(const std::string& path) {
        engine::GameObject* o = world.scene().find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    // Returns null both when no registry is alive and when the registry has no active level, so
    // tests can assert on it directly.
    VornGameArchitecture::LevelManager* activeLevel() {
        auto registry = VornGameArchitecture::LevelsHandler::levelHanderInstance;
        return registry ? registry->activeLevel.get() : nullptr;
    }
    VornGameArchitecture::GamePlayManager& manager() {
        return *find("Canvas").getComponent<VornGameArchitecture::GamePlayManager>();
    }
    engine::Preferences& prefs() { return world.preferences(); }

    engine::testing::World world;
};

} // namespace flowtest
