/*
 * Tests when behaviour callbacks run and when objects cease to exist. Recorders append a line per
 * callback to a shared journal, and the tests compare it with the expected order after activating,
 * stepping, destroying or loading. Awake and onEnable run at once on an active object, while start
 * waits for the next frame and comes before update. A plain destroy takes effect at the end of a
 * frame, whereas destroyImmediate acts on the spot. SetUp clears the journal, and many tests clear
 * it again to drop the lines from their own setup.
 */
#include "Recorder.h"

#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::journal;
using enginetest::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::registerRecorders();
        journal().clear();
    }
    engine::testing::World world;
};

// The label is set only after addComponent returns. On an active object awake and onEnable have
// already logged under the default "r"; on an inactive one they run later and use the given label.
Recorder& addRecorder(GameObject& g, std::string label) {
    auto& r = g.addComponent<Recorder>();
    r.label = std::move(label);
    return r;
}

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndOnEnableAtOnceStartBeforeFirstUpdateNextFrame) {
    GameObject& g = world.create("A");
    // Awake and onEnable run as the component is added to an active object; start waits for the
    // start phase of the next frame, and update follows it.
    Recorder* r = nullptr;
    journal().push_back("-add");
    r = &addRecorder(g, "a");
    journal().push_back("-frame");
    world.step();
    world.step();
    // The label is set after awake and onEnable have run: they log under the default one.
    EXPECT_EQ(journal(),
              (Lines{"-add", "r.awake", "r.onEnable", "-frame", "a.start", "a.update", "a.update"}));
    (void)r;
}

TEST_F(Lifecycle, DisabledBehaviourStillAwakesOnActivationButNeverStartsUntilEnabled) {
    GameObject& g = world.create("A");
    g.setActive(false);
    Recorder& r = addRecorder(g, "a");
    r.setEnabled(false);
    EXPECT_TRUE(journal().empty()) << "nothing runs on an inactive object";
    g.setActive(true);
    world.step();
    // Awake depends on the object being active, not on the behaviour being enabled. The frame has
    // passed without onEnable, start or update.
    EXPECT_EQ(journal(), (Lines{"a.awake"}));
    r.setEnabled(true);
    world.step();
    EXPECT_EQ(journal(), (Lines{"a.awake", "a.onEnable", "a.start", "a.update"}));
}

TEST_F(Lifecycle, ActivationWalksTheSubtreeInHierarchyOrderComponentByComponent) {
    GameObject& parent = world.create("P");
    // Switched off before the recorders are added, so their callbacks wait for the activation
    // below and log under the right labels.
    parent.setActive(false);
    GameObject& child = world.create("C", &parent);
    addRecorder(parent, "p1");
    addRecorder(parent, "p2");
    addRecorder(child, "c");
    parent.setActive(true);
    EXPECT_EQ(journal(),
              (Lines{"p1.awake", "p1.onEnable", "p2.awake", "p2.onEnable", "c.awake", "c.onEnable"}));
    journal().clear();
    parent.setActive(false);
    EXPECT_EQ(journal(), (Lines{"p1.onDisable", "p2.onDisable", "c.onDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // Only the parent's own flag changed. The child keeps its flag, so it would come back when the
    // parent does.
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(Lifecycle, ExecutionOrderSortsStartAndUpdateTiesByCreation) {
    GameObject& g = world.create("A");
    addRecorder(g, "late1");
    // Created second but expected first, since execution order goes before creation order. The two
    // plain recorders have equal order and keep the order in which they were added.
    auto& early = g.addComponent<enginetest::EarlyRecorder>();
    early.label = "early";
    addRecorder(g, "late2");
    journal().clear();
    world.step();
    // The start phase finishes for all behaviours before the first update runs.
    EXPECT_EQ(journal(), (Lines{"early.start", "late1.start", "late2.start", "early.update", "late1.update",
                                "late2.update"}));
}

// Enables its sibling from inside start.
class Enabler : public Behaviour {
public:
    // Borrowed, and must be set before the first frame because start uses it without a check.
    Behaviour* target = nullptr;
    void start() override { target->setEnabled(true); }
};

TEST_F(Lifecycle, BehaviourEnabledDuringStartPhaseStartsInTheSamePhase) {
    GameObject& g = world.create("A");
    Recorder& r = addRecorder(g, "r");
    r.setEnabled(false);
    // Setting the target after addComponent is early enough, because start does not run until the
    // next frame.
    g.addComponent<Enabler>().target = &r;
    journal().clear();
    world.step();
    // The recorder was disabled when the frame began, so its start can only have been picked up
    // while the start phase was already running.
    EXPECT_EQ(journal(), (Lines{"r.onEnable", "r.start", "r.update"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameThenRefReadsAbsent) {
    GameObject& g = world.create("A");
    addRecorder(g, "a");
    Ref<GameObject> ref(&g);
    world.step();
    journal().clear();
    destroy(&g);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    world.step();
    EXPECT_FALSE(ref);
    // The object marked for destruction still gets its update in this frame; onDisable and
    // onDestroy follow.
    EXPECT_EQ(journal(), (Lines{"a.update", "a.onDisable", "a.onDestroy"}));
}

TEST_F(Lifecycle, DestroyAfterADelayCountsScaledTime) {
    GameObject& g = world.create("A");
    Ref<GameObject> ref(&g);
    destroy(&g, 1.0f);
    // 0.9 s of the delay pass here, none during the pause, and 0.3 s after it. The total of 1.2 s
    // is beyond the 1.0 s limit.
    world.runFor(0.9f, 0.1f);
    EXPECT_TRUE(ref);
    world.time().setTimeScale(0);
    world.runFor(5.0f, 0.1f);
    EXPECT_TRUE(ref) << "paused time does not count";
    world.time().setTimeScale(1);
    world.runFor(0.3f, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAParentTakesChildrenAndTheirComponents) {
    GameObject& parent = world.create("P");
    GameObject& child = world.create("C", &parent);
    Ref<Recorder> childRecorder(&addRecorder(child, "c"));
    Ref<GameObject> childRef(&child);
    destroy(&parent);
    world.step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childRecorder);
    // Counts roots to show that the child was not left behind as a root of its own.
    EXPECT_EQ(world.scene().rootObjects().size(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject& g = world.create("A");
    Ref<Recorder> r(&addRecorder(g, "a"));
    destroy(r.get());
    world.step();
    EXPECT_FALSE(r);
    EXPECT_EQ(g.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal().back(), "a.onDestroy");
}

TEST_F(Lifecycle, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void update() override { throw std::runtime_error("boom"); }
    };
    world.create("T").addComponent<Thrower>();
    // Created after the thrower, so its update comes later in the same frame and would be missing
    // if the exception ended the phase.
    addRecorder(world.create("A"), "a");
    world.step();
    EXPECT_TRUE(world.log().contains("boom"));
    EXPECT_EQ(journal().back(), "a.update");
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveObjectDeactivates) {
    GameObject& off = world.create("Off");
    off.setActive(false);
    GameObject& g = world.create("G");
    addRecorder(g, "g");
    journal().clear();
    g.transform().setParent(&off.transform());
    EXPECT_FALSE(g.activeInHierarchy());
    EXPECT_EQ(journal(), (Lines{"g.onDisable"}));
    // A path lookup still finds an object that is inactive.
    EXPECT_EQ(world.scene().find("Off/G"), &g);
}

TEST_F(Lifecycle, TransformsComposeThroughParents) {
    GameObject& parent = world.create("P");
    GameObject& child = world.create("C", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(math::euler(0, 90, 0));
    child.transform().setLocalPosition({0, 0, 1});
    // Turning 90 degrees about y maps the child's local z onto world x, so its offset of 1 adds to
    // the parent's 10, giving x = 11 and z = 0.
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // Passing true keeps the world position, so without a parent the local x becomes 11.
    child.transform().setParent(nullptr, true);
    EXPECT_NEAR(child.transform().localPosition().x, 11, 1e-4);
    // The round trip must give 200 for y, not the equivalent -160.
    Vector3 e = math::eulerAngles(math::euler(10, 200, 30));
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 200, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

// Keeps the first of its kind across loads, like the game's persistent singletons.
class KeepFirst : public Behaviour {
public:
    // Static, so it outlives any one world; the test resets it before loading.
    static inline Ref<KeepFirst> first;
    void awake() override {
        if (first && first.get() != this) {
            destroy(&gameObject());
            // Without this return the second copy would go on to replace the first.
            return;
        }
        first = Ref<KeepFirst>(this);
        dontDestroyOnLoad(gameObject());
    }
};

TEST_F(Lifecycle, PersistentObjectsSurviveALoadAndASecondCopyIsDestroyed) {
    registerType<KeepFirst>("KeepFirst");
    KeepFirst::first.reset();
    const char* scene =
        R"({ "format": 1, "objects": [ { "name": "Keeper", "components": [ { "type": "KeepFirst" } ] },
                                                        { "name": "Other" } ] })";
    ASSERT_TRUE(world.loadScene(scene));
    Ref<GameObject> keeper(&KeepFirst::first->gameObject());
    // The same text creates a second Keeper, whose awake finds the first one and destroys its own
    // object.
    world.engine().scenes().loadSceneFromText("Again", scene);
    // The second copy's destroy waits for the end of a frame, so the checks come after stepping.
    world.step();
    world.step();
    EXPECT_TRUE(keeper);
    EXPECT_EQ(&keeper->scene(), &world.engine().persistentScene());
    EXPECT_EQ(world.engine().findObjectsOfType<KeepFirst>().size(), 1u);
    EXPECT_NE(world.scene().find("Other"), nullptr);
}

TEST_F(Lifecycle, FindObjectOfTypeSeesOnlyActiveObjects) {
    GameObject& g = world.create("A");
    auto& r = addRecorder(g, "a");
    EXPECT_EQ(findObjectOfType<Recorder>(), &r);
    g.setActive(false);
    EXPECT_EQ(findObjectOfType<Recorder>(), nullptr);
}

} // namespace

namespace {

TEST_F(Lifecycle, LoadingASceneBeforeAFreshBehaviourStartedIsSafe) {
    world.create("A").addComponent<Recorder>();
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [ { "name": "B" } ] })"));
    // The recorder was still waiting for its start when the load replaced its scene. The frame
    // must pass over it rather than call into a destroyed object.
    world.step();
    EXPECT_EQ(enginetest::linesWith("start").size(), 0u);
    EXPECT_EQ(journal().back(), "r.onDestroy");
}

} // namespace

namespace {

// Destroys another object outright from its start.
class Destroyer : public Behaviour {
public:
    // Borrowed, and must be set before the first frame.
    GameObject* victim = nullptr;
    void start() override { destroyImmediate(victim); }
};

// Covers two moments: Gone is destroyed before the frame begins, while Late is destroyed by
// Early's start when its own start is still pending. Early's behaviour is created first, so it
// runs before Late's.
TEST_F(Lifecycle, DestroyingOutrightBeforeOrDuringTheStartPhaseIsSafe) {
    GameObject& early = world.create("Early");
    GameObject& late = world.create("Late");
    auto& destroyer = early.addComponent<Destroyer>();
    late.addComponent<Recorder>().label = "late";
    destroyer.victim = &late;
    GameObject& gone = world.create("Gone");
    gone.addComponent<Recorder>().label = "gone";
    destroyImmediate(&gone);
    journal().clear();
    world.step();
    EXPECT_TRUE(enginetest::linesWith("start").empty()) << "neither destroyed behaviour starts";
    EXPECT_EQ(world.scene().find("Late"), nullptr);
}

} // namespace
