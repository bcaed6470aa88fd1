/*
 * Follows trigger and collision callbacks as objects enter, stay in, leave, vanish from or switch
 * off inside a volume. make() builds a static trigger box and a kinematic player outside it, each
 * with a recorder, and walkTo() moves the player and runs the one step that delivers the events.
 * Tests then compare the logs of both sides. Enter and stay come with a fixed step, while the exit
 * caused by disabling, deactivating or destroying is expected without waiting for one.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

using engine::Vector3;
using physics::Rigidbody;

namespace {

// A kinematic "player" capsule that walks through a static trigger volume.
struct TriggerScene {
    engine::GameObject* volume;
    engine::GameObject* player;
    ContactRecorder* volumeLog;
    ContactRecorder* playerLog;
};

} // namespace

class TriggerTest : public PhysicsTest {
protected:
    TriggerScene make() {
        TriggerScene s;
        // The volume spans x = -1 to 1, so the player starting at x = -5 is well outside.
        s.volume = &box("BattleZone", {0, 1, 0}, {2, 2, 2}, true);
        s.volume->setTag("BattleTrigger");
        s.volumeLog = &s.volume->addComponent<ContactRecorder>();
        s.player = &w.create("Player");
        s.player->setTag("Player");
        s.player->transform().setPosition({-5, 1, 0});
        s.player->addComponent<physics::CapsuleCollider>();
        // The volume has no body, so the player needs one: two colliders without bodies do not
        // report each other, as the rock test below shows.
        s.player->addComponent<Rigidbody>().isKinematic = true;
        s.playerLog = &s.player->addComponent<ContactRecorder>();
        return s;
    }
    void walkTo(engine::GameObject& g, float x) {
        // The object is placed at the new x directly and does not pass through the points between.
        // One call therefore gives at most one change of state.
        g.transform().setPosition({x, 1, 0});
        fixedSteps(1);
    }
};

TEST_F(TriggerTest, EnterStayAndExitArriveOnceEachOnBothSides) {
    TriggerScene s = make();
    fixedSteps(2);
    EXPECT_TRUE(s.volumeLog->events.empty());

    // The first walk gives enter, the second stays inside and gives stay, and the third leaves and
    // gives exit. The three steps after that must add nothing.
    walkTo(*s.player, 0);
    walkTo(*s.player, 0.2f);
    walkTo(*s.player, 10);
    fixedSteps(3);

    EXPECT_EQ(s.volumeLog->events, (std::vector<std::string>{"enter Player", "stay Player", "exit Player"}));
    EXPECT_EQ(s.playerLog->events,
              (std::vector<std::string>{"enter BattleZone", "stay BattleZone", "exit BattleZone"}));
}

TEST_F(TriggerTest, StayIsSentEveryFixedStepWhileInside) {
    TriggerScene s = make();
    walkTo(*s.player, 0);
    fixedSteps(9);
    EXPECT_EQ(s.volumeLog->count("enter Player"), 1);
    // walkTo() has used one step for the enter, and that step sends no stay. The nine steps after
    // it give nine.
    EXPECT_EQ(s.volumeLog->count("stay Player"), 9);
    EXPECT_EQ(s.volumeLog->count("exit Player"), 0);
}

TEST_F(TriggerTest, HandlerSeesTheOtherCollidersTag) {
    // The player trigger handler's test: react to the volume's tag only.
    struct TagReader : engine::Behaviour {
        std::vector<std::string> tags;
        void onTriggerEnter(physics::Collider& other) override { tags.push_back(other.tag()); }
    };
    TriggerScene s = make();
    auto& reader = s.player->addComponent<TagReader>();
    walkTo(*s.player, 0);
    EXPECT_EQ(reader.tags, std::vector<std::string>{"BattleTrigger"});
}

TEST_F(TriggerTest, DeactivatingOrDestroyingAnObjectInsideSendsTheExitToTheOtherSide) {
    // Both ways of vanishing run through the same checks, each with a newly built scene.
    for (bool destroy : {false, true}) {
        TriggerScene s = make();
        walkTo(*s.player, 0);
        ASSERT_EQ(s.volumeLog->count("enter Player"), 1);

        if (destroy) {
            engine::destroy(s.player);
            // destroy() only marks the player until the frame ends, so a frame has to run. At
            // 0.001 s it is far shorter than the 0.02 s fixed step, which shows that the exit does
            // not depend on a physics step.
            w.step(0.001f); // the destroy happens at the end of this frame, no fixed step in it
        } else {
            // Here no frame runs at all before the check, so the exit must be sent from within
            // this call.
            s.player->setActive(false);
        }
        EXPECT_EQ(s.volumeLog->count("exit Player"), 1) << (destroy ? "destroyed" : "deactivated");
        fixedSteps(3);
        EXPECT_EQ(s.volumeLog->count("exit Player"), 1) << "exactly once";
        // The volume goes before the next round, or a second one would stand in the same place.
        // The player still exists only if it was merely deactivated.
        engine::destroyImmediate(s.volume);
        if (!destroy) engine::destroyImmediate(s.player);
    }
}

TEST_F(TriggerTest, ColliderEnabledInsideAVolumeGetsAnEnter) {
    TriggerScene s = make();
    auto* capsule = s.player->getComponent<physics::CapsuleCollider>();
    capsule->setEnabled(false);
    // The capsule is off while the player is moved in, so the object is inside but no collider is
    // there to report.
    walkTo(*s.player, 0);
    EXPECT_TRUE(s.volumeLog->events.empty());

    capsule->setEnabled(true);
    fixedSteps(1);
    EXPECT_EQ(s.volumeLog->events, std::vector<std::string>{"enter Player"});

    // No step follows, so the exit has to come from setEnabled() itself.
    capsule->setEnabled(false);
    EXPECT_EQ(s.volumeLog->count("exit Player"), 1) << "disabling the collider inside is an exit";
}

TEST_F(TriggerTest, VolumeThatSwitchesItselfOffOnEnterFiresOnce) {
    // A battle trigger deactivates its own object from inside the enter callback.
    struct FireOnce : engine::Behaviour {
        int fired = 0;
        void onTriggerEnter(physics::Collider&) override {
            ++fired;
            // The volume disappears while its own enter is being handed out. The player must still
            // get its enter, and one exit to match.
            gameObject().setActive(false);
        }
    };
    TriggerScene s = make();
    auto& once = s.volume->addComponent<FireOnce>();
    walkTo(*s.player, 0);
    // The steps inside, the way out and the return all meet an inactive volume, so neither a stay
    // nor a second enter may follow.
    fixedSteps(5);
    walkTo(*s.player, 10);
    walkTo(*s.player, 0);

    EXPECT_EQ(once.fired, 1);
    EXPECT_EQ(s.playerLog->count("enter BattleZone"), 1);
    EXPECT_EQ(s.playerLog->count("exit BattleZone"), 1);
    EXPECT_EQ(s.playerLog->count("stay BattleZone"), 0);
}

TEST_F(TriggerTest, CallbacksAlsoReachTheObjectOfTheAttachedBody) {
    // The sensor sphere sits on a child of the enemy that carries the body.
    engine::GameObject& enemy = w.create("Enemy");
    enemy.transform().setPosition({0, 1, 0});
    enemy.addComponent<Rigidbody>().isKinematic = true;
    auto& enemyLog = enemy.addComponent<ContactRecorder>();
    engine::GameObject& sensor = w.create("Sensor", &enemy);
    auto& sphere = sensor.addComponent<physics::SphereCollider>();
    // The player jumps from x = 10, outside the radius of 3, to x = 2, inside it. The recorders on
    // the sensor and on its parent must each log this once.
    sphere.radius = 3;
    sphere.isTrigger = true;
    auto& sensorLog = sensor.addComponent<ContactRecorder>();

    engine::GameObject& player = box("Player", {10, 1, 0}, {1, 2, 1});
    player.addComponent<Rigidbody>().isKinematic = true;
    fixedSteps(1);
    player.transform().setPosition({2, 1, 0});
    fixedSteps(1);

    EXPECT_EQ(sensorLog.count("enter Player"), 1);
    EXPECT_EQ(enemyLog.count("enter Player"), 1);
}

TEST_F(TriggerTest, StaticGeometryDoesNotTriggerStaticVolumes) {
    TriggerScene s = make();
    // The rock sits in the middle of the volume but has no Rigidbody, and neither has the volume.
    box("Rock", {0, 1, 0}, {1, 1, 1});
    fixedSteps(3);
    EXPECT_EQ(s.volumeLog->count("enter Rock"), 0);
}

TEST_F(PhysicsTest, LandingReportsCollisionEnterWithAnUpwardContact) {
    ground();
    engine::GameObject& crate = box("Crate", {0, 2, 0}, {1, 1, 1});
    crate.addComponent<Rigidbody>();
    auto& crateLog = crate.addComponent<ContactRecorder>();
    auto& groundLog = w.scene().find("Ground")->addComponent<ContactRecorder>();
    // Two seconds let the crate drop the 1.5 m between its underside and the ground and come to
    // rest. One enter means that resting there does not report again.
    fixedSteps(100);

    ASSERT_EQ(crateLog.count("collision-enter Ground"), 1);
    EXPECT_EQ(groundLog.count("collision-enter Crate"), 1);
    // front() on an empty vector is undefined, so the test must stop here if there are no
    // contacts.
    ASSERT_FALSE(crateLog.collisions.front().contacts.empty());
    const physics::ContactPoint& contact = crateLog.collisions.front().contacts.front();
    EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
    EXPECT_GT(contact.normal.y, 0.9f) << "normals point from the other collider toward the receiver";
    // Each side gets the contact from its own point of view: the crate's normal points up and the
    // ground's points down.
    EXPECT_LT(groundLog.collisions.front().contacts.front().normal.y, -0.9f);

    // At 10 m/s upward, ten steps of 0.02 s lift the crate by nearly 2 m, enough to part it from
    // the ground.
    crate.getComponent<Rigidbody>()->setVelocity({0, 10, 0});
    fixedSteps(10);
    EXPECT_EQ(crateLog.count("collision-exit Ground"), 1);
}

TEST_F(TriggerTest, ObjectThatOutlivesTheSceneHearsItsVolumesGo) {
    TriggerScene s = make();
    // This has to come before the load, which removes the rest of the old scene, the volume
    // included. The player must then hear one exit from a volume that was neither left nor
    // switched off.
    engine::dontDestroyOnLoad(*s.player);
    walkTo(*s.player, 0);
    ASSERT_EQ(s.playerLog->count("enter BattleZone"), 1);

    ASSERT_TRUE(w.loadScene(R"({ "format": 1, "objects": [] })"));
    fixedSteps(2);

    EXPECT_EQ(s.playerLog->count("exit BattleZone"), 1);
    EXPECT_EQ(system.colliderCount(), 1u) << "only the player's capsule is left";
}
