/*
 * Tests the explosion component in a small physics world, and then the effect templates that ship
 * as content. An explosion is set up first and goes off in a following step, so a test can still
 * change its fields after creating it. Damage reaches receivers by method name and falls off with
 * distance, while the push acts on rigid bodies. Component types have to be registered before
 * objects or scenes use them.
 */
#include "platform/packages/fpkit/Explosion.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/fpkit/RegisterFpkitTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

// Takes hits under the name props and NPCs answer to.
class DamageTaker : public engine::Behaviour {
public:
    std::vector<float> hits;
    void Damage(float amount) { hits.push_back(amount); }
    // Registering the method under its name is what lets a call by name find it. Without this the
    // component would sit on the body and receive nothing.
    static void describe(engine::TypeBuilder<DamageTaker>& t) { t.method("Damage", &DamageTaker::Damage); }
};

class Blast : public ::testing::Test {
protected:
    Blast() {
        physics::registerPhysicsTypes();
        fpkit::registerFpkitTypes();
        engine::registerType<DamageTaker>("DamageTaker");
        physics::install(world.engine());
    }
    engine::GameObject& box(const std::string& name, engine::Vector3 at,
                            engine::GameObject* parent = nullptr) {
        auto& g = world.create(name, parent);
        g.transform().setPosition(at);
        g.addComponent<physics::BoxCollider>();
        return g;
    }
    // The position is set before the component is added, so the blast is centred on `at`.
    fpkit::Explosion& explode(engine::Vector3 at) {
        auto& g = world.create("Explosion");
        g.transform().setPosition(at);
        auto& e = g.addComponent<fpkit::Explosion>();
        e.radius = 10;
        e.maxDamage = 100;
        return e;
    }
    engine::testing::World world;
};

TEST_F(Blast, DamageFallsWithDistanceAndEachBodyIsHitOnce) {
    auto& near = box("Near", {2.5f, 0, 0});
    auto& taker = near.addComponent<DamageTaker>();
    // A second collider of the same body: still one hit.
    box("Arm", {3.5f, 0, 0}, &near);
    auto& far = box("Far", {20, 0, 0});
    auto& farTaker = far.addComponent<DamageTaker>();
    // One step before the blast lets the physics take in the new colliders, which the explosion
    // has to find.
    world.step(0.02f);

    auto& e = explode({0, 0, 0});
    world.step(0.02f);
    ASSERT_EQ(taker.hits.size(), 1u);
    // The box is 1 m wide, so its near face is at 2.5 - 0.5 = 2 m and the damage is 100 * (1 -
    // 0.2) = 80. The arm's face at 3 m would give 70, so the nearest collider counts.
    EXPECT_NEAR(taker.hits[0], 100.0f * (1 - 2.0f / 10), 0.5f) << "measured to the nearest point of the body";
    EXPECT_TRUE(farTaker.hits.empty()) << "outside the radius";
    EXPECT_EQ(e.receiversHit(), 1);
    EXPECT_FLOAT_EQ(e.damageAt(0), 100);
    EXPECT_FLOAT_EQ(e.damageAt(10), 0);
    // Beyond the radius the formula alone would give 100 * (1 - 2.5) = -150. The result is held at
    // 0, so distance can't heal.
    EXPECT_FLOAT_EQ(e.damageAt(25), 0);
}

TEST_F(Blast, PushesDynamicBodiesAwayAndLeavesKinematicOnes) {
    auto& crate = box("Crate", {3, 0.5f, 0});
    auto& body = crate.addComponent<physics::Rigidbody>();
    // Without gravity an upward velocity can only come from the blast.
    body.useGravity = false;
    auto& post = box("Post", {-3, 0.5f, 0});
    auto& fixed = post.addComponent<physics::Rigidbody>();
    fixed.isKinematic = true;
    world.step(0.02f);

    auto& e = explode({0, 0, 0});
    world.step(0.02f);
    world.step(0.02f);
    // Two bodies lie within the radius, but the kinematic one is not counted.
    EXPECT_EQ(e.bodiesPushed(), 1);
    EXPECT_GT(body.velocity().x, 0.5f);
    EXPECT_GT(body.velocity().y, 0.0f) << "thrown upwards";
}

TEST_F(Blast, TheFlashFadesAndTheObjectGoesAfterItsLifetime) {
    auto& e = explode({0, 0, 0});
    auto& light = world.create("Flash", &e.gameObject()).addComponent<render::Light>();
    e.flash = &light;
    e.flashIntensity = 8;
    e.flashDuration = 0.2f;
    e.lifetime = 0.5f;
    // The reference turns false once the object is destroyed. The plain references `e` and `light`
    // are dangling from then on and must not be used after the last steps.
    engine::Ref<engine::GameObject> object(&e.gameObject());
    world.step(0.02f);
    EXPECT_GT(light.intensity, 6.0f);
    // 16 steps make 0.32 s, past the 0.2 s flash but before the 0.5 s lifetime, so the light still
    // exists when it is read.
    world.steps(15, 0.02f);
    EXPECT_FLOAT_EQ(light.intensity, 0.0f);
    world.steps(30, 0.02f);
    EXPECT_FALSE(object);
}

} // namespace

namespace {

TEST(EffectTemplates, EachLoadsFromContentAndPlaysItsParticles) {
    physics::registerPhysicsTypes();
    audio::registerAudioTypes();
    fpkit::registerFpkitTypes();
    for (const char* name : {"Explosion", "MuzzleSmoke", "ImpactDust", "GallopDust"}) {
        // A fresh world for each name, so one effect can't be found in place of another.
        engine::testing::World world;
        std::string errors;
        const std::string scene = std::string(R"({ "format": 1, "objects": [ { "template": ")") + name +
                                  R"(", "name": "Effect" } ] })";
        ASSERT_TRUE(world.loadScene(scene, &errors)) << name << ": " << errors;
        auto* effect = world.scene().find("Effect");
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->getComponentsInChildren<render::ParticleSystem>().empty()) << name;
    }
}

} // namespace
