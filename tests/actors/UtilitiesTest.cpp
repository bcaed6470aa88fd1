/*
 * Covers the small helper components one at a time: clock keys, weapon label, mount prompt, event
 * lists, a movable dummy and a trigger that arms another. Each test builds its objects in a fresh
 * world after the actor types are registered, feeds in keys, axes or direct calls, and reads the
 * result from the component or the label it writes to. Some results are due at once and are
 * checked without a step; the others need frames to pass.
 */
#include "actors/CurrentWeaponUI.h"
#include "actors/Dummy.h"
#include "actors/EdgeClimbTriggerActivate.h"
#include "actors/OnEvent.h"
#include "actors/RegisterActorsTypes.h"
#include "actors/TimeControl.h"
#include "actors/UIMountScript.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/timecontrol/Clock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class Utilities : public ::testing::Test {
protected:
    void SetUp() override { registerActorsTypes(); }
    engine::testing::World world;
};

TEST_F(Utilities, TheDigitKeysSetThePlayerClockAndTheFirstInTheListWins) {
    auto& clock = world.createWith<timecontrol::Clock>("Clock");
    clock.key = "Player";
    world.createWith<TimeControl>("TimeControl");
    struct Case {
        std::vector<const char*> keys;
        float scale;
    };
    // Lower digits win: 1 beats 3, and 2 beats 5 although 5 is pressed first. The order of the
    // cases matters, because the last two, with no key and with the unbound 6, expect the scale of
    // 2 left by the case before them.
    for (const Case& c : {Case{{"3"}, 0.5f}, Case{{"1", "3"}, -1}, Case{{"5", "2"}, 0}, Case{{"4"}, 1},
                          Case{{"5"}, 2}, Case{{}, 2}, Case{{"6"}, 2}}) {
        for (const char* key : c.keys)
            world.input().setKey(key, true);
        world.step();
        EXPECT_EQ(clock.localTimeScale, c.scale) << (c.keys.empty() ? "none" : c.keys[0]);
        for (const char* key : c.keys)
            world.input().setKey(key, false);
        // A step with the keys up separates the cases, so that the next press is a new one.
        world.step();
    }
}

TEST_F(Utilities, TheWeaponLabelDropsEveryCloneMark) {
    auto& label = world.createWith<ui::Text>("Label");
    auto& ui = world.createWith<CurrentWeaponUI>("WeaponUI");
    // Called before a label is assigned: nothing is written and nothing breaks.
    ui.UIWeaponName(&world.create("Rifle(Clone)"));
    EXPECT_EQ(label.text, "");
    ui.WeaponName = &label;
    for (auto [name, shown] : {std::pair{"Rifle(Clone)", "Rifle"}, std::pair{"Colt(Clone)(Clone)", "Colt"},
                               std::pair{"Winchester", "Winchester"}}) {
        ui.UIWeaponName(&world.create(name));
        EXPECT_EQ(label.text, shown);
    }
    // A null weapon leaves the last name standing and does not blank the label.
    ui.UIWeaponName(nullptr);
    EXPECT_EQ(label.text, "Winchester");
}

TEST_F(Utilities, TheMountPromptFadesToItsColours) {
    auto& label = world.createWith<ui::Text>("Prompt");
    label.color = {0.5f, 0.5f, 0.5f, 1};
    auto& prompt = world.createWith<UIMountScript>("MountPrompt");
    prompt.text = &label;
    prompt.FadeOut = {1, 1, 1, 0};
    prompt.Fadein = {1, 0.9f, 0.6f, 1};
    prompt.time = 0.5f;
    world.step();
    EXPECT_EQ(label.displayedColor(), prompt.FadeOut); // at once, before anything is near
    engine::GameObject& horse = world.create("Horse");
    prompt.ShowMountText(&horse);
    // Half of the 0.5 s fade takes alpha from 0 to about 0.5.
    world.runFor(0.25f);
    EXPECT_NEAR(label.displayedColor().a, 0.5f, 0.05f);
    world.runFor(0.3f);
    EXPECT_EQ(label.displayedColor(), prompt.Fadein);
    // With a duration of zero the colour has to change inside the call, as no step follows.
    prompt.time = 0;
    prompt.ShowMountText(nullptr);
    EXPECT_EQ(label.displayedColor(), prompt.FadeOut);
}

TEST_F(Utilities, OnEventRunsItsListsAndAnAbsentListDoesNothing) {
    engine::GameObject& object = world.create("Switch");
    // Inactive while it is set up, so the listener is in place before the first enabling. On, off,
    // on then counts two, and switching off adds nothing.
    object.setActive(false);
    auto& on = object.addComponent<OnEvent>();
    int enabled = 0;
    on.onEnableActions.addListener([&] { ++enabled; });
    object.setActive(true);
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(enabled, 2);
}

TEST_F(Utilities, TheDummyMovesAlongItsOwnAxes) {
    auto& dummy = world.createWith<Dummy>("Dummy");
    dummy.transform().setEulerAngles({0, 90, 0}); // its forward is world +X
    world.input().setAxis("Vertical", 1);
    world.runFor(1);
    // A full axis for one second gives 2 units, all along world X, because the quarter turn points
    // the dummy's own forward there.
    EXPECT_NEAR(dummy.transform().position().x, 2, 0.05f);
    EXPECT_NEAR(dummy.transform().position().z, 0, 1e-4);
}

TEST_F(Utilities, AnyColliderEnteringArmsTheOtherTrigger) {
    auto& armer = world.createWith<EdgeClimbTriggerActivate>("Armer");
    auto& target = world.createWith<physics::BoxCollider>("EdgeTrigger");
    target.setEnabled(false);
    armer.triggerToActivate = &target;
    auto& visitor = world.createWith<physics::BoxCollider>("Anything");
    // The visitor has no tag or special name, so the reaction cannot depend on who enters.
    armer.onTriggerEnter(visitor);
    EXPECT_TRUE(target.enabled());
}

} // namespace
