/*
 * Drives the player through input axes and buttons, or writes its fields directly, and checks
 * movement, posture, health, sounds, death, ladders and grenade throws. The rig comes from Kit,
 * and the tests that need it running wake it first and then step it. Many limits are stated as
 * bounds, because an event is only seen at the end of the frame in which it happens. Fall damage
 * is tested with its own frame length, passed straight to the world's step.
 */
#include "KitFixture.h"

#include "fpweapons/ladder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace {

using kittest::clip;

class Player : public kittest::Kit {
protected:
    float height() const { return player->transform().position().y; }
    // Takes the height of the underside. The box is 1 thick, so its centre goes half a unit
    // higher.
    engine::GameObject& ceiling(float bottom) {
        engine::GameObject& g = w.create("Ceiling");
        g.transform().setPosition({0, bottom + 0.5f, 0});
        g.addComponent<physics::BoxCollider>().size = {4, 1, 4};
        return g;
    }
};

TEST_F(Player, HoldingJumpJumpsAgainOnlyAfterJumpIntervalSecondsOnTheGround) {
    wake(70); // past nextjump 1.2 s
    ASSERT_TRUE(mover->isGrounded());
    hold("Jump");
    std::vector<double> takeOffs;
    // Comparing each frame with the one before finds the moment of leaving the ground and of
    // touching it again.
    bool wasGrounded = true;
    double landedAt = -1;
    for (int i = 0; i < 250; ++i) {
        steps(1);
        const bool grounded = mover->isGrounded();
        if (wasGrounded && !grounded) takeOffs.push_back(w.time().time());
        // Only the first landing is kept, since the wait is measured from there to the second
        // take-off.
        if (!wasGrounded && grounded && landedAt < 0) landedAt = w.time().time();
        wasGrounded = grounded;
    }
    // Elements 0 and 1 are read below, so fewer than two jumps must end the test here.
    ASSERT_GE(takeOffs.size(), 2u);
    ASSERT_GT(landedAt, takeOffs[0]);
    // The margins allow for both times being stamped at the ends of 0.02 s frames.
    EXPECT_GE(takeOffs[1] - landedAt, 1.5 - 0.05) << "1.5 s on the ground after landing";
    EXPECT_LE(takeOffs[1] - landedAt, 1.5 + 0.1);
}

// Fall damage is air time × falldamage × 2, and only above the threshold. Frames of 1/64 s keep the
// air time exact.
struct FallCase {
    float airTimeAtLanding;
    // Expected loss in hit points: 2.5 s × 10 × 2 = 50.
    float lost;
};
class FallDamage : public Player, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallDamage, LandingCostsAirTimeTimesFallDamageTimesTwoAboveTheThreshold) {
    const FallCase c = GetParam();
    control->falldamage = 10;
    wake(30);
    control->hitpoints = 500; // regenerating: the loss shows against the regeneration of the frame
    // One frame to leave the ground (standing still a metre up), then one that falls and lands.
    player->transform().setPosition({0, 1, 0});
    // With no movement in the first frame, the player stays in the air and is seen as off the
    // ground.
    control->moveDirection = {0, 0, 0};
    w.step(1.0f / 64);
    ASSERT_FALSE(mover->isGrounded());
    // The landing frame itself adds 1/64 s, so the air time is set one frame short and reaches the
    // case's value exactly.
    control->airTime = c.airTimeAtLanding - 1.0f / 64;
    // At 100 units a second one frame covers about 1.56 units, more than the one unit down to the
    // floor.
    control->moveDirection = {0, -100, 0};
    w.step(1.0f / 64);
    ASSERT_TRUE(mover->isGrounded());
    // Both frames regenerate, because 500 is below the maximum. That gain has to be added before
    // comparing.
    const float regenOfTwoFrames = 2 * control->regen / 64;
    EXPECT_NEAR(control->hitpoints, 500 - c.lost + regenOfTwoFrames, 0.01f);
}
INSTANTIATE_TEST_SUITE_P(Falls, FallDamage, ::testing::Values(FallCase{2.5f, 50}, FallCase{2.0f, 0}));

TEST_F(Player, CrouchTogglesUnderOpenSkyButNotUnderALowCeiling) {
    wake(10);
    hold("Crouch");
    steps(1);
    // The frame without the button makes the next hold count as a new press. Holding on would not
    // toggle again.
    hold("Crouch", false);
    steps(1);
    EXPECT_TRUE(control->crouching);
    EXPECT_FLOAT_EQ(mover->height, 1);
    seconds(2);
    EXPECT_NEAR(view->transform().localPosition().y, 0.9f, 0.02f) << "the camera comes down";
    EXPECT_FALSE(control->canclimb);
    hold("Crouch");
    steps(1);
    hold("Crouch", false);
    steps(1);
    EXPECT_FALSE(control->crouching);

    // The player is standing again, and the underside at 2.0 is inside the 2.2 units that are
    // checked.
    ceiling(2.0f);
    hold("Crouch");
    steps(1);
    hold("Crouch", false);
    steps(1);
    EXPECT_FALSE(control->crouching) << "something within 2.2 units above: the posture stays";
}

TEST_F(Player, Fire2RunsOnlyWhileMovingForward) {
    wake(10);
    // Fire2 stays held to the end, so only the direction of movement decides whether the player
    // runs.
    hold("Fire2");
    w.input().setAxis("Vertical", -1);
    seconds(0.5f);
    EXPECT_FALSE(control->running);
    w.input().setAxis("Vertical", 0);
    w.input().setAxis("Horizontal", 1);
    seconds(0.5f);
    EXPECT_FALSE(control->running) << "sideways";
    w.input().setAxis("Horizontal", 0);
    w.input().setAxis("Vertical", 1);
    seconds(0.5f);
    EXPECT_TRUE(control->running);
    EXPECT_FLOAT_EQ(control->speed, 8);
    EXPECT_NEAR(glm::length(mover->velocity()), 8, 0.5f);
}

TEST_F(Player, TheHealthNumberIsATenthRoundedHalfToEven) {
    struct Case {
        float points;
        int shown;
    };
    // Ties show the rule: 98.5 goes to 98, 99.5 to 100, 0.5 to 0 and 1.5 to 2. The last case,
    // 99.49, is no tie and simply rounds down.
    for (Case c : {Case{1000, 100}, Case{995, 100}, Case{985, 98}, Case{5, 0}, Case{15, 2}, Case{994.9f, 99}})
        EXPECT_EQ(playercontroller::healthNumber(c.points), c.shown) << c.points;

    auto& text = w.create("Health").addComponent<ui::Text>();
    control->healthtext = &text;
    auto& pain = w.create("Pain").addComponent<ui::RawImage>();
    control->painflashtexture = &pain;
    wake(5);
    EXPECT_EQ(text.text, "100");
    control->hitpoints = 500;
    steps(1);
    EXPECT_EQ(text.text, "50");
    seconds(1);
    // The step above already added 2 points, so about 602 is expected after the second. The
    // tolerance of 2.1 covers that frame.
    EXPECT_NEAR(control->hitpoints, 600, 2.1f) << "100 a second";
    control->hitpoints = 999;
    steps(1);
    // From 999 one frame adds 2 and gives 1001. The value is not cut back to 1000, but a further
    // frame must not raise it beyond the same bound.
    EXPECT_LE(control->hitpoints, 1000 + control->regen * frame)
        << "past the maximum by one frame's gain at most";
    steps(1);
    EXPECT_GE(control->hitpoints, 1000);
    EXPECT_LE(control->hitpoints, 1000 + control->regen * frame);
}

TEST_F(Player, TwoHurtSoundsInARowNeverRepeatWithThreeClips) {
    control->hurtsounds = {clip("HurtA"), clip("HurtB"), clip("HurtC")};
    wake(5);
    // The clip that starts in slot 0 counts as the last one played, so the first hit must avoid it
    // too.
    std::string last = control->hurtsounds[0]->name();
    for (int i = 0; i < 30; ++i) {
        control->Damage(1);
        ASSERT_FALSE(sound->plays().empty());
        const std::string played = sound->plays().back().clip;
        EXPECT_NE(played, last) << "hit " << i;
        // With the last clip kept in slot 0, avoiding a repeat comes down to not choosing that
        // slot.
        EXPECT_EQ(control->hurtsounds[0]->name(), played) << "the clip just played waits in slot 0";
        last = played;
        steps(1);
    }
    EXPECT_NEAR(recoil->rotationY, 0, 5) << "each hit kicks the view, which returns";
}

TEST_F(Player, AHitWithFewerThanTwoHurtSoundsPlaysTheOneOrNone) {
    wake(5);
    control->Damage(10);
    // Without clips there is no sound, yet the hit still costs its points.
    EXPECT_TRUE(sound->plays().empty());
    EXPECT_FLOAT_EQ(control->hitpoints, 990);
    control->hurtsounds = {clip("OnlyOuch")};
    control->Damage(10);
    ASSERT_EQ(sound->playsOf("OnlyOuch").size(), 1u);
    // No frame passes between the two hits, so no regeneration blurs the sum: 1000 - 10 - 10 =
    // 980.
    EXPECT_FLOAT_EQ(control->hitpoints, 980);
}

TEST_F(Player, AtZeroHitPointsTheDeadBodyTakesThePlayersPlace) {
    engine::GameObject& body = w.create("DeadBody");
    body.setActive(false);
    control->Deadplayer = &body;
    wake(5);
    // The position is copied now, because the player object is gone once the body has replaced it.
    const engine::Vector3 at = player->transform().position();
    control->Damage(1000);
    steps(2);
    EXPECT_EQ(engine::GameObject::find("playerController"), nullptr);
    engine::GameObject* corpse = engine::GameObject::find("DeadBody(Clone)");
    ASSERT_NE(corpse, nullptr);
    EXPECT_NEAR(glm::length(corpse->transform().position() - at), 0, 0.01f);
}

TEST_F(Player, ALadderLiftsThePlayerOntoItsRungsAndClimbsWithVertical) {
    engine::GameObject& rungs = w.create("Ladder");
    // The volume reaches from z = 0.4 to 1.6 and from the floor up to y = 6, so a player walking
    // forward from the origin enters it at once.
    rungs.transform().setPosition({0, 3, 1});
    auto& volume = rungs.addComponent<physics::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {1.2f, 6, 1.2f};
    rungs.addComponent<ladder>();
    engine::GameObject& wall = w.create("Wall");
    // The wall begins at z = 1.6, right behind the rungs, and keeps the player from walking out
    // through the far side.
    wall.transform().setPosition({0, 3, 1.8f});
    wall.addComponent<physics::BoxCollider>().size = {2, 6, 0.4f};
    wake(10);
    w.input().setAxis("Vertical", 1);
    seconds(1.0f);
    EXPECT_TRUE(control->climbladder);
    EXPECT_TRUE(rotate->climbing);
    EXPECT_TRUE(inventory->hideweapons) << "no weapon in hand on a ladder";
    EXPECT_GT(height(), 1.0f);
    w.input().setAxis("Vertical", 0);
    // The input is already released here, so the height is compared with itself half a second
    // later.
    const float held = height();
    seconds(0.5f);
    EXPECT_NEAR(height(), held, 0.05f) << "holds on without input";
}

TEST_F(Player, AThrowWithNoGrenadeOrWhileTheThrowClipPlaysDoesNothing) {
    auto& body = grenadeTemplate->addComponent<physics::BoxCollider>();
    body.size = {0.1f, 0.1f, 0.1f};
    throwerComponent->ejectdelay = 0.5f;
    inventory->grenade = 2;
    wake(5);
    // The launcher is hidden in the rig and is shown by hand here, since no weapon does it in this
    // test.
    launcher->setActive(true);
    throwerComponent->throwstuff();
    // The grenade is taken off the count at the throw, not when the copy appears.
    EXPECT_EQ(inventory->grenade, 1);
    throwerComponent->throwstuff();
    EXPECT_EQ(inventory->grenade, 1) << "the throw clip still plays";
    // This is 24 frames, just short of the 0.5 s delay. The two frames after it pass the delay.
    seconds(0.48f);
    EXPECT_EQ(engine::GameObject::find("GrenadeTemplate(Clone)"), nullptr);
    seconds(0.04f);
    EXPECT_NE(engine::GameObject::find("GrenadeTemplate(Clone)"), nullptr);
    // The total is now 0.72 s, past the 0.6 s throw clip, so the next throw is accepted.
    seconds(0.2f);
    throwerComponent->throwstuff();
    EXPECT_EQ(inventory->grenade, 0);
    seconds(1);
    // After another second the clip is over, so only the empty count can stop this throw.
    throwerComponent->throwstuff();
    EXPECT_EQ(inventory->grenade, 0);
}

} // namespace
