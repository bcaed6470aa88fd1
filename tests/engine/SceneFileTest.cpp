/*
 * Loads scenes written as JSON text and checks both what they build and how bad ones are refused.
 * The fixture registers the test components and writes a content directory holding one template; a
 * test adds its own files, builds a world on that directory and loads a scene either straight from
 * text or by name through the SceneManager. Good scenes are checked through the loaded components,
 * bad ones through the error text or the log, often with a check that the objects already in the
 * world are still there.
 */
#include "Recorder.h"

#include "platform/engine/SceneEvent.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using enginetest::journal;
using enginetest::Recorder;

namespace {

// Scenes use the names passed to registerEnum in SetUp, so a new value needs an entry there before
// a scene can name it. "Angry" loads, while "Sleepy" is refused as not being a value of Mood.
enum class Mood { Calm, Angry };

// Element type of Sheriff's route. The keys of a JSON element in that list are matched against the
// names given in describe.
struct Waypoint {
    std::string label;
    Vector3 at{0, 0, 0};
    static void describe(TypeBuilder<Waypoint>& t) {
        t.field("label", &Waypoint::label).field("at", &Waypoint::at);
    }
};

// Gathers plain values, an enum, a colour, a rotation, references, lists and an event in one
// component, so that a single scene can exercise them together.
class Sheriff : public Behaviour {
public:
    // The default differs from the 12 in goodScene and the 2 in the Outlaw template, so a loaded
    // value can be told from one left alone.
    int bullets = 6;
    float delay = 0;
    bool brave = false;
    std::string motto;
    Mood mood = Mood::Calm;
    Color badge;
    Quaternion facing{1, 0, 0, 0};
    Ref<GameObject> horse;
    Ref<Transform> spawn;
    Ref<Recorder> deputy;
    std::vector<Ref<GameObject>> posse;
    std::vector<Waypoint> route;
    SceneEvent onArrest;
    Ref<GameObject> wanted; // a template
    // Keeps the count as it was when awake ran. If the loader filled the fields in later, this
    // would hold the default 6 and not the 12 from the scene.
    void awake() override { bulletsAtAwake = bullets; }
    // Stays -1 until awake has run. It is left out of describe, so a scene cannot set it.
    int bulletsAtAwake = -1;
    // The strings are the keys a scene uses. A key not listed here is an error and is not skipped:
    // "bulets" gives "Sheriff.bulets: unknown field". A new member must be added here before a
    // scene can set it.
    static void describe(TypeBuilder<Sheriff>& t) {
        t.field("bullets", &Sheriff::bullets)
            .field("delay", &Sheriff::delay)
            .field("brave", &Sheriff::brave)
            .field("motto", &Sheriff::motto)
            .field("mood", &Sheriff::mood)
            .field("badge", &Sheriff::badge)
            .field("facing", &Sheriff::facing)
            .field("horse", &Sheriff::horse)
            .field("spawn", &Sheriff::spawn)
            .field("deputy", &Sheriff::deputy)
            .field("posse", &Sheriff::posse)
            .field("route", &Sheriff::route)
            .field("onArrest", &Sheriff::onArrest)
            .field("wanted", &Sheriff::wanted);
    }
};

struct SceneFiles : ::testing::Test {
    engine::testing::TempDir content;
    // Points a world at the temporary directory, so that names such as "Outlaw" and "First" lead
    // to the files the test wrote.
    engine::testing::WorldOptions options() {
        engine::testing::WorldOptions o;
        o.contentDir = content.path();
        return o;
    }
    // Component and enum names must be registered before a scene is loaded, or the loader reports
    // an unknown type. This runs before each test, so the same names are registered again when
    // tests share a process.
    void SetUp() override {
        enginetest::registerRecorders();
        registerType<Sheriff>("Sheriff");
        registerEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        // Both folders must exist before write() is used on them, because opening an ofstream
        // creates the file but not its directories.
        std::filesystem::create_directories(content.path() / "templates");
        std::filesystem::create_directories(content.path() / "scenes");
        // "./Horse" is relative to the object holding the component, so an instance refers to its
        // own child whatever the instance is called.
        write("templates/Outlaw.json", R"({ "format": 1, "object": { "name": "Outlaw", "tag": "Enemy",
            "components": [ { "type": "Sheriff", "bullets": 2, "horse": "./Horse" } ],
            "children": [ { "name": "Horse", "components": [ { "type": "Recorder", "label": "horse" } ] } ] } })");
        // The journal outlives a single test. An entry left by an earlier one, such as "jail.Count
        // 7", could satisfy a later search.
        journal().clear();
    }
    // The stream is a temporary that is destroyed at the end of the statement, so the text is
    // flushed and the file closed before the next line can load it. A file of the same name is
    // replaced.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(content.path() / relative) << text;
    }
};

// Names objects in three ways: "@town" goes by "id", "Town/Jail" by the path of names from the
// root, and "template:Outlaw" leads to a template. Kid is an instance of that template; its first
// override has no "path" and so applies to the instance itself, the second reaches the child at
// "Horse".
const char* goodScene = R"({ "format": 1, "objects": [
  { "name": "Town", "id": "town", "children": [
      { "name": "Jail", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": [ { "type": "Recorder", "label": "jail" } ] } ] },
  { "name": "Sheriff", "tag": "Player", "layer": "UI", "active": true,
    "components": [ { "type": "Sheriff", "bullets": 12, "delay": 2, "brave": true, "motto": "Hold",
        "mood": "Angry", "badge": "#ff8000", "facing": [0, 180, 0], "horse": "@town", "spawn": "Town/Jail",
        "deputy": "Town/Jail", "posse": ["Town", "Town/Jail", null], "route": [ { "label": "ford", "at": [5, 0, 5] } ],
        "onArrest": [ { "target": "Town/Jail", "component": "Recorder", "method": "Count", "arg": 7 },
                      { "target": "Town/Jail", "component": "Recorder", "method": "Scale", "arg": 2 },
                      { "target": "Town", "method": "SetActive", "arg": false } ],
        "wanted": "template:Outlaw" } ] },
  { "template": "Outlaw", "name": "Kid", "position": [9, 0, 0],
    "overrides": [ { "component": "Sheriff", "field": "motto", "value": "Run" },
                   { "path": "Horse", "component": "Recorder", "field": "label", "value": "pony" } ] } ] })";

TEST_F(SceneFiles, AValidSceneLoadsEveryKindOfField) {
    engine::testing::World world(options());
    std::string errors;
    ASSERT_TRUE(world.loadScene(goodScene, &errors)) << errors;
    GameObject* sheriffObject = world.scene().find("Sheriff");
    ASSERT_NE(sheriffObject, nullptr);
    auto* s = sheriffObject->getComponent<Sheriff>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bulletsAtAwake, 12) << "fields are read before awake";
    EXPECT_TRUE(s->brave);
    EXPECT_EQ(s->motto, "Hold");
    EXPECT_EQ(s->mood, Mood::Angry);
    // The green part of "#ff8000" is hex 80, which is 128, so the channel is 128/255 or about
    // 0.502.
    EXPECT_NEAR(s->badge.g, 128 / 255.0f, 1e-4);
    EXPECT_EQ(s->horse.get(), world.scene().find("Town"));
    // spawn and deputy hold the same text, "Town/Jail". The type of the Ref decides what it
    // yields: the object's Transform here, its Recorder on the next line.
    EXPECT_EQ(s->spawn.get(), &world.scene().find("Town/Jail")->transform());
    EXPECT_EQ(s->deputy.get(), world.scene().find("Town/Jail")->getComponent<Recorder>());
    // A null entry keeps its place in the list: three entries give three elements, the last one an
    // empty reference.
    ASSERT_EQ(s->posse.size(), 3u);
    EXPECT_TRUE(s->posse[1]);
    EXPECT_FALSE(s->posse[2]);
    ASSERT_EQ(s->route.size(), 1u);
    EXPECT_EQ(s->route[0].at.x, 5);
    EXPECT_EQ(sheriffObject->tag(), "Player");
    // The scene gives the layer by name and the object holds its number; "UI" is 5.
    EXPECT_EQ(sheriffObject->layer(), 5);
    // Town sets no position, so Jail's height in the world equals its own y of 2.
    EXPECT_NEAR(world.scene().find("Town/Jail")->transform().position().y, 2, 1e-5);

    // Runs the three listeners from the scene. The first two reach Jail's Recorder; the third
    // names no component, so SetActive is called on the object itself.
    s->onArrest.invoke();
    EXPECT_NE(std::find(journal().begin(), journal().end(), "jail.Count 7"), journal().end());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "jail.Scale 20"), journal().end());
    // find still returns Town after it was switched off, so the lookup covers inactive objects
    // too.
    EXPECT_FALSE(world.scene().find("Town")->activeSelf());

    // The template instance: its own internal reference, the instance's overrides.
    GameObject* kid = world.scene().find("Kid");
    ASSERT_NE(kid, nullptr);
    // The instance gives no tag of its own, so "Enemy" comes from the template.
    EXPECT_EQ(kid->tag(), "Enemy");
    EXPECT_EQ(kid->getComponent<Sheriff>()->motto, "Run");
    // The inner reference was resolved within this instance, not to the horse of the stored
    // template.
    EXPECT_EQ(kid->getComponent<Sheriff>()->horse.get(), world.scene().find("Kid/Horse"));
    EXPECT_EQ(world.scene().find("Kid/Horse")->getComponent<Recorder>()->label, "pony");

    // A template reference gives a stored object that instantiate copies, inner references and all.
    ASSERT_TRUE(s->wanted);
    // The stored object is kept inactive, and the copy made from it below is active.
    EXPECT_FALSE(s->wanted->activeInHierarchy());
    GameObject& copy = instantiate(*s->wanted, {1, 0, 1}, math::euler(0, 45, 0));
    EXPECT_TRUE(copy.activeInHierarchy());
    // A value of 2 shows that awake ran on the copy, and only after its fields were filled; -1
    // would mean it had not run.
    EXPECT_EQ(copy.getComponent<Sheriff>()->bulletsAtAwake, 2);
    // The reference must move to the copy's own child. Copied as it stood, it would still lead to
    // the horse of the stored object.
    EXPECT_EQ(copy.getComponent<Sheriff>()->horse.get(), &copy.transform().find("Horse")->gameObject());
    EXPECT_NEAR(copy.transform().position().x, 1, 1e-5);
}

struct BadCase {
    // Becomes the end of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores, without spaces.
    const char* name;
    // A std::string and not a literal pointer, because the deepArrays case joins its text from
    // repeated brackets at run time.
    std::string scene;
    // A piece of the message, searched for anywhere in the error text, so a case may leave out the
    // leading "bad: A:".
    const char* expected;
};

// Deriving from SceneFiles supplies the registered types and the Outlaw template. Without that
// template the override cases would fail on a missing template before their own mistake counted.
class BadScenes : public SceneFiles, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadScenes, AreRefusedWithThePlaceNamedAndNothingCreated) {
    engine::testing::World world(options());
    world.create("Existing");
    std::string errors;
    // The last argument is the name put in front of messages, as in "bad: A/B: Sheriff.bulets:
    // unknown field".
    EXPECT_FALSE(world.loadScene(GetParam().scene, &errors, "bad"));
    EXPECT_NE(errors.find(GetParam().expected), std::string::npos) << errors;
    EXPECT_NE(world.scene().find("Existing"), nullptr) << "the old scene stays";
}

// The large numbers are chosen by type. 4294967297 is 2^32 + 1, which cut to 32 bits would be 1: a
// plausible bullet count, and a "format" that would pass as valid. 1e300 fits a double but not a
// float, whose largest value is about 3.4e38, while 1e400 does not even fit a double and is
// stopped by the JSON reader.
INSTANTIATE_TEST_SUITE_P(
    Validation, BadScenes,
    ::testing::Values(
        BadCase{"malformed", R"({ "format": 1, "objects": [ )", "bad: not valid JSON at byte"},
        BadCase{"format", R"({ "format": 7, "objects": [] })", "\"format\" must be 1"},
        BadCase{"unknownType",
                R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
                "bad: A: unknown component type \"Nope\""},
        BadCase{
            "unknownField",
            R"({ "format": 1, "objects": [ { "name": "A", "children": [ { "name": "B", "components": [ { "type": "Sheriff", "bulets": 1 } ] } ] } ] })",
            "bad: A/B: Sheriff.bulets: unknown field"},
        BadCase{
            "wrongType",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Sheriff", "bullets": "six" } ] } ] })",
            "A: Sheriff.bullets: expected int, got string"},
        BadCase{
            "badEnum",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Sheriff", "mood": "Sleepy" } ] } ] })",
            "\"Sleepy\" is not a value of Mood"},
        BadCase{
            "danglingReference",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Sheriff", "horse": "Stable/Horse" } ] } ] })",
            "A: Sheriff.horse: no object at \"Stable/Horse\""},
        BadCase{
            "componentMissing",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Sheriff", "deputy": "A" } ] } ] })",
            "\"A\" has no Recorder component"},
        BadCase{
            "eventMethod",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Recorder" }, { "type": "Sheriff", "onArrest": [ { "target": "A", "component": "Recorder", "method": "Shoot" } ] } ] } ] })",
            "Sheriff.onArrest[0]: Recorder has no scene-callable method \"Shoot\""},
        BadCase{
            "eventSignature",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Recorder" }, { "type": "Sheriff", "onArrest": [ { "target": "A", "component": "Recorder", "method": "Count", "arg": "x" } ] } ] } ] })",
            "Recorder.Count takes a int, the listener gives a string"},
        BadCase{"unknownKey", R"({ "format": 1, "objects": [ { "name": "A", "colour": 3 } ] })",
                "A: unknown key \"colour\""},
        BadCase{"missingTemplate", R"({ "format": 1, "objects": [ { "template": "Ghost", "name": "G" } ] })",
                "template \"Ghost\""},
        BadCase{"duplicateId",
                R"({ "format": 1, "objects": [ { "name": "A", "id": "x" }, { "name": "B", "id": "x" } ] })",
                "the id \"x\" is used twice"},
        // Fields of the wrong type are reported, whichever step reads them first.
        BadCase{"numberTooLarge",
                R"({ "format": 1, "objects": [ { "name": "A", "position": [1e400, 0, 0] } ] })",
                "bad: number overflow"},
        BadCase{"nameNotAString",
                R"({ "format": 1, "objects": [ { "name": 5, "children": [ { "name": [] } ] } ] })",
                "every object needs a \"name\" string"},
        BadCase{"templateWithNameNotAString",
                R"({ "format": 1, "objects": [ { "template": "Outlaw", "name": {} } ] })",
                "every object needs a \"name\" string"},
        BadCase{
            "overridePathNotAString",
            R"({ "format": 1, "objects": [ { "template": "Outlaw", "name": "K", "overrides": [ { "path": 3, "field": "tag", "value": "x" } ] } ] })",
            "K: override: \"path\" and \"component\" must be strings"},
        BadCase{
            "overrideComponentNotAString",
            R"({ "format": 1, "objects": [ { "template": "Outlaw", "name": "K", "overrides": [ { "component": ["Sheriff"], "field": "motto", "value": "x" } ] } ] })",
            "K: override: \"path\" and \"component\" must be strings"},
        BadCase{
            "intOutOfRange",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Sheriff", "bullets": 4294967297 } ] } ] })",
            "A: Sheriff.bullets: the number 4294967297 is out of range"},
        BadCase{
            "floatOutOfRange",
            R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Sheriff", "delay": 1e300 } ] } ] })",
            "A: Sheriff.delay: the number 1e+300 is out of range"},
        BadCase{"formatTooLargeToWrap", R"({ "format": 4294967297, "objects": [] })", "\"format\" must be 1"},
        BadCase{"deepArrays",
                R"({ "format": 1, "objects": [ { "name": "A", "position": )" + std::string(300, '[') +
                    std::string(300, ']') + " } ] }",
                "nest deeper than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFiles, ATemplateOfTheWrongShapeIsRefusedNotThrown) {
    // Wrong at several levels: "components" is a number, one child is no object, another has a
    // number for a name, and Leg lists a number as a component.
    write("templates/Odd.json", R"({ "format": 1, "object": { "name": "Odd", "components": 5,
        "children": [ 3, { "name": 4 }, { "name": "Leg", "components": [ 7 ] } ] } })");
    write("templates/Unformatted.json", R"({ "format": "one", "object": { "name": "U" } })");
    engine::testing::World world(options());
    world.create("Existing");
    std::string errors;
    // The instance adds a component and a child and applies overrides, so the loader has to work
    // its way into the malformed parts of Odd.
    EXPECT_FALSE(world.loadScene(R"({ "format": 1, "objects": [
        { "template": "Odd", "name": "O", "components": [ { "type": "Recorder" } ], "children": [ { "name": "C" } ],
          "overrides": [ { "path": "Leg", "component": "Recorder", "field": "label", "value": "x" },
                         { "path": "Nowhere/Deeper", "field": "tag", "value": "x" } ] },
        { "template": "Unformatted", "name": "U" } ] })",
                                 &errors, "bad"));
    EXPECT_NE(errors.find("O: the template's \"components\" is not a list to add to"), std::string::npos)
        << errors;
    // Both messages come from one load, so a mistake in the first object does not keep the second
    // from being reported.
    EXPECT_NE(errors.find("templates/Unformatted.json: expected { \"format\": 1"), std::string::npos)
        << errors;
    EXPECT_NE(world.scene().find("Existing"), nullptr);
}

TEST_F(SceneFiles, ABadSceneLoadedDuringPlayIsRefusedAndTheRunningSceneStays) {
    write("build.json", R"({ "scenes": ["First", "Broken"] })");
    write("scenes/First.json", R"({ "format": 1, "objects": [ { "name": "One" } ] })");
    write("scenes/Broken.json",
          R"({ "format": 1, "objects": [ { "name": "Two", "children": [ { "name": 2 } ] },
        { "template": "Outlaw", "name": "K", "overrides": [ { "path": 1, "field": "tag", "value": "x" } ] } ] })");
    engine::testing::World world(options());
    SceneManager& scenes = world.engine().scenes();
    std::string error;
    ASSERT_TRUE(scenes.loadBuildList(content.path() / "build.json", error)) << error;
    scenes.loadScene("First");
    world.step();
    ASSERT_NE(world.scene().find("One"), nullptr);
    scenes.loadScene("Broken");
    // loadScene only asks for the change; the step carries it out, and here refuses it.
    world.step();
    EXPECT_NE(world.scene().find("One"), nullptr);
    EXPECT_TRUE(world.log().contains("scene 'Broken' was not loaded"));
    EXPECT_TRUE(world.log().contains("every object needs a \"name\" string"));
    auto op = scenes.loadSceneAsync("Broken");
    // The limit of five steps turns an operation that never finishes into a failed check and not a
    // hang.
    for (int i = 0; i < 5 && !op->isDone(); ++i)
        world.step();
    // A refused scene still completes its operation, so code waiting on isDone is not left
    // waiting.
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(world.scene().find("One"), nullptr);
}

TEST_F(SceneFiles, NestingBeyondTheLimitIsRefused) {
    std::string scene = R"({ "format": 1, "objects": [ )";
    // Opens more levels than the limit allows. The second loop must close exactly as many, or the
    // text would fail as malformed JSON and the depth check would not be what refused it.
    for (int i = 0; i < SceneLoader::maximumDepth + 2; ++i)
        scene += R"({ "name": "n", "children": [ )";
    for (int i = 0; i < SceneLoader::maximumDepth + 2; ++i)
        scene += "] }";
    scene += "] }";
    engine::testing::World world(options());
    std::string errors;
    EXPECT_FALSE(world.loadScene(scene, &errors));
    EXPECT_NE(errors.find("nest deeper than"), std::string::npos) << errors;
}

// null is an accepted way to leave a reference empty, unlike a path that leads nowhere, which the
// danglingReference case shows to be an error.
TEST_F(SceneFiles, AnEmptyReferenceLoads) {
    engine::testing::World world(options());
    std::string errors;
    EXPECT_TRUE(world.loadScene(
        R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Sheriff", "horse": null } ] } ] })",
        &errors))
        << errors;
    EXPECT_FALSE(world.scene().find("A")->getComponent<Sheriff>()->horse);
}

TEST_F(SceneFiles, SceneManagerLoadsByNameOrIndexNextFrameAndAsynchronously) {
    // Written before the world is built. No line of this test loads the list, yet index 0 below
    // finds First, so the world takes it from its content directory.
    write("build.json", R"({ "scenes": ["First", "Second"] })");
    write("scenes/First.json", R"({ "format": 1, "objects": [ { "name": "One" } ] })");
    write("scenes/Second.json", R"({ "format": 1, "objects": [ { "name": "Two" } ] })");
    engine::testing::World world(options());
    SceneManager& scenes = world.engine().scenes();
    scenes.loadScene(0);
    EXPECT_EQ(world.scene().find("One"), nullptr) << "takes effect next frame";
    world.step();
    EXPECT_NE(world.scene().find("One"), nullptr);
    EXPECT_EQ(scenes.activeSceneBuildIndex(), 0);

    auto op = scenes.loadSceneAsync("Second");
    std::vector<float> progress;
    for (int i = 0; i < 10 && !op->isDone(); ++i) {
        world.step();
        // Read after the step, so the value that ends the loop is recorded too and the last entry
        // can be compared with 1.
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(op->isDone());
    // Sorted values mean that progress never went backwards from one step to the next.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.size(), 2u) << "progress is seen between 0 and 1";
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_NE(world.scene().find("Two"), nullptr);
    EXPECT_EQ(scenes.activeSceneBuildIndex(), 1);

    // Neither a name outside the list nor index 5 in a list of two replaces the scene. Both
    // requests are made before a single step, and each logs its own error, which gives the count
    // of 2.
    scenes.loadScene("Nowhere");
    scenes.loadScene(5);
    world.step();
    EXPECT_EQ(world.log().count(LogLevel::Error), 2);
    EXPECT_NE(world.scene().find("Two"), nullptr);
}

TEST_F(SceneFiles, AnInvalidSceneFileKeepsTheCurrentScene) {
    write("build.json", R"({ "scenes": ["Broken"] })");
    write("scenes/Broken.json",
          R"({ "format": 1, "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })");
    engine::testing::World world(options());
    world.create("Stays");
    world.engine().scenes().loadScene("Broken");
    world.step();
    EXPECT_NE(world.scene().find("Stays"), nullptr);
    // A scene loaded by name has its file path in front of the message, where a scene given as
    // text has the name passed to loadScene.
    EXPECT_TRUE(world.log().contains("scenes/Broken.json: A: unknown component type \"Nope\""));
}

} // namespace
