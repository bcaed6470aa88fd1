#include "PhysicsFixture.h"

#include "platform/physics/HingeJoint.h"

using engine::Vector3;
using physics::HingeJoint;
using physics::Rigidbody;

class HingeTest : public PhysicsTest {
protected:
    // A sign held level by a hinge along X at one edge, so that it swings down.
    engine::GameObject& sign() {
        engine::GameObject& g = box("Sign", {0, 5, 0}, {1, 0.1f, 2});
        g.addComponent<Rigidbody>();
        auto& hinge = g.addComponent<HingeJoint>();
        hinge.anchor = {0, 0, -1};
        hinge.axis = {1, 0, 0};
        return g;
    }
};

TEST_F(HingeTest, HeldPartSwingsAboutItsAnchorAndFallsOnceTheJointIsDestroyed) {
    engine::GameObject& g = sign();
    auto* hinge = g.getComponent<HingeJoint>();
    float lowest = 5, widestAngle = 0;
    for (int i = 0; i < 60; ++i) {
        fixedSteps(1);
        lowest = std::min(lowest, g.transform().position().y);
        widestAngle = std::max(widestAngle, std::abs(hinge->angle()));
    }

    // Swinging: the middle went down to a metre below the hinge; the hinged edge stayed put.
    EXPECT_TRUE(hinge->isHolding());
    Vector3 hingedEdge = g.transform().transformPoint({0, 0, -1});
    EXPECT_NEAR(hingedEdge.y, 5.0f, 0.05f);
    EXPECT_NEAR(hingedEdge.z, -1.0f, 0.05f);
    EXPECT_LT(lowest, 4.1f);
    EXPECT_GT(widestAngle, 80.0f);

    // Breaking the hinge, as a delayed "BrakeHinge" would.
    engine::destroy(hinge);
    fixedSteps(50);

    EXPECT_EQ(g.getComponent<HingeJoint>(), nullptr);
    EXPECT_LT(g.transform().transformPoint({0, 0, -1}).y, 2.0f) << "nothing holds the part up any more";
}

TEST_F(HingeTest, DisablingTheJointFreesTheBodyAndEnablingHoldsItAgain) {
    engine::GameObject& g = sign();
    auto* hinge = g.getComponent<HingeJoint>();
    fixedSteps(1);
    hinge->setEnabled(false);
    fixedSteps(10);
    EXPECT_FALSE(hinge->isHolding());
    float y = g.transform().position().y;
    EXPECT_LT(y, 4.9f);

    hinge->setEnabled(true);
    fixedSteps(1);
    EXPECT_TRUE(hinge->isHolding());
}

TEST_F(HingeTest, HingeBetweenTwoBodiesKeepsThemTogether) {
    engine::GameObject& post = box("Post", {0, 5, 0}, {0.2f, 0.2f, 0.2f});
    post.addComponent<Rigidbody>().isKinematic = true;
    engine::GameObject& door = box("Door", {0, 5, 1}, {0.1f, 2, 2});
    door.addComponent<Rigidbody>();
    auto& hinge = door.addComponent<HingeJoint>();
    hinge.connectedBody = post.getComponent<Rigidbody>();
    hinge.anchor = {0, 0, -1};
    hinge.axis = {0, 1, 0};
    fixedSteps(100);

    EXPECT_TRUE(hinge.isHolding());
    EXPECT_NEAR(door.transform().position().y, 5.0f, 0.1f) << "held against gravity by the post";
}

TEST_F(HingeTest, JointWithoutABodyWarnsOnceAndWaits) {
    engine::GameObject& g = box("Loose", {0, 5, 0}, {1, 1, 1});
    auto& hinge = g.addComponent<HingeJoint>();
    fixedSteps(3);
    EXPECT_EQ(w.log().count("needs a Rigidbody"), 1);
    EXPECT_FALSE(hinge.isHolding());

    g.addComponent<Rigidbody>();
    fixedSteps(1);
    EXPECT_TRUE(hinge.isHolding());
}

TEST_F(HingeTest, JointThatTakesMoreThanItsBreakForceBreaksAndGoes) {
    engine::GameObject& g = sign();
    auto* hinge = g.getComponent<HingeJoint>();
    hinge->breakForce = 1.0f; // far less than the sign's weight
    hinge->setEnabled(false);
    hinge->setEnabled(true);
    // One long frame of several fixed steps: once broken it stays broken until it is gone.
    w.step(0.1f);
    EXPECT_EQ(g.getComponent<HingeJoint>(), nullptr);
    EXPECT_LT(g.transform().transformPoint({0, 0, -1}).y, 4.95f) << "the hinged edge dropped";
}
