/*
 * Checks the scenery props by running a small world past their deadlines: dynamite that explodes,
 * a house bar that drains until the level fails, flickering lights, hinges that break and dust
 * behind a horse. Timed effects are bracketed by one check shortly before the moment and one
 * shortly after, which leaves room for frame rounding. Objects expected to vanish are watched
 * through engine::Ref, while blasts() and failures() count outcomes, so a repeated explosion or
 * failure shows up as well as a missing one. The noise test needs no world and stands outside the
 * fixture.
 */
#include "ActorsFixture.h"
#include "actors/HingeTest.h"
#include "actors/HoofDust.h"
#include "actors/Lightflicker.h"
#include "actors/PerlinNoise.h"
#include "actors/dynamite.h"
#include "actors/houseDamage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"

namespace {

class Props : public ActorsTest {
protected:
    // A stored object, never run, standing in for the explosion template.
    engine::GameObject& blastTemplate() { return world.engine().templateScene().createObject("Blast"); }
    // Counts active root objects carrying the name a spawned copy gets. The template is called
    // plain "Blast" and lives in the template scene, so it is not counted.
    int blasts() {
        int n = 0;
        for (auto* o : world.scene().rootObjects())
            n += o->name() == "Blast(Clone)" && o->activeSelf();
        return n;
    }
};

TEST_F(Props, UntouchedDynamiteGoesOffAfterItsFuseOneUnitAboveItself) {
    auto& stored = blastTemplate();
    auto& charge = at("Dynamite", {4, 0, 2}).addComponent<dynamite>();
    charge.explosion = &stored;
    // A fuse of 1 s is checked at 0.95 s and again at 1.05 s.
    charge.waitTime = 1;
    engine::Ref<engine::GameObject> object(&charge.gameObject());
    world.runFor(0.95f);
    EXPECT_TRUE(object);
    EXPECT_EQ(blasts(), 0);
    world.runFor(0.1f);
    EXPECT_FALSE(object);
    ASSERT_EQ(blasts(), 1);
    for (auto* o : world.scene().rootObjects())
        if (o->name() == "Blast(Clone)") {
            // The charge stood at (4, 0, 2), so the blast belongs one unit higher, at (4, 1, 2).
            EXPECT_EQ(o->transform().position(), engine::Vector3(4, 1, 2));
        }
}

TEST_F(Props, DynamiteTakingFiftyDamageGoesOffOnTheNextFrameAndOnlyOnce) {
    auto& stored = blastTemplate();
    auto& charge = at("Dynamite", {0, 0, 0}).addComponent<dynamite>();
    charge.explosion = &stored;
    engine::Ref<engine::GameObject> object(&charge.gameObject());
    world.step();
    // Damage adds up: 30 leaves the charge in place, and a further 20 brings the total to the 50
    // that sets it off.
    charge.Damage(30);
    world.step();
    EXPECT_TRUE(object);
    charge.Damage(20);
    charge.explode(); // a second call the same frame
    world.step();
    EXPECT_FALSE(object);
    EXPECT_EQ(blasts(), 1);
}

TEST_F(Props, AHouseBarFromTenFailsTheLevelAtThirtyEightSecondsOnce) {
    auto& bar = world.create("Bar").addComponent<ui::Slider>();
    // The range is widened before the value is set, so that 10 fits even if the slider clamps to
    // its maximum.
    bar.setMaxValue(10);
    bar.setValue(10);
    at("House", {0, 0, 0}).addComponent<houseDamage>().slide = &bar;
    // Nine of the ten units are gone at 37.9 s; the last one goes by 38.1 s and raises the
    // failure.
    world.runFor(37.9f, 0.1f);
    EXPECT_EQ(failures(), 0);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    world.runFor(0.2f, 0.1f);
    EXPECT_EQ(failures(), 1);
    world.runFor(10, 0.1f);
    EXPECT_EQ(failures(), 1) << "the bar stays at 0; the failure is raised once";
}

TEST_F(Props, AHouseBarWhoseMinimumIsAboveZeroNeverFails) {
    auto& bar = world.create("Bar").addComponent<ui::Slider>();
    // The bar stops at its minimum of 1. Failure depends on reaching 0, not on reaching the bar's
    // own lower end, so this house survives however long it runs.
    bar.setMinValue(1);
    bar.setMaxValue(3);
    bar.setValue(3);
    at("House", {0, 0, 0}).addComponent<houseDamage>().slide = &bar;
    world.runFor(30, 0.1f);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_EQ(failures(), 0);
}

TEST_F(Props, TwoLightsWithOneSeedFlickerAlikeWithinTheirRange) {
    auto& a = at("LanternA", {0, 0, 0});
    auto& b = at("LanternB", {5, 0, 0});
    auto& lightA = a.addComponent<render::Light>();
    auto& lightB = b.addComponent<render::Light>();
    auto& flickerA = a.addComponent<Lightflicker>();
    auto& flickerB = b.addComponent<Lightflicker>();
    world.step();
    // Set after the first step so that nothing done at start-up can replace it. Equal values must
    // give both lights the same intensity in every frame, wherever they stand.
    flickerA.randomintensity = flickerB.randomintensity = 2.5f;
    // Both start outside the expected range, so the first sample replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 120; ++i) {
        world.step();
        EXPECT_FLOAT_EQ(lightA.intensity, lightB.intensity);
        low = std::min(low, lightA.intensity);
        high = std::max(high, lightA.intensity);
    }
    EXPECT_GE(low, 0.5f);
    EXPECT_LE(high, 2.5f);
    EXPECT_GT(high - low, 0.05f) << "it flickers";
}

TEST(PerlinNoiseTest, IsSmoothAndStaysAboutZeroToOne) {
    // Gradient noise is zero at whole-number coordinates, which becomes 0.5 once shifted to the
    // zero-to-one range.
    EXPECT_FLOAT_EQ(perlinNoise(3, 7), 0.5f);
    float previous = perlinNoise(1.3f, 0);
    for (int i = 1; i < 1000; ++i) {
        const float v = perlinNoise(1.3f, i * 0.01f);
        // A slight overshoot of 0.05 on either side is accepted, so callers must not rely on
        // strict limits.
        EXPECT_GE(v, -0.05f);
        EXPECT_LE(v, 1.05f);
        // Neighbouring samples are 0.01 apart. The walk runs from 0 to 9.99 and crosses whole
        // numbers, where a faulty blend between cells would show as a jump.
        EXPECT_LT(std::abs(v - previous), 0.05f);
        previous = v;
    }
    EXPECT_NE(perlinNoise(0.3f, 0.7f), perlinNoise(4.6f, 1.2f));
}

TEST_F(Props, AHingeWithTimeZeroBreaksOnTheFirstFrame) {
    auto& door = at("Door", {0, 2, 0});
    door.addComponent<physics::BoxCollider>();
    door.addComponent<physics::Rigidbody>();
    auto& joint = door.addComponent<physics::HingeJoint>();
    auto& hinge = door.addComponent<HingeTest>();
    hinge.hingeJoint = &joint;
    hinge.time = 0;
    engine::Ref<physics::HingeJoint> ref(&joint);
    world.step();
    EXPECT_FALSE(ref);

    auto& sign = at("Sign", {5, 2, 0});
    sign.addComponent<physics::BoxCollider>();
    sign.addComponent<physics::Rigidbody>();
    auto& holding = sign.addComponent<physics::HingeJoint>();
    // The time is left at its default, which puts the break between 2.9 and 3.1 s. The sign is
    // created after the door's step, so its countdown starts fresh.
    auto& later = sign.addComponent<HingeTest>();
    later.hingeJoint = &holding;
    engine::Ref<physics::HingeJoint> held(&holding);
    world.runFor(2.9f);
    EXPECT_TRUE(held);
    world.runFor(0.2f);
    EXPECT_FALSE(held);
}

TEST_F(Props, HoofDustRisesOnlyAtAGallopAndFullyFromTheFullRateSpeed) {
    auto& horse = at("Horse", {0, 0, 0});
    auto& dustObject = world.create("Dust", &horse);
    auto& dust = dustObject.addComponent<render::ParticleSystem>();
    dust.looping = true;
    dustObject.addComponent<HoofDust>();
    // Gives the dust a first position to measure from; speed comes from how far the horse moves
    // between steps.
    world.step(0.1f);
    struct Case {
        float speed;
        float rate;
    };
    // The figures fit a straight rise from 0 at speed 3 to 45 at speed 9: speed 6 gives (6 - 3) /
    // (9 - 3) * 45 = 22.5. Beyond 9 the rate stays at 45.
    for (const Case& c : {Case{0, 0}, Case{2.9f, 0}, Case{6, 22.5f}, Case{9, 45}, Case{14, 45}}) {
        // Moving speed * 0.1 units in a 0.1 s step produces the wanted speed; the dust object
        // follows as the horse's child.
        horse.transform().setPosition(horse.transform().position() + engine::Vector3(0, 0, c.speed * 0.1f));
        world.step(0.1f);
        EXPECT_NEAR(dust.rateOverTime, c.rate, 0.01f) << c.speed;
    }
    // Five units in 0.1 s is 50 units per second, far above a gallop, but purely vertical. Height
    // changes must not count, and the rate has to drop from 45 to 0 within this one step.
    horse.transform().setPosition(horse.transform().position() + engine::Vector3(0, 5, 0));
    world.step(0.1f);
    EXPECT_EQ(dust.rateOverTime, 0) << "a fall is not a gallop";
}

} // namespace
