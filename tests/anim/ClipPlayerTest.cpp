/*
 * Checks how a ClipPlayer starts, times, blends and stops clips, by asking it what is playing and
 * by reading where the Body part ends up. Ready holds Body at x = 10 and Aim at x = 20, so x tells
 * which clip or mix is applied, while Fire moves z. The default clip starts with the first step
 * unless playAutomatically is cleared before it.
 */
#include "AnimFixture.h"

class ClipPlayerTest : public AnimTest {
protected:
    ClipPlayerTest() {
        auto fire = std::make_shared<anim::AnimationClip>("Fire");
        fire->position("Body", {{0, {0, 0, 0}}, {0.5f, {0, 0, -1}}});
        fire->finish();
        library().addClip(fire);
        holdClip("Ready", "Body", {10, 0, 0}, 1, false);
        holdClip("Aim", "Body", {20, 0, 0}, 1, true);
    }

    // Ready is named just as the default, without addClip(), and can be played all the same.
    anim::ClipPlayer& player() {
        auto& p = model->addComponent<anim::ClipPlayer>();
        EXPECT_TRUE(p.addClip("Fire"));
        EXPECT_TRUE(p.addClip("Aim"));
        EXPECT_TRUE(p.setDefaultClip("Ready"));
        return p;
    }
};

TEST_F(ClipPlayerTest, PlaysTheDefaultClipAtStartAndStopsAClipAtItsEnd) {
    auto& p = player();
    w.step(0.1f);
    EXPECT_TRUE(p.isPlaying("Ready"));
    EXPECT_TRUE(p.isPlaying());
    EXPECT_FLOAT_EQ(bodyX(), 10);
    // Ready lasts 1 s and does not loop; these steps bring the total to 1.1 s.
    w.steps(10, 0.1f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FLOAT_EQ(bodyX(), 10) << "the last pose stays";
    EXPECT_FLOAT_EQ(p.clipLength("Fire"), 0.5f);
    EXPECT_EQ(p.defaultClipName(), "Ready");
}

TEST_F(ClipPlayerTest, ClipSpeedSetsHowLongAClipPlays) {
    auto& p = player();
    p.playAutomatically = false;
    w.step(0.1f);
    p.setClipSpeed("Fire", 2);
    EXPECT_TRUE(p.play("Fire"));
    // At speed 2 this is 0.25 s of clip time, half of Fire's 0.5 s, so z is halfway to -1. The
    // same step again reaches the end.
    w.step(0.125f);
    EXPECT_NEAR(body->transform().localPosition().z, -0.5f, 1e-4f);
    EXPECT_TRUE(p.isPlaying("Fire"));
    w.step(0.125f);
    EXPECT_FALSE(p.isPlaying("Fire"));
    EXPECT_FLOAT_EQ(p.clipSpeed("Fire"), 2);
}

TEST_F(ClipPlayerTest, PlayStopsTheOthersAndCrossFadeBlendsIntoTheNewClip) {
    auto& p = player();
    w.step(0.1f);
    EXPECT_TRUE(p.crossFade("Aim", 0.4f));
    w.step(0.1f);
    // 0.1 s of a 0.4 s fade gives Aim a quarter of the weight: 7.5 + 5 = 12.5.
    EXPECT_NEAR(bodyX(), 10 * 0.75f + 20 * 0.25f, 1e-3f);
    EXPECT_TRUE(p.isPlaying("Ready")) << "fading out still counts as playing";
    w.steps(3, 0.1f);
    EXPECT_NEAR(bodyX(), 20, 1e-3f);
    EXPECT_FALSE(p.isPlaying("Ready"));
    p.play("Fire");
    EXPECT_FALSE(p.isPlaying("Aim"));
    EXPECT_FALSE(p.play("Nothing"));
    EXPECT_EQ(w.log().count("no clip \"Nothing\""), 1);
    p.stop();
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ClipPlayerTest, ASceneFileListsTheClips) {
    std::string errors;
    ASSERT_TRUE(w.loadScene(R"({ "format": 1, "objects": [ { "name": "Rifle",
        "components": [ { "type": "ClipPlayer", "clips": ["Fire"], "defaultClip": "Ready" } ],
        "children": [ { "name": "Body" } ] } ] })",
                            &errors))
        << errors;
    auto* p = engine::GameObject::find("Rifle")->getComponent<anim::ClipPlayer>();
    w.step(0.1f);
    EXPECT_TRUE(p->isPlaying("Ready"));
    EXPECT_TRUE(p->hasClip("Fire"));
    // A clip that cannot be found fails the whole load, and the error names the file that was
    // looked for.
    EXPECT_FALSE(w.loadScene(R"({ "format": 1, "objects": [ { "name": "Rifle",
        "components": [ { "type": "ClipPlayer", "clips": ["Missing"] } ] } ] })",
                             &errors));
    EXPECT_NE(errors.find("animations/Missing.json"), std::string::npos) << errors;
}
