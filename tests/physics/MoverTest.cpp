/*
 * Drives a character capsule with explicit displacements and checks where it ends up: on the
 * ground, along walls, over ledges, under beams, on mesh ground and out of overlaps. The fixture
 * class supplies a mover standing at the origin and a walk loop that pairs every move with one
 * fixed step. Grounded state and collision flags are read after the moves they describe. Expected
 * positions follow from obstacle faces, the 0.5 radius and the distance walked.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CharacterMover.h"
#include "platform/physics/MeshCollider.h"

using engine::Vector3;
using physics::CharacterMover;
using physics::CollisionFlags;

class MoverTest : public PhysicsTest {
protected:
    // A mover standing on the ground at the origin (its feet at y = 0).
    CharacterMover& walker() {
        engine::GameObject& g = w.create("Walker");
        g.transform().setPosition({0, 0.05f, 0});
        auto& m = g.addComponent<CharacterMover>();
        // With a 2 m capsule, a centre 1 m up puts its bottom at the transform's own position, so
        // position().y reads as the height of the feet.
        m.center = {0, 1, 0};
        fixedSteps(1);
        return m;
    }
    // Walks with gravity for a number of frames of 0.02 s.
    void walk(CharacterMover& m, Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The mover applies no gravity of its own here; the constant -5 presses it down. A
            // velocity of (3, 0, 3) becomes a displacement of (0.06, -0.1, 0.06) per frame.
            m.move((velocity + Vector3(0, -5, 0)) * 0.02f);
            fixedSteps(1);
        }
    }
};

TEST_F(MoverTest, ReportsGroundedOnTheGroundAndNotInTheAir) {
    ground();
    CharacterMover& m = walker();
    walk(m, {0, 0, 0}, 5);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(m.transform().position().y, 0.0f, 0.05f) << "stands on the ground, not in it";

    // This move goes straight to the mover without walk(), so no downward part is mixed in and the
    // full 2 m shows in the height. No fixed step follows either: the grounded state must change
    // with the move itself.
    m.move({0, 2, 0});
    EXPECT_FALSE(m.isGrounded());
    EXPECT_NEAR(m.transform().position().y, 2.0f, 0.05f);
}

TEST_F(MoverTest, SlidesAlongAWallInsteadOfStopping) {
    ground();
    box("Wall", {0, 2, 2}, {20, 4, 1}); // its near face at z = 1.5
    CharacterMover& m = walker();
    // Walking diagonally into the wall.
    walk(m, {3, 0, 3}, 50);

    Vector3 p = m.transform().position();
    // The face at 1.5 less the radius of 0.5 stops the centre at z = 1. Unhindered, 50 frames of
    // 0.06 m would reach z = 3, and x should still get close to that.
    EXPECT_LT(p.z, 1.0f + 0.05f) << "never passes the wall (radius 0.5)";
    EXPECT_GT(p.z, 0.9f);
    EXPECT_GT(p.x, 2.5f) << "kept moving along it";
    EXPECT_TRUE(m.isGrounded());
    EXPECT_TRUE(has(m.collisionFlags(), CollisionFlags::Sides));
}

TEST_F(MoverTest, StepsOntoLowLedgesButNotHighOnes) {
    ground();
    // Curb and crate both begin at z = 2, so the two walkers meet a front face at the same
    // distance and only its height differs.
    box("Curb", {0, 0.1f, 3}, {10, 0.2f, 2}); // 0.2 high: under the step offset
    box("Crate", {-4, 0.5f, 3}, {2, 1, 2});   // 1 high: a wall
    CharacterMover& low = walker();
    walk(low, {0, 0, 3}, 50); // 3 m in all
    EXPECT_NEAR(low.transform().position().y, 0.2f, 0.05f);
    EXPECT_GT(low.transform().position().z, 2.9f) << "the curb did not hold it up";

    engine::GameObject& g = w.create("Other");
    // walker() starts at the origin, so this one is built by hand in line with the crate, 4 m to
    // the side.
    g.transform().setPosition({-4, 0.05f, 0});
    auto& high = g.addComponent<CharacterMover>();
    high.center = {0, 1, 0};
    fixedSteps(1);
    walk(high, {0, 0, 3}, 40);
    // The crate's face at z = 2 less the radius gives 1.5; 40 free frames would have reached 2.4.
    EXPECT_LT(high.transform().position().z, 1.6f);
    EXPECT_NEAR(high.transform().position().y, 0.0f, 0.05f);
}

TEST_F(MoverTest, CrouchedCapsuleFitsUnderALowCeiling) {
    ground();
    box("Beam", {0, 1.75f, 3}, {10, 0.5f, 1}); // underside at 1.5
    CharacterMover& m = walker();
    walk(m, {0, 0, 3}, 40);
    // The beam's near face is at z = 2.5, so a standing capsule is held at about z = 2.
    EXPECT_LT(m.transform().position().z, 2.1f) << "standing (2 m) it does not fit";

    m.height = 1;
    // Height and centre change together: 0.5 - 1 / 2 keeps the feet at 0 while the top drops to 1,
    // under the 1.5 m underside. From z = 2, another 2.4 m then ends near 4.4.
    m.center = {0, 0.5f, 0};
    fixedSteps(1);
    walk(m, {0, 0, 3}, 40);
    EXPECT_GT(m.transform().position().z, 4.0f);
}

TEST_F(MoverTest, IsSensedByTriggersAndWalksOnMeshGround) {
    engine::GameObject& floor = w.create("Floor");
    floor.addComponent<physics::MeshCollider>().primitive = physics::MeshPrimitive::Plane;
    engine::GameObject& zone = box("Zone", {0, 1, 3}, {4, 2, 1}, true);
    zone.setTag("DialogueTrigger");
    auto& zoneLog = zone.addComponent<ContactRecorder>();
    CharacterMover& m = walker();
    // Fifty frames cover 3 m, which ends in the middle of the zone at z = 2.5 to 3.5 and still on
    // the plane, so there is one enter.
    walk(m, {0, 0, 3}, 50);

    EXPECT_TRUE(m.isGrounded());
    EXPECT_GT(m.transform().position().z, 2.9f) << "triggers do not block";
    EXPECT_EQ(zoneLog.count("enter Walker"), 1);
}

TEST_F(MoverTest, MoverPlacedPartlyInTheGroundStepsOutOnItsFirstMove) {
    ground();
    struct Case {
        float feet; // where the capsule's bottom starts
    };
    // The deepest start, 0.4, still leaves the capsule's centre above the ground. The walk presses
    // down 0.1 per frame, so the mover must come up against that push.
    for (Case c : {Case{0.0f}, Case{-0.1f}, Case{-0.4f}}) {
        engine::GameObject& g = w.create("Spawned");
        g.transform().setPosition({0, c.feet, 0});
        auto& m = g.addComponent<CharacterMover>();
        m.center = {0, 1, 0};
        fixedSteps(1);
        walk(m, {0, 0, 0}, 10); // standing still where it was put
        EXPECT_NEAR(g.transform().position().y, 0.0f, 0.05f) << "started at " << c.feet;
        EXPECT_TRUE(m.isGrounded()) << "started at " << c.feet;
        // Removed at once so that the next case does not start inside this mover.
        engine::destroyImmediate(&g);
    }
}

TEST_F(MoverTest, MoverIgnoresTheCollidersItCarries) {
    ground();
    CharacterMover& m = walker();
    // A pick-up range carried by the character, and a solid satchel at its hip.
    engine::GameObject& range = box("Range", {0, 1, 0}, {3, 2, 3}, true);
    range.transform().setParent(&m.transform());
    auto& rangeLog = range.addComponent<ContactRecorder>();
    // The satchel's nearest corner is about 0.47 from the capsule's axis, inside the 0.5 radius.
    // If it counted as an obstacle, it would be in the way from the first move.
    engine::GameObject& satchel = box("Satchel", {0.3f, 1, 0.6f}, {0.3f, 0.3f, 0.3f});
    satchel.transform().setParent(&m.transform());
    walk(m, {0, 0, 2}, 20);

    EXPECT_GT(m.transform().position().z, 0.7f) << "not held back by its own satchel";
    // Empty means that neither the mover nor the satchel inside the range was recorded.
    EXPECT_TRUE(rangeLog.events.empty());
}
