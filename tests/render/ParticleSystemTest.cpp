/*
 * Checks how particle systems emit, age, cap, record and remove their particles, without needing a
 * window. A test sets the fields of a system that does not start by itself, then either calls
 * Play() to run its timed cycle or Emit() to add particles at once. Time moves on through world
 * steps or through simulate() with a chosen step, and the results are read from the particle
 * count, the particles or the billboards. Ranges with equal ends take chance out, so that counts
 * and times can be worked out exactly.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/render/ParticleSystems.h"
#include "platform/render/RegisterRenderTypes.h"

#include <gtest/gtest.h>

namespace {

class Particles : public ::testing::Test {
protected:
    Particles() { render::registerRenderTypes(); }

    // A system that does not start by itself, so each test sets it up first.
    render::ParticleSystem& make(int seed = 7) {
        auto& object = world.create("Smoke");
        auto& p = object.addComponent<render::ParticleSystem>();
        // Switched off straight after creation, before a frame can run and start the system with
        // its default settings.
        p.playOnAwake = false;
        p.seed = seed;
        return p;
    }

    engine::testing::World world;
};

TEST_F(Particles, ABurstAtTheStartShowsTheFramePlayIsCalledAndDiesAfterItsLifetime) {
    auto& p = make();
    // A burst is a time and a count: fifty particles at second 0.
    p.bursts = {{0, 50}};
    p.startLifetime = {0.5f, 0.5f};
    p.duration = 0.2f;
    p.Play();
    // No frame has run since Play(), so the burst at time 0 must come from the call itself.
    EXPECT_EQ(p.particleCount(), 50u);
    world.steps(20); // a third of a second
    EXPECT_EQ(p.particleCount(), 50u);
    // Forty frames in all make 0.67 seconds, past the lifetime of 0.5; the first twenty, 0.33
    // seconds, were not.
    world.steps(20);
    EXPECT_EQ(p.particleCount(), 0u);
    EXPECT_FALSE(p.isAlive()) << "a one-shot cycle ends after its duration";
}

TEST_F(Particles, RateOverTimeEmitsThroughTheCycleOnlyAndLoopingRestartsIt) {
    auto& p = make();
    p.rateOverTime = 60;
    p.duration = 0.5f;
    // Far longer than the second simulated here, so nothing dies and the count equals the number
    // emitted.
    p.startLifetime = {10, 10};
    p.Play();
    for (int i = 0; i < 60; ++i)
        p.simulate(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<float>(p.particleCount()), 30.0f, 1.0f) << "half a second of emission";

    auto& looping = make();
    looping.rateOverTime = 60;
    looping.duration = 0.5f;
    looping.looping = true;
    // The time is measured within the cycle. With cycles of 0.5 seconds it fires at 0.25 and 0.75,
    // which gives the 10 added to the 60 below.
    looping.bursts = {{0.25f, 5}};
    looping.startLifetime = {10, 10};
    looping.Play();
    for (int i = 0; i < 60; ++i)
        looping.simulate(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<float>(looping.particleCount()), 60.0f + 10.0f, 1.0f)
        << "a second of emission and the burst once a cycle";
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(Particles, MaxParticlesCapsEmission) {
    auto& p = make();
    p.maxParticles = 100;
    // Works without Play(). What goes beyond the cap is dropped.
    p.Emit(2000);
    EXPECT_EQ(p.particleCount(), 100u);
    // A negative count neither adds nor removes particles.
    p.Emit(-3);
    EXPECT_EQ(p.particleCount(), 100u);
}

TEST_F(Particles, SizeAndColourFollowTheLifeAndMotionFollowsGravityAndDrag) {
    auto& p = make();
    // No speed of its own, so any fall measured below comes from gravity.
    p.startSpeed = {0, 0};
    p.startSize = {2, 2};
    p.sizeStart = 1;
    p.sizeEnd = 3;
    p.startColor = {1, 0, 0, 1};
    p.endColor = {0, 0, 1, 0};
    p.startLifetime = {1, 1};
    p.gravityModifier = 1;
    p.Emit(1);
    // Half of the one-second life, so size and colour should be midway: 2 × (1 + 3) / 2 = 4, and
    // red and alpha fall from 1 to 0.5.
    p.simulate(0.5f);
    std::vector<render::ParticleBillboard> out;
    p.appendBillboards(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].size, 4.0f, 1e-4f) << "half way from 2 × 1 to 2 × 3";
    EXPECT_NEAR(out[0].color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(out[0].color.a, 0.5f, 1e-4f);
    EXPECT_LT(out[0].position.y, -2.0f) << "gravity pulls it down";
}

TEST_F(Particles, EveryParticleCarriesItsObjectsLayerSoOnlyCamerasShowingItDrawIt) {
    auto& p = make();
    p.gameObject().setLayer(30);
    p.Emit(2);
    std::vector<render::ParticleBillboard> out;
    p.appendBillboards(out);
    ASSERT_EQ(out.size(), 2u);
    for (const auto& b : out)
        EXPECT_EQ(b.layer, 30);
}

TEST_F(Particles, ASeedRepeatsTheSameCloudAndTheSpreadConeHoldsTheDirection) {
    auto& a = make(42);
    auto& b = make(42);
    for (auto* p : {&a, &b}) {
        p->direction = {0, 0, 1};
        p->spreadAngle = 10;
        // With a speed of exactly 1 the z component of the velocity is the cosine of its angle to
        // the axis, so 10 degrees means at least about 0.985.
        p->startSpeed = {1, 1};
        p->Emit(200);
    }
    // Must hold before the loop, which indexes both systems by the count of the first.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (std::size_t i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
        EXPECT_GE(a.particles()[i].velocity.z, std::cos(10.0f * engine::math::degToRad) - 1e-4f);
    }
}

TEST_F(Particles, TheDrawingPhaseRecordsTheBillboardsOfLiveSystemsHeadless) {
    auto& p = make();
    p.additive = true;
    p.startLifetime = {5, 5};
    p.Emit(12);
    // The draw list is filled while a frame runs, not by Emit().
    world.step();
    auto* systems = render::ParticleSystems::current();
    ASSERT_NE(systems, nullptr);
    EXPECT_EQ(systems->drawList().size(), 12u);
    EXPECT_TRUE(systems->drawList()[0].additive);
    p.gameObject().setActive(false);
    // Another frame is needed for the list to be made again without the inactive system.
    world.step();
    EXPECT_TRUE(systems->drawList().empty()) << "inactive systems are not drawn";
}

TEST_F(Particles, DestroyWhenDoneRemovesTheObjectAfterTheLastParticle) {
    auto& p = make();
    p.destroyWhenDone = true;
    p.bursts = {{0, 3}};
    p.startLifetime = {0.1f, 0.1f};
    p.duration = 0.05f;
    // Taken while the object still exists. It turns false once the object is destroyed, whereas p
    // would then dangle and must not be used.
    engine::Ref<engine::GameObject> object(&p.gameObject());
    p.Play();
    // Twenty frames make 0.33 seconds, well past the 0.05 of the cycle and the 0.1 of the last
    // particle.
    world.steps(20);
    EXPECT_FALSE(object);
}

TEST_F(Particles, ASceneFileSetsEveryKnob) {
    std::string errors;
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [ { "name": "Dust", "components": [
        { "type": "ParticleSystem", "duration": 2, "looping": true, "startLifetime": [1, 2],
          "bursts": [ { "time": 0, "count": 4 } ], "startColor": [0.8, 0.6, 0.4, 0.5], "seed": 3 } ] } ] })",
                                &errors))
        << errors;
    auto* p = world.scene().find("Dust")->getComponent<render::ParticleSystem>();
    ASSERT_NE(p, nullptr);
    // The scene does not mention playOnAwake, so this also shows that it is on by default. The
    // burst at time 0 is already there before the first step.
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 4u);
    EXPECT_EQ(p->startLifetime.y, 2.0f);
}

} // namespace
