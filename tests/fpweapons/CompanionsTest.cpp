/*
 * Fires the rig's ray, switches weapons, collects ammunition and knocks over a range target, then
 * reads the outcome from public state. The tests create their objects in the world that Kit
 * supplies. Those that use the player call wake() and then let time pass in fixed frames. Weapon
 * indices follow the order in which the guns were added, so the first gun is index 0 and the
 * second answers to key "2".
 */
#include "KitFixture.h"

#include "fpweapons/ammopickup.h"
#include "fpweapons/rangetarget.h"
#include "fpweapons/revolver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Takes "Damage" and "hitvector" and writes them down.
class DamageRecorder : public engine::Behaviour {
public:
    std::vector<float> damage;
    int hitvectors = 0;
    void Damage(float amount) { damage.push_back(amount); }
    void hitvector(engine::GameObject*) { ++hitvectors; }
    // The names bound here are the strings a shot sends, so they have to match them exactly.
    static void describe(engine::TypeBuilder<DamageRecorder>& t) {
        t.method("Damage", &DamageRecorder::Damage).method("hitvector", &DamageRecorder::hitvector);
    }
};

class Companions : public kittest::Kit {
protected:
    // The position is set after parenting and in world space, so a board given its parent's
    // position sits exactly on the parent.
    engine::GameObject& board(const std::string& tag, engine::Vector3 at,
                              engine::GameObject* parent = nullptr) {
        engine::GameObject& g = w.create("Board " + tag, parent);
        g.setTag(tag);
        g.transform().setPosition(at);
        g.addComponent<physics::BoxCollider>().size = {2, 2, 0.2f};
        return g;
    }
    // The template stays inactive. What the tests look for is its copy, whose name ends in
    // "(Clone)".
    engine::GameObject& effect(const std::string& name) {
        engine::GameObject& g = w.create(name);
        g.setActive(false);
        return g;
    }
    revolver& gun(const std::string& name) {
        return addWeapon<revolver>(name, {{"ready", 0.2f}, {"hide", 0.2f}}, [](revolver& r) {
            r.readyAnim = "ready";
            r.hideAnim = "hide";
            r.currentammo = 6;
        });
    }
};

TEST_F(Companions, AShotDamagesUpTheHierarchyPushesBodiesAndMarksBySurfaceTag) {
    firer->woodImpact = &effect("WoodHole");
    firer->metalImpact = &effect("Spark");
    firer->fleshImpact = &effect("Blood");
    firer->untaggedImpact = &effect("Dust");
    wake(3);
    // A null effect means that only the damage is checked for that tag, not the absence of a mark.
    struct Case {
        const char* tag;
        const char* effect;
    };
    for (Case c : {Case{"wood", "WoodHole"}, Case{"metal", "Spark"}, Case{"flesh", "Blood"},
                   Case{"Untagged", "Dust"}, Case{"glass", nullptr}}) {
        SCOPED_TRACE(c.tag);
        engine::GameObject& target = w.create(std::string("Target ") + c.tag);
        // 1.75 is the height of the camera above the floor, so a level shot along z meets the
        // board's centre.
        target.transform().setPosition({0, 1.75f, 6});
        // The recorder sits on the parent while the collider is on the child board, so a recorded
        // hit proves that the damage travelled upwards.
        auto& recorder = target.addComponent<DamageRecorder>();
        board(c.tag, {0, 1.75f, 6}, &target);
        steps(1);
        firer->inaccuracy = 0;
        firer->damage = 25;
        ASSERT_TRUE(firer->firebullet());
        // This check is fatal because the next line reads element 0.
        ASSERT_EQ(recorder.damage.size(), 1u) << "\"Damage\" reached the parent";
        EXPECT_FLOAT_EQ(recorder.damage[0], 25);
        EXPECT_EQ(recorder.hitvectors, 0) << "hitvector goes to the struck object itself";
        if (c.effect) {
            // The cases look for different clone names, so a mark left by an earlier case cannot
            // satisfy a later one.
            EXPECT_NE(engine::GameObject::find(std::string(c.effect) + "(Clone)"), nullptr);
        }
        // The targets share one spot, so the old one has to be gone before the next is placed
        // there.
        engine::destroy(&target);
        steps(1);
    }
}

TEST_F(Companions, FleshHearsTheHitVectorAndBodiesArePushedAlongTheShot) {
    wake(3);
    engine::GameObject& crate = w.create("Crate");
    crate.setTag("flesh");
    crate.transform().setPosition({0, 1.75f, 5});
    crate.addComponent<physics::BoxCollider>().size = {1, 1, 1};
    auto& body = crate.addComponent<physics::Rigidbody>();
    // Without gravity the crate stays at the height of the shot.
    body.useGravity = false;
    // Here the recorder is on the struck object itself, so it receives the hit vector as well as
    // the damage.
    auto& recorder = crate.addComponent<DamageRecorder>();
    steps(1);
    firer->inaccuracy = 0;
    // One call to fire() sends three projectiles, hence three damages and three hit vectors.
    firer->projectilecount = 3;
    firer->fire();
    EXPECT_EQ(recorder.damage.size(), 3u);
    EXPECT_EQ(recorder.hitvectors, 3);
    steps(2);
    EXPECT_GT(body.velocity().z, 0.5f);
}

TEST_F(Companions, SwitchingPlaysTheHideClipAndTakesTheNewWeaponOutAFractionOfASecondLater) {
    auto& first = gun("First");
    auto& second = gun("Second");
    wake(3);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_FALSE(second.gameObject().activeSelf()) << "only the weapon in hand is out";
    // The 0.2 s ready clip has to be over before the switch is asked for.
    seconds(0.3f);
    w.input().setKey("2", true);
    steps(1);
    w.input().setKey("2", false);
    EXPECT_TRUE(clipsOf(first).isPlaying("hide"));
    seconds(0.1f);
    EXPECT_TRUE(first.gameObject().activeSelf());
    // The first gun is still out 5 frames after the key frame and gone after 8, so the swap comes
    // before the 0.2 s hide clip would have ended.
    seconds(0.06f);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_EQ(inventory->currentWeapon, 1);
    EXPECT_TRUE(clipsOf(second).isPlaying("ready"));
    auto& slot1 = w.create("Slot1").addComponent<ui::Image>();
    auto& slot2 = w.create("Slot2").addComponent<ui::Image>();
    inventory->slotImages = {&slot1, &slot2};
    steps(1);
    EXPECT_EQ(slot2.color, inventory->slotSelectedColor) << "the button of the weapon in hand stands out";
    EXPECT_EQ(slot1.color, inventory->slotColor);

    // Reloading forbids switching.
    inventory->canswitch = false;
    // The 0.3 s wait is longer than the switch above needed, so a request that was merely delayed
    // would show up.
    inventory->selectWeapon(0);
    seconds(0.3f);
    EXPECT_EQ(inventory->currentWeapon, 1);
}

TEST_F(Companions, PickUpsFillTheReserveAndTheWeaponInHandHearsTheNewTotal) {
    auto& first = gun("First");
    auto& second = gun("Second");
    auto& text = w.create("Ammo").addComponent<ui::Text>();
    inventory->ammoText = &text;
    wake(3);
    steps(1);
    EXPECT_EQ(text.text, "6 / 200");
    // Index -1 stands for the weapon in hand: 200 + 12 = 212.
    inventory->pickUpAmmo(-1, 12);
    EXPECT_EQ(first.ammo, 212);
    // The second gun has not been out yet, so the 5 wait in the selector's entry and join its own
    // 200 when it is taken out.
    inventory->pickUpAmmo(1, 5);
    EXPECT_EQ(inventory->reserveOf(1), 5) << "not yet taken out: its entry waits for it";
    inventory->selectWeapon(1);
    seconds(0.3f);
    EXPECT_EQ(second.ammo, 205) << "the reserve it starts with and what was picked up for it";
    steps(1);
    EXPECT_EQ(text.text, "6 / 205");

    engine::GameObject& box = w.create("AmmoBox");
    // The box is placed where the player already stands, so no walking is needed.
    box.transform().setPosition({0, 1, 0});
    auto& volume = box.addComponent<physics::BoxCollider>();
    volume.isTrigger = true;
    auto& pickup = box.addComponent<ammopickup>();
    pickup.amount = 10;
    pickup.grenades = 2;
    // The three frames below last 0.06 s, far less than this delay, so the pickup is still gone
    // when it is checked.
    pickup.respawnTime = 1;
    const int grenades = inventory->grenade;
    steps(3);
    EXPECT_FALSE(pickup.available());
    EXPECT_EQ(second.ammo, 215);
    EXPECT_EQ(inventory->grenade, grenades + 2);
}

TEST_F(Companions, ARangeTargetFallsAtZeroHealthAndStandsUpAgain) {
    engine::GameObject& g = w.create("Target");
    auto& target = g.addComponent<rangetarget>();
    target.resetAfter = 1;
    // From 100 health the first hit leaves 40 and the second takes the target to zero or below.
    target.Damage(60);
    EXPECT_FALSE(target.down());
    target.Damage(60);
    EXPECT_TRUE(target.down());
    seconds(0.5f);
    // A lean of -85 degrees reads as 275, because the angle is reported between 0 and 360.
    EXPECT_NEAR(g.transform().localEulerAngles().x, 360 - 85, 1) << "lying back";
    target.Damage(500);
    EXPECT_EQ(target.timesDowned, 1) << "no hits while down";
    // Together with the 0.5 s above this covers the one-second rest and the time to stand up.
    seconds(1.8f);
    EXPECT_FALSE(target.down());
    EXPECT_FLOAT_EQ(target.health, 100);
}

} // namespace
