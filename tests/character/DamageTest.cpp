/*
 * Follows a damage record from applyDamage to a character and on to listeners bound in scene JSON.
 * The fixture registers the types by name first, so that both scene loading and direct creation
 * can use them. HitRecorder stores whatever the events deliver, and Flincher overrides the damage
 * entry to show that the base health handling then stays out. The last test covers a binding that
 * must be refused while the scene loads.
 */
#include "platform/packages/character/Damage.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/character/CharacterBase.h"
#include "platform/packages/character/RegisterCharacterTypes.h"

#include <gtest/gtest.h>

namespace {

using character::Damage;

// Records what the scene-bound listeners of a character's events receive.
class HitRecorder : public engine::Behaviour {
public:
    std::vector<int> hits;
    std::vector<engine::GameObject*> deaths;
    int plainCalls = 0;
    void OnHit(Damage damage) { hits.push_back(damage.damageValue); }
    void OnDeath(engine::GameObject* dead) { deaths.push_back(dead); }
    void Plain() { ++plainCalls; }
    // The strings given here are the ones the scene JSON uses under "method".
    static void describe(engine::TypeBuilder<HitRecorder>& t) {
        t.method("OnHit", &HitRecorder::OnHit)
            .method("OnDeath", &HitRecorder::OnDeath)
            .method("Plain", &HitRecorder::Plain);
    }
};

// A character that replaces the damage entry: it only counts flinches.
class Flincher : public character::CharacterBase {
public:
    int flinches = 0;
    using CharacterBase::TakeDamage;
    // Declaring this override would hide the other base overloads of the same name, so the using
    // line brings them back into scope. The base version is not called, which leaves currentHealth
    // and isDead untouched.
    void TakeDamage(const Damage&, bool) override { ++flinches; }
};

class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        character::registerCharacterTypes();
        engine::registerType<HitRecorder>("HitRecorder");
        engine::registerType<Flincher>("Flincher");
    }
    engine::testing::World world;
};

TEST_F(DamageTest, SceneBoundHitAndDeathListenersGetTheRecordAndTheDeadObject) {
    // Both hit listeners hang on one event: OnHit takes the record, Plain takes no argument. Hat
    // has no components of its own, so a hit on it has to find its receiver on the parent.
    const char* scene = R"({ "format": 1, "objects": [
      { "name": "Listener", "components": [ { "type": "HitRecorder" } ] },
      { "name": "Outlaw", "components": [ { "type": "CharacterBase", "maxHealth": 3, "currentHealth": 3,
          "onReceiveDamage": [ { "target": "Listener", "component": "HitRecorder", "method": "OnHit" },
                               { "target": "Listener", "component": "HitRecorder", "method": "Plain" } ],
          "onDead": [ { "target": "Listener", "component": "HitRecorder", "method": "OnDeath" } ] } ],
        "children": [ { "name": "Hat" } ] } ] })";
    std::string errors;
    ASSERT_TRUE(world.loadScene(scene, &errors)) << errors;
    engine::GameObject* outlaw = engine::GameObject::find("Outlaw");
    engine::GameObject* hat = engine::GameObject::find("Hat");
    auto* recorder = engine::GameObject::find("Listener")->getComponent<HitRecorder>();
    auto* health = outlaw->getComponent<character::CharacterBase>();

    Damage shot;
    shot.damageValue = 2;
    EXPECT_TRUE(character::applyDamage(hat, shot)); // a hit on a part reaches the body
    // Health goes 3 - 2 = 1 and then 1 - 1 = 0, so this second hit is the one that kills.
    shot.damageValue = 1;
    EXPECT_TRUE(character::applyDamage(outlaw, shot));
    EXPECT_TRUE(character::applyDamage(outlaw, shot)); // already dead: nothing more
    // Three calls returned true but two hits were recorded: true means a receiver was found, not
    // that health was lost.
    EXPECT_EQ(recorder->hits, (std::vector<int>{2, 1}));
    EXPECT_EQ(recorder->plainCalls, 2);
    EXPECT_EQ(recorder->deaths, (std::vector<engine::GameObject*>{outlaw}));
    EXPECT_TRUE(health->isDead);
    EXPECT_EQ(health->currentHealth, 0);
}

TEST_F(DamageTest, AnObjectWithoutReceiverOrNoObjectTakesNothing) {
    engine::GameObject& rock = world.create("Rock");
    EXPECT_FALSE(character::applyDamage(&rock, Damage{}));
    EXPECT_FALSE(character::applyDamage(nullptr, Damage{}));
}

TEST_F(DamageTest, AnOverriddenDamageEntryReplacesTheBaseHandling) {
    auto& townsperson = world.createWith<Flincher>("Townsperson");
    Damage shot;
    // Five times the starting health of 100, so a single pass through the base handling would show
    // in the last two checks.
    shot.damageValue = 500;
    character::applyDamage(&townsperson.gameObject(), shot);
    character::applyDamage(&townsperson.gameObject(), shot);
    EXPECT_EQ(townsperson.flinches, 2);
    EXPECT_EQ(townsperson.currentHealth, 100);
    EXPECT_FALSE(townsperson.isDead);
}

TEST_F(DamageTest, AListenerOnAMethodTakingAComponentNeedsAConstant) {
    // onDead hands over the dead object, which cannot fill an int parameter, and the binding gives
    // no constant to use instead.
    const char* scene = R"({ "format": 1, "objects": [
      { "name": "Outlaw", "components": [ { "type": "Health",
          "onDead": [ { "target": "Outlaw", "component": "Health", "method": "ChangeHealth" } ] } ] } ] })";
    std::string errors;
    EXPECT_FALSE(world.loadScene(scene, &errors));
    EXPECT_NE(errors.find("ChangeHealth takes a int"), std::string::npos) << errors;
}

} // namespace
