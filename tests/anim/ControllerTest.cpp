/*
 * Checks the animation controller from JSON text to the moved parts: conditions, transitions,
 * layers, blends, behaviours, events, root motion and clocks. Most tests add a controller to the
 * library, attach it to the model, make requests or set parameters, step the world, and then read
 * the state info and Body's position. HoldA and HoldB keep Body at x = 0 and x = 10, so x shows
 * directly how much of B is in the mix. Play and fade requests wait for the next step, so the
 * order of request, step and check matters.
 */
#include "AnimFixture.h"

#include "platform/engine/Reflection.h"

namespace {

// Two states that hold Body at x = 0 and x = 10.
const char* const twoStates = R"({ "format": 1,
  "parameters": [ { "name": "Speed", "type": "float" }, { "name": "Count", "type": "int" },
                  { "name": "On", "type": "bool" }, { "name": "Go", "type": "trigger" } ],
  "layers": [ { "name": "Base", "states": [
    { "name": "A", "clip": "HoldA", "tag": "Still",
      "transitions": [ { "to": "B", "duration": 0, "conditions": [ %CONDITION% ] } ] },
    { "name": "B", "clip": "HoldB" } ] } ] })";

// Puts the text in place of the 11-character marker. The marker stands inside a JSON array, so the
// text may also be two conditions with a comma between them.
std::string withCondition(const std::string& condition) {
    std::string s = twoStates;
    s.replace(s.find("%CONDITION%"), 11, condition);
    return s;
}

} // namespace

class ControllerTest : public AnimTest {
protected:
    // Both clips loop and last one second, so in these states the normalised time equals the
    // seconds played. They are in the library before any controller names them.
    ControllerTest() {
        holdClip("HoldA", "Body", {0, 0, 0});
        holdClip("HoldB", "Body", {10, 0, 0});
    }
};

TEST_F(ControllerTest, TransitionConditionsTestTheirParameters) {
    // "greater" is strict: with a threshold of 0.5, 0.6 passes and 0.5 does not. Two conditions on
    // one transition must both hold, so in the last case Speed is high enough but On is still
    // false and A stays. Parameters that are never set start at zero or false, which is why
    // "ifNot" passes untouched.
    struct Case {
        const char* condition;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(anim::AnimationController&);
        bool taken;
    } cases[] = {
        {R"({ "parameter": "Speed", "mode": "greater", "threshold": 0.5 })",
         [](auto& a) { a.setFloat("Speed", 0.6f); }, true},
        {R"({ "parameter": "Speed", "mode": "greater", "threshold": 0.5 })",
         [](auto& a) { a.setFloat("Speed", 0.5f); }, false},
        {R"({ "parameter": "Speed", "mode": "less", "threshold": 0.5 })",
         [](auto& a) { a.setFloat("Speed", 0.4f); }, true},
        {R"({ "parameter": "Count", "mode": "equals", "threshold": 3 })",
         [](auto& a) { a.setInteger("Count", 3); }, true},
        {R"({ "parameter": "Count", "mode": "equals", "threshold": 3 })",
         [](auto& a) { a.setInteger("Count", 2); }, false},
        {R"({ "parameter": "Count", "mode": "notEqual", "threshold": 3 })",
         [](auto& a) { a.setInteger("Count", 2); }, true},
        {R"({ "parameter": "Count", "mode": "greater", "threshold": 1 })",
         [](auto& a) { a.setInteger("Count", 2); }, true},
        {R"({ "parameter": "On", "mode": "if" })", [](auto& a) { a.setBool("On", true); }, true},
        {R"({ "parameter": "On", "mode": "if" })", [](auto&) {}, false},
        {R"({ "parameter": "On", "mode": "ifNot" })", [](auto&) {}, true},
        {R"({ "parameter": "Go", "mode": "if" })", [](auto& a) { a.setTrigger("Go"); }, true},
        {R"({ "parameter": "Go", "mode": "if" })",
         [](auto& a) {
             // The reset comes before any step has looked at the trigger, so no transition gets to
             // see it.
             a.setTrigger("Go");
             a.resetTrigger("Go");
         },
         false},
        {R"({ "parameter": "Speed", "mode": "greater", "threshold": 0 }, { "parameter": "On", "mode": "if" })",
         [](auto& a) { a.setFloat("Speed", 1); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The library knows controllers by name, so every case gets a name of its own.
        std::string name = "Cond" + std::to_string(n++);
        controller(name, withCondition(c.condition));
        engine::GameObject& g = w.create("M" + name);
        // The clips find their part by its path below the animated object, so this object needs a
        // Body child too.
        w.create("Body", &g);
        auto& a = g.addComponent<anim::AnimationController>();
        ASSERT_TRUE(a.setController(name));
        c.set(a);
        w.step(0.1f);
        // With a duration of 0 the transition starts and ends within the one step, so B is already
        // the current state.
        EXPECT_EQ(a.currentStateInfo(0).isName("B"), c.taken) << c.condition;
    }
}

TEST_F(ControllerTest, ATriggerIsConsumedByTheTransitionThatTakesIt) {
    // A and B each leave on the same trigger, and a condition without a "mode" is met by a set
    // trigger. Were the trigger to stay set, the states would swap on every step.
    controller("Trig", R"({ "format": 1, "parameters": [ { "name": "Go", "type": "trigger" } ],
      "layers": [ { "name": "Base", "states": [
        { "name": "A", "clip": "HoldA", "transitions": [ { "to": "B", "duration": 0, "conditions": [ { "parameter": "Go" } ] } ] },
        { "name": "B", "clip": "HoldB", "transitions": [ { "to": "A", "duration": 0, "conditions": [ { "parameter": "Go" } ] } ] } ] } ] })");
    auto& a = animate("Trig");
    a.setTrigger("Go");
    // Reading a trigger does not consume it.
    EXPECT_TRUE(a.getTrigger("Go"));
    w.step(0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("B"));
    EXPECT_FALSE(a.getTrigger("Go"));
    // Three steps, an odd number, so that swapping on every step would end in A and be noticed.
    w.steps(3, 0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("B")) << "one trigger, one transition";
    EXPECT_FLOAT_EQ(bodyX(), 10);
}

TEST_F(ControllerTest, ExitTimeTransitionsWaitForTheirPointInTheState) {
    // Exit times count in lengths of the state's clip, and values above 1 count whole loops.
    controller("Exit", R"({ "format": 1, "layers": [ { "name": "Base", "states": [
        { "name": "A", "clip": "HoldA", "transitions": [ { "to": "B", "duration": 0, "exitTime": 0.75 } ] },
        { "name": "B", "clip": "HoldB", "transitions": [ { "to": "A", "duration": 0, "exitTime": 2 } ] } ] } ] })");
    auto& a = animate("Exit");
    w.steps(7, 0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("A"));
    EXPECT_NEAR(a.currentStateInfo(0).normalizedTime, 0.7f, 1e-4f);
    // Goes from 0.7 to 0.8 and so past the exit time of 0.75.
    w.step(0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("B"));
    // B starts from 0 in the step that enters it, so this brings it to 1.9, still short of 2.
    w.steps(19, 0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("B")) << "an exit time of 2 waits two lengths";
    w.step(0.1f);
    // The step before ends at about 2, where rounding of the summed steps could decide; this one
    // is clearly past it.
    w.step(0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("A"));
}

TEST_F(ControllerTest, CrossFadeBlendsThePosesByElapsedTime) {
    controller("Fade", R"({ "format": 1, "layers": [ { "name": "Base", "states": [
        { "name": "A", "clip": "HoldA" }, { "name": "B", "clip": "HoldB" } ] } ] })");
    auto& a = animate("Fade");
    w.step(0.1f);
    a.crossFadeInFixedTime("B", 0.4f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("A")) << "requests take effect at the next step";
    EXPECT_FALSE(a.isInTransition(0));
    // The fade starts with the step and advances in it.
    const float expected[] = {2.5f, 5, 7.5f};
    for (float x : expected) {
        w.step(0.1f);
        EXPECT_TRUE(a.isInTransition(0));
        EXPECT_TRUE(a.nextStateInfo(0).isName("B"));
        EXPECT_NEAR(bodyX(), x, 1e-3f);
    }
    // The fourth step completes the 0.4 s, and B changes from next state to current state in that
    // same step.
    w.step(0.1f);
    EXPECT_NEAR(bodyX(), 10, 1e-3f);
    EXPECT_FALSE(a.isInTransition(0));
    EXPECT_TRUE(a.currentStateInfo(0).isName("B"));
    // Normalised duration: a quarter of B's one-second length.
    a.crossFade("A", 0.25f);
    // Half of the 0.25 s fade, so x is halfway back from 10 to 0.
    w.step(0.125f);
    EXPECT_NEAR(bodyX(), 5, 1e-3f);
}

TEST_F(ControllerTest, ANewTransitionFadesOutWhatWasPlayingFromWhereItWas) {
    holdClip("HoldC", "Body", {20, 0, 0});
    // "interruption": "next" lets the transitions of B, the state being faded in, be taken while A
    // -> B is still running.
    controller("Interrupt", R"({ "format": 1, "parameters": [ { "name": "ToC", "type": "trigger" } ],
      "layers": [ { "name": "Base", "states": [
        { "name": "A", "clip": "HoldA", "transitions": [ { "to": "B", "duration": 0.4, "exitTime": 0.05, "interruption": "next" } ] },
        { "name": "B", "clip": "HoldB", "transitions": [ { "to": "C", "duration": 0.4, "conditions": [ { "parameter": "ToC" } ] } ] },
        { "name": "C", "clip": "HoldC" } ] } ] })");
    auto& a = animate("Interrupt");
    w.step(0.1f); // A, passes 0.05: A -> B starts
    EXPECT_TRUE(a.nextStateInfo(0).isName("B"));
    // A fade begun by an exit time starts from zero at the end of its step, so these 0.2 s are
    // exactly half of 0.4. A fade requested from code already advances in its first step.
    w.step(0.2f); // halfway: x = 5
    EXPECT_NEAR(bodyX(), 5, 1e-3f);
    a.setTrigger("ToC");
    // A step of no length lets the transition be taken without moving either fade on, which keeps
    // the numbers below simple.
    w.step(0.0f); // B's own transition cuts in: A and B hold their weights (0.5 each) and fade together
    EXPECT_TRUE(a.currentStateInfo(0).isName("B"));
    EXPECT_TRUE(a.nextStateInfo(0).isName("C"));
    w.step(0.2f);
    // The held mix of A and B stays at 5 as it fades. Halfway through, that gives 2.5 + 10 = 12.5.
    EXPECT_NEAR(bodyX(), 0.5f * 5 + 0.5f * 20, 1e-3f);
    w.step(0.2f);
    EXPECT_NEAR(bodyX(), 20, 1e-3f);
    EXPECT_FALSE(a.isInTransition(0));
}

TEST_F(ControllerTest, AnyStateTransitionsReachEveryStateButNotThemselvesByDefault) {
    // The condition stays true after Die is reached, so without the rule against a state
    // re-entering itself the transition would be taken again and again.
    controller("Any", R"({ "format": 1, "parameters": [ { "name": "Dead", "type": "bool" } ],
      "layers": [ { "name": "Base", "states": [
        { "name": "A", "clip": "HoldA" }, { "name": "Die", "clip": "HoldB" } ],
        "anyState": [ { "to": "Die", "duration": 0, "conditions": [ { "parameter": "Dead" } ] } ] } ] })");
    auto& a = animate("Any");
    w.step(0.1f);
    a.setBool("Dead", true);
    w.step(0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("Die"));
    w.steps(5, 0.1f);
    // Die begins at 0 in the step that enters it, and five steps of 0.1 bring it to 0.5. A restart
    // on every step would leave it near 0.
    EXPECT_NEAR(a.currentStateInfo(0).normalizedTime, 0.5f, 1e-4f) << "not restarted every step";
}

TEST_F(ControllerTest, AnOverrideLayerReplacesTheMaskedPartsByItsWeight) {
    auto arms = std::make_shared<anim::AnimationClip>("ArmsUp");
    // The clip also moves Body to x = -5, so that a mask that lets too much through would show. A
    // curve with a single key holds one value throughout.
    arms->position("Body/ArmL", {{0, {0, 2, 0}}}).position("Body", {{0, {-5, 0, 0}}}).setLoop(true);
    arms->finish();
    library().addClip(arms);
    controller("Layers", R"({ "format": 1, "layers": [
        { "name": "Base", "states": [ { "name": "A", "clip": "HoldB" } ] },
        { "name": "Arms", "weight": 0.5, "mask": ["Body/ArmL"], "states": [ { "name": "Up", "clip": "ArmsUp" } ] } ] })");
    auto& a = animate("Layers");
    EXPECT_EQ(a.layerCount(), 2);
    EXPECT_EQ(a.layerIndex("Arms"), 1);
    w.step(0.1f);
    EXPECT_FLOAT_EQ(bodyX(), 10) << "Body is outside the mask";
    // The weight of 0.5 takes y halfway from 0 to the clip's 2. For x the layer below has no
    // curve, so the arm's bind position of 0.5 is mixed with the clip's 0.
    EXPECT_NEAR(arm->transform().localPosition().y, 1, 1e-4f);
    EXPECT_NEAR(arm->transform().localPosition().x, 0.25f, 1e-4f) << "blended with the bind pose below";
    a.setLayerWeight(1, 1);
    w.step(0.1f);
    EXPECT_NEAR(arm->transform().localPosition().y, 2, 1e-4f);
    // The call is accepted but has no effect on layer 0, which keeps its weight of 1.
    a.setLayerWeight(0, 0.2f);
    EXPECT_FLOAT_EQ(a.layerWeight(0), 1) << "the first layer always counts fully";
}

TEST_F(ControllerTest, AnEmptyStateLetsTheLayersBelowShowThrough) {
    // "None" has no clip and is the state the top layer starts in, so it adds nothing although the
    // layer itself is at full weight.
    controller("Empty", R"({ "format": 1, "layers": [
        { "name": "Base", "states": [ { "name": "A", "clip": "HoldB" } ] },
        { "name": "Top", "states": [ { "name": "None" }, { "name": "Hold", "clip": "HoldA" } ] } ] })");
    auto& a = animate("Empty");
    w.step(0.1f);
    EXPECT_FLOAT_EQ(bodyX(), 10);
    // The last argument picks the layer. Fading in from a state without a clip raises the layer's
    // influence from nothing: halfway through 0.2 s, HoldA's 0 covers half of the 10 below, and at
    // the end all of it.
    a.crossFadeInFixedTime("Hold", 0.2f, 1);
    w.step(0.1f);
    EXPECT_NEAR(bodyX(), 5, 1e-3f);
    w.step(0.1f);
    EXPECT_NEAR(bodyX(), 0, 1e-3f);
}

TEST_F(ControllerTest, RebindReturnsToTheDefaultStateValuesAndBindPose) {
    // The default state is listed second on purpose: the name given in "defaultState" decides, not
    // the order.
    controller("Rebind", R"({ "format": 1,
      "parameters": [ { "name": "Speed", "type": "float", "default": 0.25 }, { "name": "Go", "type": "trigger" } ],
      "layers": [ { "name": "Base", "defaultState": "A", "states": [
        { "name": "B", "clip": "HoldB" }, { "name": "A", "clip": "HoldA" } ] } ] })");
    // Moved before the controller is attached, so x = 3 is what counts as the bind pose.
    body->transform().setLocalPosition({3, 0, 0});
    auto& a = animate("Rebind");
    // The default state can be read right after the controller is set, before any step.
    EXPECT_TRUE(a.currentStateInfo(0).isName("A"));
    a.play("B");
    a.setFloat("Speed", 9);
    a.setTrigger("Go");
    w.step(0.1f);
    EXPECT_FLOAT_EQ(bodyX(), 10);
    // Takes effect at once and needs no step: the pose, the parameters and the state are all
    // checked before the world moves on.
    a.rebind();
    EXPECT_FLOAT_EQ(bodyX(), 3) << "bind pose written back";
    EXPECT_FLOAT_EQ(a.getFloat("Speed"), 0.25f);
    EXPECT_FALSE(a.getTrigger("Go"));
    EXPECT_TRUE(a.currentStateInfo(0).isName("A"));
    // The step applies the default state's clip again, which moves Body from its bind x of 3 to
    // HoldA's 0.
    w.step(0.1f);
    EXPECT_FLOAT_EQ(bodyX(), 0);
}

TEST_F(ControllerTest, PlayJumpsAndUnknownNamesAreRefusedWithOneWarning) {
    controller("Play", R"({ "format": 1, "layers": [ { "name": "Base", "states": [
        { "name": "A", "clip": "HoldA" }, { "name": "B", "clip": "HoldB", "tag": "Far" } ] } ] })");
    auto& a = animate("Play");
    // Starts B at half its length, and the step adds 0.1 to that. With -1 no particular layer is
    // named, and B is still found.
    a.play("B", -1, 0.5f);
    w.step(0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isTag("Far"));
    EXPECT_NEAR(a.currentStateInfo(0).normalizedTime, 0.6f, 1e-4f);
    a.play("Nowhere");
    // Asked twice to show that the same unknown name is logged once, so a call repeated every
    // frame does not fill the log.
    a.play("Nowhere");
    a.setFloat("Missing", 1);
    EXPECT_EQ(w.log().count("no state \"Nowhere\""), 1);
    EXPECT_EQ(w.log().count("no parameter \"Missing\""), 1);
    // The refused requests leave the state that was playing alone.
    EXPECT_TRUE(a.currentStateInfo(0).isName("B"));
}

TEST_F(ControllerTest, DampedFloatsApproachTheirTargetWithoutOvershoot) {
    controller("Damp", R"({ "format": 1, "parameters": [ { "name": "Speed", "type": "float" } ],
      "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "HoldA" } ] } ] })");
    auto& a = animate("Damp");
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        // The damped form moves the value at once, by the time passed in, without a world step.
        // Thirty calls make one second, five times the damping time of 0.2 s, enough to come
        // within 0.05 of the target.
        a.setFloat("Speed", 1, 0.2f, 1.0f / 30);
        EXPECT_GE(a.getFloat("Speed"), last);
        EXPECT_LE(a.getFloat("Speed"), 1);
        last = a.getFloat("Speed");
    }
    EXPECT_GT(last, 0.95f);
}

TEST_F(ControllerTest, ABlendStateMixesItsClipsByItsParameter) {
    // The motions stand with the higher threshold first, so this also shows that their order in
    // the file does not matter.
    controller("Blend", R"({ "format": 1, "parameters": [ { "name": "Speed", "type": "float" } ],
      "layers": [ { "name": "Base", "states": [ { "name": "Move", "blend": { "parameter": "Speed",
        "motions": [ { "clip": "HoldB", "threshold": 1 }, { "clip": "HoldA", "threshold": 0 } ] } } ] } ] })");
    auto& a = animate("Blend");
    a.setFloat("Speed", 0.3f);
    w.step(0.1f);
    // 0.3 lies between the thresholds 0 and 1, so HoldB gets 0.3 of the weight and HoldA 0.7.
    EXPECT_NEAR(bodyX(), 3, 1e-3f);
    a.setFloat("Speed", 4);
    w.step(0.1f);
    // A value above the highest threshold gives that motion alone; nothing is extrapolated.
    EXPECT_NEAR(bodyX(), 10, 1e-3f);
}

// ---- state behaviours, events, root motion --------------------------------------------------------

namespace {

// Journals are created from the controller's JSON and the test holds no pointer to them, so they
// write to this shared list. It lives as long as the process and has to be cleared before use.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// Writes one line per call, made of its label, the kind of call and the state's name, so that the
// order across two states can be compared as one list.
class Journal : public anim::StateBehaviour {
public:
    std::string label;
    void onStateEnter(anim::AnimationController&, const anim::StateInfo& s, int) override {
        calls().push_back(label + " enter " + std::string(s.name));
    }
    void onStateUpdate(anim::AnimationController&, const anim::StateInfo& s, int) override {
        calls().push_back(label + " update " + std::string(s.name));
    }
    void onStateExit(anim::AnimationController&, const anim::StateInfo& s, int) override {
        calls().push_back(label + " exit " + std::string(s.name));
    }
    // Makes the label a field that the controller's JSON can set, which tells the two journals
    // apart.
    static void describe(engine::TypeBuilder<Journal>& t) { t.field("label", &Journal::label); }
};

// Records what clip events call. An event names a method as text, so methods have to be listed in
// describe() to be reached.
class Listener : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    void Footstep(std::string side) { heard.push_back(side); }
    void Ping() { heard.push_back("ping"); }
    static void describe(engine::TypeBuilder<Listener>& t) {
        t.method("Footstep", &Listener::Footstep).method("Ping", &Listener::Ping);
    }
};

} // namespace

TEST_F(ControllerTest, StateBehavioursHearEnterUpdateAndExitInOrder) {
    // The type name has to be known before a controller that uses it is read.
    anim::StateBehaviours::add<Journal>("TestJournal");
    controller("Behave", R"({ "format": 1, "layers": [ { "name": "Base", "states": [
        { "name": "A", "clip": "HoldA", "behaviours": [ { "type": "TestJournal", "label": "a" } ],
          "transitions": [ { "to": "B", "exitTime": 0.15, "duration": 0.1 } ] },
        { "name": "B", "clip": "HoldB", "behaviours": [ { "type": "TestJournal", "label": "b" } ] } ] } ] })");
    calls().clear();
    animate("Behave");
    w.step(0.1f); // enters A
    w.step(0.1f); // passes 0.15: A -> B starts
    w.step(0.1f); // the transition ends
    w.step(0.1f);
    // The first two entries are the first step. The second step starts the fade: B is entered,
    // then both states update while they overlap. In the third the fade ends, so A exits before B
    // updates, and the fourth has B alone.
    const std::vector<std::string> expected = {"a enter A",  "a update A", "b enter B",  "a update A",
                                               "b update B", "a exit A",   "b update B", "b update B"};
    EXPECT_EQ(calls(), expected);
}

TEST_F(ControllerTest, ClipEventsCallTheAnimatedObjectByName) {
    engine::registerType<Listener>("TestListener");
    auto clip = std::make_shared<anim::AnimationClip>("Steps");
    clip->position("Body", {{0, {0, 0, 0}}, {1, {1, 0, 0}}}).setLoop(true);
    // Ping takes no argument and its event gives none; the text given with the second event
    // arrives as Footstep's side.
    clip->event(0, "Ping").event(0.5f, "Footstep", std::string("Left"));
    clip->finish();
    library().addClip(clip);
    controller(
        "Events",
        R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "Walk", "clip": "Steps" } ] } ] })");
    // Sits on the same object as the controller, which is where the events are delivered.
    auto& listener = model->addComponent<Listener>();
    animate("Events");
    // 1.5 s passes the events at 0 and 0.5, then both again in the second loop at 1 and 1.5.
    w.steps(15, 0.1f);
    const std::vector<std::string> expected = {"ping", "Left", "ping", "Left"};
    EXPECT_EQ(listener.heard, expected);
}

TEST_F(ControllerTest, RootMotionMovesTheObjectInItsFacingOnlyWhenSwitchedOn) {
    auto walk = std::make_shared<anim::AnimationClip>("WalkForward");
    // An empty path means the animated object itself. The clip carries it 2 units along z per
    // loop.
    walk->position("", {{0, {0, 0, 0}}, {1, {0, 0, 2}}}).setLoop(true);
    walk->finish();
    library().addClip(walk);
    controller(
        "Root",
        R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "Walk", "clip": "WalkForward" } ] } ] })");
    model->transform().setPosition({5, 0, 0});
    // A quarter turn about y points the object's forward along world x. Starting at 5, the 3 units
    // travelled end at 8 with z unchanged.
    model->transform().setRotation(engine::math::euler(0, 90, 0));
    auto& a = animate("Root");
    a.applyRootMotion = true;
    w.steps(15, 0.1f); // 1.5 s: one loop and a half, 3 units along +x (the object's forward)
    engine::Vector3 p = model->transform().position();
    EXPECT_NEAR(p.x, 8, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    a.applyRootMotion = false;
    w.step(0.1f);
    // The clip is 1.6 s in, which wraps to 0.6 of a loop: 0.6 * 2 = 1.2. Without root motion the
    // loops no longer add up.
    EXPECT_NEAR(model->transform().localPosition().z, 1.2f, 1e-3f) << "off: the curve sets the position";
}

TEST_F(ControllerTest, ASceneFileNamesTheControllerAsset) {
    controller(
        "SceneAsset",
        R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "B", "clip": "HoldB" } ] } ] })");
    std::string errors;
    ASSERT_TRUE(w.loadScene(R"({ "format": 1, "objects": [ { "name": "Rider",
        "components": [ { "type": "AnimationController", "controller": "SceneAsset", "applyRootMotion": true } ],
        "children": [ { "name": "Body" } ] } ] })",
                            &errors))
        << errors;
    engine::GameObject* rider = engine::GameObject::find("Rider");
    ASSERT_TRUE(rider);
    auto* a = rider->getComponent<anim::AnimationController>();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->applyRootMotion);
    w.step(0.1f);
    // The clip's path "Body" is resolved against the children that the scene file gave this
    // object.
    EXPECT_FLOAT_EQ(rider->transform().find("Body")->localPosition().x, 10);

    // An unknown controller fails the load, and the error leads from the object and field to the
    // file that was looked for.
    EXPECT_FALSE(w.loadScene(R"({ "format": 1, "objects": [ { "name": "Rider",
        "components": [ { "type": "AnimationController", "controller": "NoSuchController" } ] } ] })",
                             &errors));
    EXPECT_NE(errors.find("Rider: AnimationController.controller: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("animators/NoSuchController.json: file not found"), std::string::npos) << errors;
}

TEST_F(ControllerTest, UpdateModesPickTheClockAndThePhase) {
    controller(
        "Modes",
        R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "HoldA" } ] } ] })");
    auto& normal = animate("Modes");
    // Every further object gets its own Body, and all three share one controller asset while
    // keeping their own time.
    engine::GameObject& other = w.create("Other");
    w.create("Body", &other);
    auto& physics = other.addComponent<anim::AnimationController>();
    physics.setController("Modes");
    physics.updateMode = anim::UpdateMode::AnimatePhysics;
    engine::GameObject& third = w.create("Third");
    w.create("Body", &third);
    auto& unscaled = third.addComponent<anim::AnimationController>();
    unscaled.setController("Modes");
    unscaled.updateMode = anim::UpdateMode::UnscaledTime;
    w.step(0.1f); // five fixed steps of 0.02
    EXPECT_NEAR(normal.currentStateInfo(0).normalizedTime, 0.1f, 1e-4f);
    EXPECT_NEAR(physics.currentStateInfo(0).normalizedTime, 0.1f, 1e-4f);
    // With time stopped no scaled or fixed time passes, so the first two stay at 0.1 while the
    // unscaled one goes on to 0.2.
    w.time().setTimeScale(0);
    w.step(0.1f);
    EXPECT_NEAR(normal.currentStateInfo(0).normalizedTime, 0.1f, 1e-4f);
    EXPECT_NEAR(physics.currentStateInfo(0).normalizedTime, 0.1f, 1e-4f);
    EXPECT_NEAR(unscaled.currentStateInfo(0).normalizedTime, 0.2f, 1e-4f);
}

TEST_F(ControllerTest, SwitchingTheObjectOffStartsItOverUnlessAskedToKeepItsState) {
    controller("Keep", R"({ "format": 1, "parameters": [ { "name": "On", "type": "bool" } ],
      "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "HoldA" }, { "name": "B", "clip": "HoldB" } ] } ] })");
    auto& a = animate("Keep");
    // The pass that forgets runs first, so the second starts from the default state again and has
    // to reach B by itself.
    for (bool keep : {false, true}) {
        a.keepStateOnDisable = keep;
        a.play("B");
        a.setBool("On", true);
        // Carries out the play request, so the object is switched off while B is really its state.
        w.step(0.1f);
        model->setActive(false);
        EXPECT_FLOAT_EQ(bodyX(), 10) << "switching off leaves the pose";
        model->setActive(true);
        w.step(0.1f);
        // Without keeping, both the state and the parameter are back at their defaults, A and
        // false; with it, both survive.
        EXPECT_EQ(a.currentStateInfo(0).isName("B"), keep);
        EXPECT_EQ(a.getBool("On"), keep);
    }
}

TEST_F(ControllerTest, OnAnimatedSeesTheStepsPoseAndItsTouchesStayOnTop) {
    controller(
        "After",
        R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "B", "clip": "HoldB" } ] } ] })");
    auto& a = animate("After");
    // HoldB never puts Body at -1, so this value would show that the callback was not called.
    float seen = -1;
    a.onAnimated = [&](anim::AnimationController&) {
        seen = bodyX();
        // The clip holds y at 0, so a 7 that is still there after the step was written after the
        // pose.
        body->transform().setLocalPosition({bodyX(), 7, 0});
    };
    w.step(0.1f);
    EXPECT_FLOAT_EQ(seen, 10);
    EXPECT_FLOAT_EQ(body->transform().localPosition().y, 7) << "nothing writes the pose after it";
}
