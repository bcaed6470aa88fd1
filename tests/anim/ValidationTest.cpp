/*
 * Checks how animation content is validated, from single mistakes up to the real files. A table of
 * broken controller texts is matched against the messages they must produce, then a controller
 * component is driven after its controller failed to load, and last the JSON files in the content
 * folders are loaded through the library. The tests share a fixture that supplies one good clip
 * and one registered behaviour type, so that a broken text fails only for the mistake it is meant
 * to show.
 */
#include "AnimFixture.h"

#include "platform/anim/StateBehaviour.h"

#include <filesystem>

namespace {

// Gives the table a behaviour with a typed field to get wrong: "on" is a bool, so the row that
// sets it to 3 must report "expected bool, got int".
class Flag : public anim::StateBehaviour {
public:
    bool on = false;
    static void describe(engine::TypeBuilder<Flag>& t) { t.field("on", &Flag::on); }
};

} // namespace

class ValidationTest : public AnimTest {
protected:
    // GoogleTest builds a new fixture for each test, so the registration under "TestFlag" repeats
    // when the tests run in one process. Rows that name the clip "Idle" or the type "TestFlag"
    // rely on this setup; without it they would report a missing clip or type instead.
    ValidationTest() {
        holdClip("Idle", "Body", {0, 0, 0});
        anim::StateBehaviours::add<Flag>("TestFlag");
    }
};

TEST_F(ValidationTest, ControllerProblemsNameTheFileStateAndField) {
    struct Case {
        const char* json;
        // A part of the message, not the whole: some rows leave out the leading file and layer,
        // and the "Nope" row stops before the reason the clip failed to load.
        const char* expected;
    } cases[] = {
        {R"({ "layers": [] })", "animators/Broken.json: format: must be 1"},
        {R"({ "format": 1, "layers": [] })",
         "animators/Broken.json: layers: a controller needs at least one layer"},
        {R"({ "format": 1, "layerz": [] })", "animators/Broken.json: layerz: unknown field"},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "Nope" } ] } ] })",
         "animators/Broken.json: layer Base: state A: clip: clip \"Nope\": "},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "Idle",
            "transitions": [ { "to": "Runn", "exitTime": 1 } ] } ] } ] })",
         "animators/Broken.json: layer Base: state A: transitions[0]: to: no state \"Runn\" in layer "
         "\"Base\""},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "Idle",
            "transitions": [ { "to": "A" } ] } ] } ] })",
         "state A: transitions[0]: a transition needs an exit time or at least one condition"},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "Idle",
            "transitions": [ { "to": "A", "conditions": [ { "parameter": "Speed", "mode": "greater", "threshold": 1 } ] } ] } ] } ] })",
         "state A: transitions[0]: conditions[0]: parameter: no parameter \"Speed\""},
        {R"({ "format": 1, "parameters": [ { "name": "On", "type": "bool" } ], "layers": [ { "name": "Base", "states": [ { "name": "A",
            "transitions": [ { "to": "A", "conditions": [ { "parameter": "On", "mode": "greater", "threshold": 1 } ] } ] } ] } ] })",
         "conditions[0]: mode: does not apply to bool parameter \"On\""},
        {R"({ "format": 1, "parameters": [ { "name": "S", "type": "float" } ], "layers": [ { "name": "Base", "states": [ { "name": "A",
            "transitions": [ { "to": "A", "conditions": [ { "parameter": "S", "mode": "greater" } ] } ] } ] } ] })",
         "conditions[0]: threshold: a greater condition needs a threshold"},
        {R"({ "format": 1, "parameters": [ { "name": "S", "type": "vector" } ], "layers": [ { "name": "Base", "states": [ { "name": "A" } ] } ] })",
         "parameters[0]: type: expected \"float\", \"int\", \"bool\" or \"trigger\""},
        {R"({ "format": 1, "layers": [ { "name": "Base", "defaultState": "Z", "states": [ { "name": "A" } ] } ] })",
         "layer Base: defaultState: no state \"Z\""},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A" }, { "name": "A" } ] } ] })",
         "layer Base: states[1]: two states of layer \"Base\" are named \"A\""},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "spead": 2 } ] } ] })",
         "layer Base: state A: spead: unknown field"},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "speed": "fast" } ] } ] })",
         "layer Base: state A: speed: expected a number, got string"},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A",
            "behaviours": [ { "type": "NoSuchBehaviour" } ] } ] } ] })",
         "state A: behaviours[0]: type: no state behaviour type \"NoSuchBehaviour\""},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A",
            "behaviours": [ { "type": "TestFlag", "on": 3 } ] } ] } ] })",
         "state A: behaviours[0].on: expected bool, got int"},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A" } ] },
            { "name": "Top", "weight": 2, "states": [ { "name": "A" } ] } ] })",
         "layer Top: weight: a layer weight lies in 0..1"},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "blend": { "parameter": "Nope",
            "motions": [ { "clip": "Idle", "threshold": 0 } ] } } ] } ] })",
         "state A: blend: parameter: no parameter \"Nope\""},
        {R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A",
            "anyState": [] } ] } ] })",
         "state A: anyState: unknown field"},
    };
    // A row that doesn't match lets the loop go on, so one run shows all the mismatches, each with
    // the full text it got.
    for (const Case& c : cases) {
        std::string errors = controllerErrors(c.json);
        EXPECT_NE(errors.find(c.expected), std::string::npos)
            << "expected: " << c.expected << "\ngot: " << errors;
    }
}

TEST_F(ValidationTest, ABadClipOrControllerFileIsReportedOnceAndNeverCrashes) {
    auto& a = model->addComponent<anim::AnimationController>();
    EXPECT_FALSE(a.setController("DoesNotExist"));
    // The repeat must fail like the first call but add no second log entry, so a caller that
    // retries doesn't flood the log.
    EXPECT_FALSE(a.setController("DoesNotExist"));
    EXPECT_EQ(w.log().count("Animation controller \"DoesNotExist\""), 1);
    // A name that climbs out of the controllers' folder with ".." must be refused as well.
    EXPECT_FALSE(a.setController("../scenes/GamePlayScene"));
    // No controller was ever set, so the trigger, the play call and the step have nothing to act
    // on and must simply return.
    a.setTrigger("Anything");
    a.play("Anything");
    w.step(0.1f);
    EXPECT_EQ(a.layerCount(), 0);
    // Layer 0 doesn't exist here; asking for it must give an invalid state info rather than read
    // past an empty list.
    EXPECT_FALSE(a.currentStateInfo(0).valid());
}

TEST_F(ValidationTest, EveryClipAndControllerInTheContentFolderLoads) {
    namespace fs = std::filesystem;
    const fs::path content = w.engine().assets().contentDir();
    int count = 0;
    for (const char* folder : {"animations", "animators"}) {
        // A missing folder is skipped, since the directory iterator would throw on it; the count
        // at the end still fails the test if nothing was found at all.
        if (!fs::is_directory(content / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".json") continue;
            // Turns a path into a library name: "animators/npc/Guard.json" becomes "npc/Guard",
            // with forward slashes on each platform.
            std::string name =
                fs::relative(entry.path(), content / folder).replace_extension().generic_string();
            std::string error;
            // The folder is a C string, so it is wrapped in std::string to compare the text and
            // not the pointers.
            const bool ok = std::string(folder) == "animations"
                                ? library().clip(name, error) != nullptr
                                : library().controller(name, error) != nullptr;
            // Being an EXPECT, it goes on to the next file after a failure, so one run lists each
            // file that doesn't load.
            EXPECT_TRUE(ok) << error;
            ++count;
        }
    }
    // Without this the test would pass on an empty or wrongly located content folder, having
    // checked nothing.
    EXPECT_GT(count, 0);
}
