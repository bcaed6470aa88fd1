/*
 * Plays a looping clip that moves the root along z on an object with a character mover and checks
 * where it ends up. The first part runs it into a wall, and the second installs a move callback
 * and checks that the position then stays put.
 */
#include "AnimFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"

// Root motion handed to a character mover is swept through the world: it stops at a wall.
TEST_F(AnimTest, RootMotionGoesThroughTheCharacterMoverWhenThereIsOne) {
    physics::registerPhysicsTypes();
    physics::install(w.engine());
    auto walk = std::make_shared<anim::AnimationClip>("MoverWalk");
    // Looping matters for the last step, which runs after the clip's first second is over and
    // still needs a non-zero delta.
    walk->position("", {{0, {0, 0, 0}}, {1, {0, 0, 4}}}).setLoop(true);
    walk->finish();
    library().addClip(walk);
    std::string error;
    ASSERT_TRUE(library().addController(
        "MoverRoot",
        R"({ "format": 1, "layers": [ { "name": "Base", "states": [ { "name": "Walk", "clip": "MoverWalk" } ] } ] })",
        error))
        << error;
    engine::GameObject& wall = w.create("Wall");
    wall.transform().setPosition({0, 1, 3});
    wall.addComponent<physics::BoxCollider>().size = {10, 4, 1};
    engine::GameObject& walker = w.create("Walker");
    walker.transform().setPosition({0, 1.1f, 0});
    walker.addComponent<physics::CharacterMover>();
    auto& a = walker.addComponent<anim::AnimationController>();
    a.setController("MoverRoot");
    a.applyRootMotion = true;
    // Sixty steps of 1/60 s play one second, which would carry the walker to z = 4 if nothing
    // stood in the way.
    w.steps(60, 1.0f / 60);
    const float z = walker.transform().position().z;
    EXPECT_GT(z, 1.5f);
    EXPECT_LT(z, 2.5f) << "the mover stops at the wall (its face at z = 2.5, less the radius)";

    bool handed = false;
    a.onAnimatorMove = [&](anim::AnimationController& c) { handed = glm::length(c.deltaPosition()) > 0; };
    // Back at z = -5 the wall is far ahead, so an unchanged position can't be put down to it.
    walker.transform().setPosition({0, 1.1f, -5});
    w.step(1.0f / 60);
    EXPECT_TRUE(handed);
    EXPECT_FLOAT_EQ(walker.transform().position().z, -5) << "the handler decides; nothing moves by itself";
}
