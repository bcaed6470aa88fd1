// The shooting range as it ships: it loads with all nine weapons in the selector, the revolver in
// hand, aimed down its sights, shoots the paper target straight ahead, and a number key takes out
// another weapon.

#include "app/RegisterAll.h"
#include "fpweapons/Firearm.h"
#include "fpweapons/WeaponBase.h"
#include "fpweapons/rangetarget.h"
#include "fpweapons/raycastfire.h"
#include "fpweapons/revolver.h"
#include "fpweapons/weaponselector.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

namespace {

// Loads the real scene file into a world with physics, animation and audio, so the tests depend on
// the shipped numbers as well as on the code.
class RangeSceneContent : public ::testing::Test {
protected:
    // The fatal checks need a function returning void, which a constructor is not. If one fails
    // here, the test body does not run.
    void SetUp() override {
        app::registerAllTypes();
        // The systems are in place before the scene loads, so the loaded components find them.
        physics::install(world.engine());
        anim::install(world.engine());
        audio::install(world.engine(), std::make_unique<audio::NullAudioBackend>());
        std::string error;
        auto text = world.engine().assets().readText("scenes/RangeScene.json", error);
        ASSERT_TRUE(text) << error;
        ASSERT_TRUE(world.loadScene(*text, &error, "RangeScene")) << error;
        inventory = world.scene().find("Player")->getComponent<weaponselector>();
        ASSERT_TRUE(inventory);
    }
    // Converts to whole frames of 1/50 s and drops any fraction, so 0.5 s is 25 frames.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50); ++i)
            world.step(0.02f);
    }

    engine::testing::World world;
    weaponselector* inventory = nullptr;
};

TEST_F(RangeSceneContent, AllNineWeaponsAreCarriedAndEveryOneHasWhatItNeeds) {
    seconds(0.1f);
    // The size is checked fatally because the lines below index into the list.
    ASSERT_EQ(inventory->weapons.size(), 9u);
    for (auto& weapon : inventory->weapons) {
        ASSERT_TRUE(weapon);
        // Asking for the base type finds a weapon of whatever concrete type is on the object.
        auto* member = weapon->getComponent<WeaponBase>();
        ASSERT_TRUE(member) << weapon->name();
        EXPECT_TRUE(weapon->getComponent<anim::ClipPlayer>()) << weapon->name();
    }
    EXPECT_TRUE(inventory->weapons[0]->activeSelf());
    EXPECT_FALSE(inventory->weapons[0]->getComponent<WeaponBase>()->faulty());
    // Six cartridges in the clip and 36 in the reserve come from the scene's own data.
    EXPECT_EQ(inventory->ammoDisplay(), "6 / 36");
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

TEST_F(RangeSceneContent, TheRevolverHitsThePaperTargetAndTheNumberKeyTakesOutTheRifle) {
    seconds(0.8f); // the ready clip
    auto* gun = inventory->weapons[0]->getComponent<revolver>();
    auto* paper = world.scene().find("Targets/Target_Untagged")->getComponent<rangetarget>();
    ASSERT_TRUE(gun && paper);
    world.input().setButton("Aim", true);
    // The weapon gets half a second to reach its sights before the trigger is held.
    seconds(0.5f);
    world.input().setButton("Fire1", true);
    seconds(1.2f);
    world.input().setButton("Fire1", false);
    world.input().setButton("Aim", false);
    // At least two of the six cartridges must have gone within the 1.2 s.
    EXPECT_LE(gun->currentammo, 4);
    // A target that fell may have stood up again with full health, so the count of falls is
    // accepted as proof as well.
    EXPECT_TRUE(paper->health < paper->maxHealth || paper->timesDowned > 0)
        << "the sights sit on the paper target";

    world.input().setKey("2", true);
    world.step(0.02f);
    world.input().setKey("2", false);
    seconds(0.5f);
    EXPECT_FALSE(inventory->weapons[0]->activeSelf());
    EXPECT_TRUE(inventory->weapons[1]->activeSelf());
    EXPECT_EQ(inventory->ammoDisplay(), "10 / 50");
}

// Each firearm is taken out with its number key and fired until its clip runs dry; the reload that
// follows takes cartridges from its reserve. The bow is drawn ("Aim") before it looses.
TEST_F(RangeSceneContent, EveryFirearmFiresItsClipDryAndReloadsFromItsReserve) {
    seconds(0.6f);
    // Covers slots 0 to 7. The ninth weapon takes no part in the loop.
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(inventory->weapons[static_cast<std::size_t>(index)]->name());
        // Keys count from 1 and slots from 0, so slot 0 answers to "1".
        const std::string key = std::to_string(index + 1);
        world.input().setKey(key, true);
        world.step(0.02f);
        world.input().setKey(key, false);
        seconds(0.8f);
        ASSERT_EQ(inventory->currentWeapon, index);
        auto* gun = inventory->weapons[static_cast<std::size_t>(index)]->getComponent<Firearm>();
        ASSERT_TRUE(gun);
        // The reserve is read before the first shot, as the value the later one must fall below.
        const int reserve = gun->ammo;
        const bool bow = index == 7;
        if (bow) world.input().setButton("Aim", true);
        world.input().setButton("Fire1", true);
        bool emptied = false;
        // Gives each weapon at most 500 frames, or 10 s, and stops as soon as the clip is empty.
        for (int frame = 0; frame < 500 && !emptied; ++frame) {
            world.step(0.02f);
            emptied = gun->currentammo == 0;
        }
        world.input().setButton("Fire1", false);
        world.input().setButton("Aim", false);
        EXPECT_TRUE(emptied) << "the clip runs dry";
        // The reload may start some time after the last shot. Waiting only for isreloading to
        // become false would end at once, before it had begun, so the start is awaited first and
        // then the end.
        for (int frame = 0; frame < 250 && gun->isreloading == false; ++frame)
            world.step(0.02f);
        for (int frame = 0; frame < 750 && gun->isreloading; ++frame)
            world.step(0.02f);
        EXPECT_GT(gun->currentammo, 0) << "the reload filled the clip";
        EXPECT_LT(gun->ammo, reserve) << "from the reserve";
        // The selector keeps its own entry for each reserve, and it must agree with the weapon
        // after the reload.
        EXPECT_EQ(inventory->reserveOf(index), gun->ammo);
    }
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

} // namespace
