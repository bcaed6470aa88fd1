/*
 * Checks AnimationClip without a world: sampling curves, wrapping time, collecting events and
 * reading JSON. Clips built in code get their curves and events first and finish() last, before
 * they are sampled or asked for their length. Clips from JSON go through parse(), which gives back
 * either a clip or a list of problems with their places.
 */
#include "AnimFixture.h"

#include <nlohmann/json.hpp>

using anim::AnimationClip;
using anim::Interpolation;

namespace {

// The text has to be well-formed JSON, since nlohmann throws on a syntax error before fromJson()
// sees it. The path serves as the prefix of the error messages.
std::shared_ptr<AnimationClip> parse(const std::string& text, std::vector<std::string>& errors) {
    return AnimationClip::fromJson(nlohmann::json::parse(text), "Test", "animations/Test.json", errors);
}

} // namespace

TEST(Clip, SamplesLinearAndStepKeysAndClampsOutsideThem) {
    AnimationClip clip("C");
    clip.position("A", {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {10, 20, 0}}});
    clip.position("B", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, Interpolation::Step);
    clip.finish();
    struct Case {
        int curve;
        float time;
        engine::Vector3 expected;
    } cases[] = {
        {0, -1, {0, 0, 0}},  {0, 0.25f, {2.5f, 0, 0}}, {0, 1.5f, {10, 10, 0}},
        {0, 9, {10, 20, 0}}, {1, 0.99f, {0, 0, 0}},    {1, 1, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Vector4 v = clip.curves()[static_cast<std::size_t>(c.curve)].sample(c.time);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.curve << " at " << c.time;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.curve << " at " << c.time;
    }
    // No length was given, so it is the time of the last key.
    EXPECT_FLOAT_EQ(clip.length(), 2);
}

TEST(Clip, RotationsBlendTheShortWay) {
    AnimationClip clip("Turn");
    clip.rotation("", {{0, {0, 170, 0}}, {1, {0, 190, 0}}});
    clip.finish();
    // Halfway from 170 to 190 degrees is 180; the long way round would pass through 0 instead.
    engine::Vector4 v = clip.curves()[0].sample(0.5f);
    // The sample stores w last, while the quaternion's constructor takes it first.
    engine::Quaternion q(v.w, v.x, v.y, v.z);
    EXPECT_NEAR(engine::math::angle(q, engine::math::euler(0, 180, 0)), 0, 0.5f);
}

TEST(Clip, WrapsLoopingTimeAndClampsTheRest) {
    AnimationClip looping("L");
    looping.position("A", {{0, {0, 0, 0}}, {2, {1, 0, 0}}}).setLoop(true);
    looping.finish();
    AnimationClip once("O");
    once.position("A", {{0, {0, 0, 0}}, {2, {1, 0, 0}}});
    once.finish();
    // With a length of 2, 5 leaves 1 after two loops and -0.5 counts back from the end to 1.5. The
    // clip that does not loop stops at 2 and at 0.
    EXPECT_FLOAT_EQ(looping.wrap(5), 1);
    EXPECT_FLOAT_EQ(looping.wrap(-0.5f), 1.5f);
    EXPECT_FLOAT_EQ(once.wrap(5), 2);
    EXPECT_FLOAT_EQ(once.wrap(-1), 0);
}

TEST(Clip, EventsFireOncePerPassAndPerLoop) {
    AnimationClip clip("E");
    clip.position("A", {{0, {0, 0, 0}}, {1, {1, 0, 0}}}).setLoop(true);
    clip.event(0, "AtStart").event(0.5f, "Half");
    clip.finish();
    // Joins the names in the order they fire, so one comparison covers both which events fire and
    // their order.
    auto names = [&](float from, float to, bool includeFrom) {
        std::string out;
        clip.forEachEvent(from, to, includeFrom, [&](const anim::ClipEvent& e) { out += e.function + " "; });
        return out;
    };
    EXPECT_EQ(names(0, 0.1f, true), "AtStart ");
    EXPECT_EQ(names(0, 0.1f, false), "");
    // A span leaves out its start and includes its end. Two steps that meet at 0.5 therefore fire
    // "Half" once; includeFrom is for the very first step, which would otherwise miss an event at
    // 0.
    EXPECT_EQ(names(0.4f, 0.5f, false), "Half ");
    EXPECT_EQ(names(0.5f, 0.6f, false), "");
    // Times may run past the length of 1: this span crosses 1, 1.5, 2 and 2.5, while the "Half" at
    // 0.5 lies before it.
    EXPECT_EQ(names(0.9f, 2.6f, false), "AtStart Half AtStart Half ");
}

TEST(Clip, ReadsJsonWithEulerAndQuaternionKeysEventsAndFloatCurves) {
    std::vector<std::string> errors;
    // The rotation curve mixes both key forms: three numbers are Euler angles, four are a
    // quaternion. The length is given and agrees with the last "Lean" key, whose value at time 1
    // is halfway from 0 to 1.
    auto clip = parse(R"({ "format": 1, "loop": true, "length": 2,
        "curves": [ { "path": "Body/ArmL", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 0, 0, 1]]] },
                    { "path": "Body", "property": "scale", "interpolation": "step", "keys": [[0, [1, 1, 1]]] } ],
        "floats": [ { "name": "Lean", "keys": [[0, 0], [2, 1]] } ],
        "events": [ { "time": 1, "function": "Step", "argument": "Left" } ] })",
                      errors);
    ASSERT_TRUE(clip) << errors.front();
    EXPECT_TRUE(clip->loop());
    EXPECT_FLOAT_EQ(clip->length(), 2);
    EXPECT_EQ(clip->curves().size(), 2u);
    EXPECT_EQ(clip->curves()[1].interpolation, Interpolation::Step);
    EXPECT_FLOAT_EQ(clip->floats()[0].sample(1), 0.5f);
    EXPECT_EQ(clip->events()[0].argument.asString(), "Left");
}

TEST(Clip, ReportsEachProblemWithItsPlace) {
    // The misspelt "lenght" is deliberate input: unknown fields are refused, not ignored. Problems
    // inside a list carry their index, as in curves[0]: keys[1].
    struct Case {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({ "curves": [] })", "animations/Test.json: format: must be 1"},
        {R"({ "format": 1, "lenght": 1 })", "animations/Test.json: lenght: unknown field"},
        {R"({ "format": 1, "curves": [ { "path": "A", "property": "colour", "keys": [[0, [0, 0, 0]]] } ] })",
         "curves[0]: property: expected \"position\", \"rotation\" or \"scale\""},
        {R"({ "format": 1, "curves": [ { "path": "A", "property": "position", "keys": [[1, [0, 0, 0]], [0.5, [0, 0, 0]]] } ] })",
         "curves[0]: keys[1]: key times must increase"},
        {R"({ "format": 1, "curves": [ { "path": "A", "property": "position", "keys": [[0, [0, 0]]] } ] })",
         "curves[0]: keys[0]: expected a vector [x, y, z]"},
        {R"({ "format": 1, "curves": [ { "path": "A", "property": "position", "interpolation": "cubic", "keys": [[0, [0, 0, 0]]] } ] })",
         "curves[0]: interpolation: expected \"linear\" or \"step\""},
        {R"({ "format": 1, "length": 1, "events": [ { "time": 2, "function": "Late" } ] })",
         "events: an event at 2.000000 s lies after the clip's end"},
        {R"({ "format": 1, "events": [ { "time": 0 } ] })", "events[0]: function: an event needs the name"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(parse(c.json, errors)) << c.json;
        // One text can have several problems, so they are joined and the expected one may stand
        // anywhere among them.
        std::string all;
        for (auto& e : errors)
            all += e + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}
