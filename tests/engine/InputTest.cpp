/*
 * Checks the per-frame input state and the JSON timeline that can drive it. Setters may run
 * between frames or from an InputSource, and beginFrame turns what changed into the down and up
 * edges that hold for that one frame; the tests therefore set, begin a frame, then read. The
 * pressable table runs the same edge tests over buttons, keys and mouse buttons. The timeline
 * tests cover when events are applied, and that a bad text or file gives null and an error
 * message.
 */
#include "platform/engine/Input.h"
#include "platform/engine/InputTimeline.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using engine::Input;
using engine::InputTimeline;

namespace {

// One kind of pressable input, so buttons, keys and mouse buttons share the edge tests.
struct Pressable {
    const char* what;
    std::function<void(Input&, bool)> set;
    // held is the state during the frame, while down and up tell of a change and can both be true
    // in one frame.
    std::function<bool(const Input&)> held, down, up;
};

std::vector<Pressable> pressables() {
    return {
        {"button", [](Input& i, bool h) { i.setButton("Fire1", h); },
         [](const Input& i) { return i.getButton("Fire1"); },
         [](const Input& i) { return i.getButtonDown("Fire1"); },
         [](const Input& i) { return i.getButtonUp("Fire1"); }},
        {"key", [](Input& i, bool h) { i.setKey("Escape", h); },
         [](const Input& i) { return i.getKey("Escape"); },
         [](const Input& i) { return i.getKeyDown("Escape"); },
         [](const Input& i) { return i.getKeyUp("Escape"); }},
        {"mouse", [](Input& i, bool h) { i.setMouseButton(0, h); },
         [](const Input& i) { return i.getMouseButton(0); },
         [](const Input& i) { return i.getMouseButtonDown(0); },
         [](const Input& i) { return i.getMouseButtonUp(0); }},
    };
}

// What a test reads in one frame: held, down, up.
struct Read {
    bool held, down, up;
    bool operator==(const Read&) const = default;
};
// Lets a failed EXPECT_EQ print the three flags by name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Read& r) {
    return out << "{held " << r.held << ", down " << r.down << ", up " << r.up << "}";
}
Read read(const Pressable& p, const Input& input) {
    return {p.held(input), p.down(input), p.up(input)};
}

// onFeed must be set before the first frame, since calling an empty std::function throws.
struct CallbackSource : engine::InputSource {
    std::function<void(Input&, double)> onFeed;
    void feed(Input& input, double realTime) override { onFeed(input, realTime); }
};

// EXPECT_TRUE doesn't stop the test, so a text that fails to parse is reported with its error and
// null is returned.
std::unique_ptr<InputTimeline> parse(const std::string& text) {
    std::string error;
    auto timeline = InputTimeline::parse(text, error);
    EXPECT_TRUE(timeline) << error;
    return timeline;
}

} // namespace

TEST(InputTest, EdgesLastOneFrame) {
    for (const auto& p : pressables()) {
        SCOPED_TRACE(p.what);
        Input input;
        p.set(input, true); // set between frames, as a test or the window does
        input.beginFrame(0.1);
        EXPECT_EQ(read(p, input), (Read{true, true, false}));
        EXPECT_TRUE(input.anyKeyDown());
        input.beginFrame(0.2);
        EXPECT_EQ(read(p, input), (Read{true, false, false}));
        EXPECT_FALSE(input.anyKeyDown());
        p.set(input, false);
        input.beginFrame(0.3);
        EXPECT_EQ(read(p, input), (Read{false, false, true}));
        input.beginFrame(0.4);
        EXPECT_EQ(read(p, input), (Read{false, false, false}));
    }
}

TEST(InputTest, ATapWithinOneFrameIsNotLost) {
    for (const auto& p : pressables()) {
        SCOPED_TRACE(p.what);
        Input input;
        p.set(input, true);
        p.set(input, false);
        input.beginFrame(0.1);
        // The final state is released, yet both edges are reported; comparing only the states at
        // two frame starts would see nothing.
        EXPECT_EQ(read(p, input), (Read{false, true, true}));
    }
}

TEST(InputTest, ASourceRewritingItsStateEachFrameMakesNoEdges) {
    for (const auto& p : pressables()) {
        SCOPED_TRACE(p.what);
        Input input;
        auto source = std::make_unique<CallbackSource>();
        // p is captured by reference, which holds because input, and the source it owns, end with
        // this pass of the loop.
        source->onFeed = [&](Input& in, double) {
            p.set(in, false); // cleared, then set again from the device state
            p.set(in, true);
        };
        input.setSource(std::move(source));
        input.beginFrame(0.1);
        EXPECT_EQ(read(p, input), (Read{true, true, false}));
        // The input was already held when these frames began, so the release and press written by
        // the feed cancel out. In the tap test the state also ends where it started, but there the
        // press came first and both edges must show.
        for (double t : {0.2, 0.3}) {
            input.beginFrame(t);
            EXPECT_EQ(read(p, input), (Read{true, false, false}));
        }
    }
}

TEST(InputTest, SourceFeedsAtTheStartOfTheFrameWithRealTime) {
    Input input;
    auto source = std::make_unique<CallbackSource>();
    std::vector<double> fedAt;
    source->onFeed = [&](Input& in, double t) {
        fedAt.push_back(t);
        in.setButton("Jump", t >= 1.0);
        in.setAxis("Horizontal", static_cast<float>(t));
    };
    input.setSource(std::move(source));
    input.beginFrame(0.5);
    EXPECT_FALSE(input.getButtonDown("Jump"));
    input.beginFrame(1.0);
    EXPECT_TRUE(input.getButtonDown("Jump")); // the source's change shows in the same frame
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
    EXPECT_EQ(fedAt, (std::vector<double>{0.5, 1.0}));
}

TEST(InputTest, ReleaseAllReleasesWhatWasHeldAndUnknownInputsReadAsIdle) {
    Input input;
    input.setButton("Aim", true);
    input.setKey("Space", true);
    input.setMouseButton(1, true);
    input.setAxis("Vertical", -1);
    input.setTouches({engine::Touch{}});
    input.beginFrame(0);
    // Called after the frame in which everything became held, so the releases show as up edges in
    // the next one; axes go back to 0 and touches are dropped.
    input.releaseAll();
    input.beginFrame(0.1);
    EXPECT_TRUE(input.getButtonUp("Aim"));
    EXPECT_TRUE(input.getKeyUp("Space"));
    EXPECT_TRUE(input.getMouseButtonUp(1));
    EXPECT_FALSE(input.getButton("Aim"));
    EXPECT_EQ(input.getAxis("Vertical"), 0);
    EXPECT_EQ(input.touchCount(), 0);

    // Indices with no mouse button behind them are ignored, on setting as on reading, and don't
    // count for anyKeyDown.
    input.setMouseButton(7, true);
    input.setMouseButton(-1, true);
    input.beginFrame(0.2);
    EXPECT_FALSE(input.getMouseButton(7));
    EXPECT_FALSE(input.getMouseButtonDown(-1));
    EXPECT_FALSE(input.getButton("NoSuchButton"));
    EXPECT_EQ(input.getAxis("NoSuchAxis"), 0);
    EXPECT_FALSE(input.anyKeyDown());
}

TEST(InputTimelineTest, AppliesEventsOnceInTimeOrder) {
    Input input;
    // Out of order in the file on purpose; the two Fire1 events at 1.5 keep their file order.
    input.setSource(parse(R"({ "events": [
        { "at": 1.5, "button": "Fire1", "held": true },
        { "at": 1.5, "button": "Fire1", "held": false },
        { "at": 1.0, "axis": "Horizontal", "value": 1 },
        { "at": 2.0, "key": "Escape", "held": true },
        { "at": 2.5, "pointer": [640, 360], "mouse": 0, "held": true },
        { "at": 2.8, "pointer": [10, 20] },
        { "at": 3.0, "press": "Canvas/PausePanel/Resume" } ] })"));
    // input owns the timeline now; the cast is right because its source was set from parse just
    // above.
    auto& timeline = static_cast<InputTimeline&>(*input.source());

    input.beginFrame(0.9);
    EXPECT_EQ(input.getAxis("Horizontal"), 0);
    // An event is due when the frame time reaches its own, so 1.0 is included.
    input.beginFrame(1.0);
    EXPECT_EQ(input.getAxis("Horizontal"), 1);
    input.setAxis("Horizontal", 0.25f); // applied once: not re-applied in later frames
    // This frame covers the time after 1.0 up to 1.6, so both events at 1.5 fall in it. Applied
    // press first, they make a tap: both edges and not held. In the other order Fire1 would end up
    // held.
    input.beginFrame(1.6);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.25f);
    EXPECT_TRUE(input.getButtonDown("Fire1"));
    EXPECT_TRUE(input.getButtonUp("Fire1"));
    EXPECT_FALSE(input.getButton("Fire1"));

    // One long frame applies everything that fell due, in order.
    input.beginFrame(3.0);
    EXPECT_TRUE(input.getKeyDown("Escape"));
    EXPECT_TRUE(input.getMouseButtonDown(0));
    // Both pointer events fell due, at 2.5 and 2.8, and the later one wins over [640, 360].
    EXPECT_EQ(input.pointerPosition(), engine::Vector2(10, 20));
    EXPECT_EQ(input.takePressRequests(), (std::vector<std::string>{"Canvas/PausePanel/Resume"}));
    EXPECT_TRUE(timeline.finished());
}

TEST(InputTimelineTest, MalformedTimelinesNameTheEvent) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Indices in messages count from 0, so events[1] is the second event. The two large numbers
    // fail at different points: 1e400 doesn't fit a double and stops the JSON parser, while 1e300
    // does fit one but is far beyond a float's range, about 3.4e38, and is refused as an axis
    // value.
    const Case cases[] = {
        {R"({ "events": [ { "at": 1, )", "not valid JSON at byte"},
        {R"([1, 2])", "\"events\" array"},
        {R"({ "events": {} })", "\"events\" array"},
        {R"({ "events": [ 3 ] })", "events[0]: must be an object"},
        {R"({ "events": [ { "at": 0, "key": "A", "held": true }, { "key": "A", "held": false } ] })",
         "events[1]: needs \"at\""},
        {R"({ "events": [ { "at": -1, "key": "A", "held": true } ] })", "events[0]: \"at\""},
        {R"({ "events": [ { "at": "soon", "key": "A", "held": true } ] })", "events[0]: \"at\""},
        {R"({ "events": [ { "at": 0, "button": "Fire1", "held": 1 } ] })", "\"held\" must be true or false"},
        {R"({ "events": [ { "at": 0, "button": "Fire1", "hold": true } ] })", "unknown field \"hold\""},
        {R"({ "events": [ { "at": 0, "button": "Fire1" } ] })", "needs \"held\""},
        {R"({ "events": [ { "at": 0, "axis": "Vertical" } ] })", "needs \"value\""},
        {R"({ "events": [ { "at": 0, "axis": "Vertical", "value": 1, "held": true } ] })",
         "\"held\" only goes"},
        {R"({ "events": [ { "at": 0, "axis": "Vertical", "key": "A", "value": 1 } ] })", "more than one"},
        {R"({ "events": [ { "at": 0, "mouse": 3, "held": true } ] })", "\"mouse\" must be 0, 1 or 2"},
        {R"({ "events": [ { "at": 0, "key": "", "held": true } ] })", "non-empty"},
        {R"({ "events": [ { "at": 0, "pointer": [1] } ] })", "\"pointer\" must be [x, y]"},
        {R"({ "events": [ { "at": 0 } ] })", "names none of"},
        {R"({ "events": [ { "at": 1e400, "key": "A", "held": true } ] })", "number overflow"},
        {R"({ "events": [ { "at": 0, "axis": "Vertical", "value": 1e300 } ] })",
         "\"value\" must be a number"},
        {R"({ "events": [ [[[[[[[[[[]]]]]]]]]] ] })", "nest deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(InputTimeline::parse(c.text, error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(InputTimelineTest, LoadErrorsNameTheFile) {
    engine::testing::TempDir dir;
    std::string error;
    auto missing = dir.path() / "missing.json";
    EXPECT_EQ(InputTimeline::load(missing, error), nullptr);
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;

    auto bad = dir.path() / "bad.json";
    // The unnamed stream closes at the end of the statement, so the text is on disk before load
    // reads it. The first event is good and the second has a number for its key, hence events[1].
    std::ofstream(bad) << R"({ "events": [ { "at": 0, "key": "A", "held": true }, { "at": 1, "key": 5 } ] })";
    EXPECT_EQ(InputTimeline::load(bad, error), nullptr);
    // load puts the path in front of the message about the event.
    EXPECT_NE(error.find(bad.string() + ": events[1]"), std::string::npos) << error;

    auto good = dir.path() / "good.json";
    std::ofstream(good) << R"({ "events": [ { "at": 0.5, "key": "A", "held": true } ] })";
    auto timeline = InputTimeline::load(good, error);
    ASSERT_TRUE(timeline) << error;
    EXPECT_EQ(timeline->events().size(), 1u);
}
