/*
 * Runs the weapons through firing, reloading, aiming, retracting, melee and grenades on the rig
 * from Kit. A test adds a weapon with named clips of chosen lengths, attaches its parts, wakes the
 * rig and waits for the ready clip to end. From then on the clip lengths set the timetable, and
 * the waits are picked to fall just before or just after an expected moment. Ammunition is often
 * rewritten after waking, because the count present at waking fixes the clip size. The last test
 * replaces the clip timer with the real animation player.
 */
#include "KitFixture.h"

#include "fpweapons/DBshotgun.h"
#include "fpweapons/DualRevolvers.h"
#include "fpweapons/Hatchet.h"
#include "fpweapons/Sawnoffs.h"
#include "fpweapons/bow.h"
#include "fpweapons/genericShooter.h"
#include "fpweapons/longRifle.h"
#include "fpweapons/revolver.h"
#include "fpweapons/sharpsShooter.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Rigidbody.h"

namespace {

using kittest::clip;

// Adds helpers for building weapon parts and for pressing buttons, shared by the fixtures derived
// from it.
class Weapons : public kittest::Kit {
protected:
    // A hidden part (flash, cartridge, arrow model) under a weapon.
    engine::GameObject* part(engine::Component& weapon, const std::string& name, bool active = false) {
        engine::GameObject& g = w.create(name, &weapon.gameObject());
        g.setActive(active);
        return &g;
    }
    // The shell template and the place shells leave from.
    void giveShells(Firearm& gun, float delay) {
        shellTemplate = &w.create("Shell");
        shellTemplate->setActive(false);
        gun.shell = shellTemplate;
        // The place is an active part of the weapon, so it moves along with it, while the template
        // stands apart and inactive.
        gun.shellPos = &part(gun, "ShellPos", true)->transform();
        gun.shellejectdelay = delay;
    }
    // Counts active copies only. The template lacks the "(Clone)" ending, so it is not counted.
    int copiesOf(const std::string& name) {
        int n = 0;
        for (engine::GameObject* g : w.scene().allObjects())
            if (g->name() == name + "(Clone)" && g->activeSelf()) ++n;
        return n;
    }
    // Lets the ready clip end.
    void ready() { seconds(0.3f); }
    // Presses for exactly one frame. On return the state is that of the pressed frame, and the
    // release is noticed in the next step.
    void tap(const std::string& button) {
        hold(button);
        steps(1);
        hold(button, false);
    }

    engine::GameObject* shellTemplate = nullptr;
};

TEST_F(Weapons, AnEmptyClipWithAnEmptyReserveClicksWheneverTheSourceHasFallenQuiet) {
    auto& gun = addWeapon<revolver>("Revolver", {{"ready", 0.2f}, {"fire", 0.3f}}, [](revolver& r) {
        r.readyAnim = "ready";
        r.fireAnim = "fire";
        r.currentammo = 6;
        r.emptySound = clip("Empty", 0.1f);
    });
    wake();
    ready();
    // Emptied only after waking, so the clip size stays 6. With the reserve at zero too, no reload
    // can start and the trigger only clicks.
    gun.currentammo = 0;
    gun.ammo = 0;
    hold("Fire1");
    seconds(0.5f);
    const auto clicks = sound->playsOf("Empty");
    ASSERT_GE(clicks.size(), 4u);
    // A click of 0.1 s fits five times into 0.5 s. The lower bound of four leaves room for frames
    // between clicks.
    ASSERT_LE(clicks.size(), 5u);
    for (std::size_t i = 1; i < clicks.size(); ++i)
        EXPECT_GE(clicks[i]->startTime - clicks[i - 1]->startTime, 0.1 - 1e-6)
            << "never over a click still sounding";
    EXPECT_FALSE(gun.canfire);
    hold("Fire1", false);
    // The release is read only when a frame runs, so canreload changes after this step.
    steps(1);
    EXPECT_TRUE(gun.canreload) << "a frame without Fire1 lets a reload through again";
    EXPECT_EQ(gun.currentammo, 0);
    // Ammunition picked up later starts the reload on the next frame.
    gun.pickAmmo(3);
    // The clip is still empty, so the new cartridges alone start the reload without a button.
    steps(1);
    EXPECT_TRUE(gun.isreloading);
}

class Rifle : public Weapons {
protected:
    // Builds a rifle whose steps have separate clips, so a test can tell which step is running.
    // The first argument becomes the clip size at waking, and the second is the reserve.
    longRifle& rifle(int clipSize, int reserve) {
        auto& gun = addWeapon<longRifle>("Rifle",
                                         {{"ready", 0.2f},
                                          {"fire", 0.3f},
                                          {"pump", 0.4f},
                                          {"toreload", 0.4f},
                                          {"once", 0.5f},
                                          {"last", 0.4f},
                                          {"last2", 0.6f}},
                                         [&](longRifle& r) {
                                             r.readyAnim = "ready";
                                             r.fireAnim = "fire";
                                             r.pumpAnim = "pump";
                                             r.toreloadAnim = "toreload";
                                             r.reloadonceAnim = "once";
                                             r.reloadlastAnim = "last";
                                             r.reloadlast2Anim = "last2";
                                             r.currentammo = clipSize;
                                             r.ammo = reserve;
                                         });
        giveShells(gun, 0.1f);
        return gun;
    }
};

TEST_F(Rifle, EveryShotButTheLastIsFollowedByTheLeverAndAShell) {
    auto& gun = rifle(6, 10);
    wake();
    ready();
    tap("Fire1");
    EXPECT_EQ(gun.currentammo, 5);
    EXPECT_TRUE(clipsOf(gun).isPlaying("fire"));
    // The 0.3 s fire clip has ended by now, and the lever clip follows by itself.
    seconds(0.32f);
    EXPECT_TRUE(clipsOf(gun).isPlaying("pump"));
    // The shell leaves 0.1 s after the lever starts, which this wait covers.
    seconds(0.14f);
    EXPECT_EQ(gun.shellsEjected, 1);
}

TEST_F(Rifle, TheLastCartridgeFiresWithoutALeverThenTheFromEmptySequenceThrowsTheShellLate) {
    auto& gun = rifle(6, 10);
    wake();
    ready();
    // Leaves one cartridge in a clip of six, so the next shot is the last.
    gun.currentammo = 1;
    tap("Fire1");
    EXPECT_EQ(gun.currentammo, 0);
    bool pumped = false;
    double lastStepAt = -1, shellAt = -1;
    // Runs for at most 5 s and stops at the first shell. The last shot throws none, so that shell
    // belongs to the reload.
    for (int i = 0; i < 250 && shellAt < 0; ++i) {
        steps(1);
        // Remembers whether the lever clip was seen in any frame, since looking only at the end
        // would miss it.
        pumped = pumped || clipsOf(gun).isPlaying("pump");
        if (lastStepAt < 0 && clipsOf(gun).isPlaying("last2")) lastStepAt = w.time().time();
        if (gun.shellsEjected > 0) shellAt = w.time().time();
    }
    EXPECT_FALSE(pumped);
    ASSERT_GT(lastStepAt, 0) << "the from-empty sequence reached its last step";
    ASSERT_GT(shellAt, 0);
    // The shell comes the usual 0.1 s plus a further 0.85 s after the last step begins. The
    // tolerance covers the frame length.
    EXPECT_NEAR(shellAt - lastStepAt, 0.1 + 0.85, 0.03);
    seconds(1.0f);
    // Six cartridges move from reserve to clip: 0 + 6 = 6 and 10 - 6 = 4.
    EXPECT_EQ(gun.currentammo, 6);
    EXPECT_EQ(gun.ammo, 4);
    EXPECT_EQ(inventory->reserveOf(0), 4);
    EXPECT_FALSE(gun.isreloading);
    EXPECT_TRUE(inventory->canswitch);
}

TEST_F(Rifle, APartialReloadTakesWhatTheReserveHasAndNeverGoesBelowZero) {
    // The clip holds 20, so with 10 inside there is room for ten while the reserve has only three.
    auto& gun = rifle(20, 200);
    wake();
    ready();
    gun.currentammo = 10;
    gun.ammo = 3;
    tap("Reload");
    EXPECT_TRUE(gun.isreloading);
    EXPECT_FALSE(inventory->canswitch) << "no switching while reloading";
    EXPECT_FALSE(gun.canaim);
    bool closed = false;
    // Opening takes 0.4 s, three cartridges 1.5 s and closing 0.4 s, about 2.3 s in all. The loop
    // allows 4 s.
    for (int i = 0; i < 200; ++i) {
        steps(1);
        closed = closed || clipsOf(gun).isPlaying("last");
    }
    EXPECT_TRUE(closed) << "the closing clip plays when the reserve runs out";
    // All three cartridges are loaded and the reload stops there: 10 + 3 = 13.
    EXPECT_EQ(gun.currentammo, 13);
    EXPECT_EQ(gun.ammo, 0);
    EXPECT_FALSE(gun.isreloading);
    EXPECT_TRUE(gun.canaim);
    EXPECT_TRUE(inventory->canswitch);
}

TEST_F(Weapons, DoubleBarrelFromEmptyWithOneInReserveLoadsOneShell) {
    auto& gun = addWeapon<DBshotgun>(
        "Shotgun", {{"ready", 0.2f}, {"fire", 0.3f}, {"reload", 1.0f}, {"reload2", 0.8f}}, [](DBshotgun& s) {
            s.readyAnim = "ready";
            s.fireAnim = "fire";
            s.reloadAnim = "reload";
            s.reload2Anim = "reload2";
        });
    giveShells(gun, 0);
    wake();
    ready();
    // The setup gave no count, so this is the shotgun's own clip size.
    EXPECT_EQ(gun.clipSize, 2);
    gun.currentammo = 0;
    gun.ammo = 1;
    // An empty clip with something in reserve starts the reload in the next frame, with no button
    // pressed.
    steps(1);
    EXPECT_TRUE(gun.isreloading);
    seconds(1.2f);
    EXPECT_EQ(gun.currentammo, 1);
    EXPECT_EQ(gun.ammo, 0);
    // The number of cases dropped follows the barrels that were emptied, not the single shell that
    // goes in.
    EXPECT_EQ(gun.shellsEjected, 2) << "both spent cases drop out";
    EXPECT_FALSE(gun.isreloading);
}

TEST_F(Weapons, DoubleBarrelFiresRightThenLeft) {
    auto& gun = addWeapon<DBshotgun>("Shotgun", {{"ready", 0.2f}, {"fire", 0.3f}, {"reload", 1.0f}},
                                     [&](DBshotgun& s) {
                                         s.readyAnim = "ready";
                                         s.fireAnim = "fire";
                                         s.reloadAnim = "reload";
                                     });
    gun.muzzleRight = part(gun, "Right");
    gun.muzzleLeft = part(gun, "Left");
    wake();
    ready();
    tap("Fire1");
    EXPECT_TRUE(gun.muzzleRight->activeSelf());
    EXPECT_FALSE(gun.muzzleLeft->activeSelf());
    seconds(0.1f);
    EXPECT_FALSE(gun.muzzleRight->activeSelf()) << "the flash lasts 0.05 s";
    // With the 0.1 s above this outlasts the 0.3 s fire clip, so the second shot is accepted.
    seconds(0.3f);
    tap("Fire1");
    EXPECT_TRUE(gun.muzzleLeft->activeSelf());
    EXPECT_EQ(gun.currentammo, 0);
}

// Every clip-swap member: 6 in a full clip, 2 left, 10 in reserve: the clip becomes 6, the reserve 4.
class ClipSwap : public Weapons {
protected:
    // Wakes the rig itself, so the weapon must be fully set up beforehand and the rig not yet
    // awake.
    template <class W> void check(W& gun) {
        wake();
        ready();
        EXPECT_EQ(gun.clipSize, 6);
        gun.currentammo = 2;
        gun.ammo = 10;
        // Called directly rather than through the button, with four places free in the clip.
        gun.reload();
        EXPECT_TRUE(gun.isreloading);
        seconds(1.2f);
        EXPECT_EQ(gun.currentammo, 6);
        // The full six are taken from the reserve: 10 - 6 = 4. Crediting the two left in the clip
        // would give 6 instead.
        EXPECT_EQ(gun.ammo, 4) << "what was in the clip is not credited back";
        EXPECT_EQ(inventory->reserveOf(0), 4);
        EXPECT_FALSE(gun.isreloading);
    }
    // Sets up what these weapons have in common and leaves the reload clip to the caller, because
    // the field for it differs between the types.
    template <class W> W& member(const std::function<void(W&)>& names) {
        return addWeapon<W>("Gun", {{"ready", 0.2f}, {"fire", 0.3f}, {"reload", 1.0f}}, [&](W& g) {
            g.readyAnim = "ready";
            g.fireAnim = "fire";
            g.currentammo = 6;
            names(g);
        });
    }
};

TEST_F(ClipSwap, SingleShotRifle) {
    check(member<sharpsShooter>([](sharpsShooter& g) { g.reloadAnim = "reload"; }));
}
TEST_F(ClipSwap, MagazineFirearmHidesTheMagazineForHalfTheClip) {
    // Does not go through check(), because the magazine has to be looked at in the middle of the
    // reload.
    auto& gun = member<genericShooter>([](genericShooter& g) { g.reloadAnim = "reload"; });
    gun.clipShell = part(gun, "Magazine", true);
    wake();
    ready();
    gun.currentammo = 2;
    gun.ammo = 10;
    gun.reload();
    EXPECT_FALSE(gun.clipShell->activeSelf());
    // Half of the 1 s clip is 0.5 s, so the magazine is back just after that.
    seconds(0.54f);
    EXPECT_TRUE(gun.clipShell->activeSelf());
    seconds(0.6f);
    EXPECT_EQ(gun.currentammo, 6);
    EXPECT_EQ(gun.ammo, 4);
}
TEST_F(ClipSwap, DualRevolvers) {
    // With cartridges still in the guns the clip is named in reloadAnim2. The Sawnoffs test that
    // fires until empty names reloadAnim1.
    check(member<DualRevolvers>([](DualRevolvers& g) { g.reloadAnim2 = "reload"; }));
}
TEST_F(ClipSwap, Sawnoffs) {
    check(member<Sawnoffs>([](Sawnoffs& g) { g.reloadAnim2 = "reload"; }));
}
TEST_F(ClipSwap, Bow) {
    // The count of six given by member() makes this bow hold six, so the same sums apply to it.
    check(member<bow>([](bow& g) { g.reloadAnim = "reload"; }));
}

TEST_F(Weapons, WhileRetractedTheWeaponNeitherAimsNorFiresAndComesBackAfterwards) {
    auto& gun = addWeapon<revolver>("Revolver", {{"ready", 0.2f}, {"fire", 0.3f}}, [](revolver& r) {
        r.readyAnim = "ready";
        r.fireAnim = "fire";
        r.currentammo = 6;
        // The two poses lie on opposite sides of zero, so the height shows which one the weapon is
        // moving to.
        r.retractPos = {0, -0.5f, 0};
        r.aimposition = {0, 0.1f, 0};
    });
    wake();
    ready();
    tap("Melee");
    EXPECT_TRUE(gun.retract);
    EXPECT_TRUE(hand->activeSelf());
    // Both buttons stay held to the end, so the weapon resumes without a new press.
    hold("Aim");
    hold("Fire1");
    seconds(0.4f);
    EXPECT_EQ(gun.currentammo, 6);
    EXPECT_FALSE(gun.canaim);
    // The move is gradual. After about 0.4 s the weapon must be well on its way from 0 to -0.5.
    EXPECT_LT(gun.transform().localPosition().y, -0.3f) << "on its way to the retract pose";
    EXPECT_EQ(gun.nextField, gun.normalFOV);
    // About 0.62 s have passed since the press, which is beyond the 0.5 s strike, so the hand is
    // hidden and the weapon comes back.
    seconds(0.2f);
    EXPECT_FALSE(gun.retract);
    EXPECT_FALSE(hand->activeSelf());
    seconds(0.1f);
    EXPECT_LT(gun.currentammo, 6) << "fires again once the strike is over";
    EXPECT_EQ(gun.nextField, gun.aimFOV);
}

TEST_F(Weapons, DualRevolversAlternateSourcesClipsAndMuzzles) {
    auto& guns = addWeapon<DualRevolvers>("Duals", {{"ready", 0.2f}, {"fire1", 0.3f}, {"fire2", 0.3f}},
                                          [](DualRevolvers& d) {
                                              d.readyAnim = "ready";
                                              d.fireAnim1 = "fire1";
                                              d.fireAnim2 = "fire2";
                                              d.currentammo = 12;
                                              d.fireSound = clip("Bang", 0.1f);
                                          });
    guns.muzzleLeft = part(guns, "LeftFlash");
    guns.muzzleRight = part(guns, "RightFlash");
    // Each hand has its own source, which lets the test tell which of them sounded.
    guns.fireAudioSource1 = &part(guns, "LeftHand", true)->addComponent<audio::AudioSource>();
    guns.fireAudioSource2 = &part(guns, "RightHand", true)->addComponent<audio::AudioSource>();
    wake();
    ready();
    for (int shot = 0; shot < 4; ++shot) {
        SCOPED_TRACE(shot);
        // Shots 0 and 2 come from the left hand, 1 and 3 from the right.
        const bool left = shot % 2 == 0;
        tap("Fire1");
        EXPECT_EQ(guns.muzzleLeft->activeSelf(), left);
        EXPECT_EQ(guns.muzzleRight->activeSelf(), !left);
        EXPECT_TRUE(clipsOf(guns).isPlaying(left ? "fire1" : "fire2"));
        EXPECT_EQ(guns.fireAudioSource1->isPlaying(), left);
        EXPECT_EQ(guns.fireAudioSource2->isPlaying(), !left);
        // Outlasts the 0.3 s fire clip, the 0.1 s sound and the flash, so nothing from this shot
        // is still running at the next one.
        seconds(0.36f);
    }
    EXPECT_EQ(guns.currentammo, 8);
}

TEST_F(Weapons, SawnoffsFireTheirFourBarrelsRightOneLeftOneRightTwoLeftTwo) {
    auto& guns = addWeapon<Sawnoffs>(
        "Sawnoffs", {{"ready", 0.2f}, {"fire1", 0.3f}, {"fire2", 0.3f}, {"reload", 1}}, [](Sawnoffs& s) {
            s.readyAnim = "ready";
            s.fireAnim1 = "fire1";
            s.fireAnim2 = "fire2";
            s.reloadAnim1 = "reload";
            s.currentammo = 4;
        });
    // Listed in the expected firing order, so the shot number is also the index of the barrel that
    // must flash.
    std::vector<engine::GameObject*> barrels = {part(guns, "R1"), part(guns, "L1"), part(guns, "R2"),
                                                part(guns, "L2")};
    guns.muzzleRight1 = barrels[0];
    guns.muzzleLeft1 = barrels[1];
    guns.muzzleRight2 = barrels[2];
    guns.muzzleLeft2 = barrels[3];
    wake();
    ready();
    for (std::size_t shot = 0; shot < 4; ++shot) {
        SCOPED_TRACE(barrels[shot]->name());
        tap("Fire1");
        // Looks at all four barrels after each shot, which also catches a flash that lingers or a
        // second one that fires along.
        for (std::size_t b = 0; b < 4; ++b)
            EXPECT_EQ(barrels[b]->activeSelf(), b == shot);
        seconds(0.36f);
    }
    // Nobody pressed for this reload. It began by itself after the fourth shot, and its 1 s clip
    // is still running.
    EXPECT_TRUE(guns.isreloading) << "the empty guns reload";
}

TEST_F(Weapons, AGrenadeWithinASecondOfTheLastOrWithNoneLeftIsIgnored) {
    auto& gun = addWeapon<revolver>("Revolver", {{"ready", 0.2f}, {"fire", 0.3f}}, [](revolver& r) {
        r.readyAnim = "ready";
        r.fireAnim = "fire";
        r.currentammo = 6;
    });
    inventory->grenade = 2;
    throwerComponent->ejectdelay = 0.2f;
    wake();
    // A whole second goes by first, so the one-second limit cannot affect the first throw.
    seconds(1.0f);
    tap("ThrowGrenade");
    EXPECT_TRUE(gun.retract);
    EXPECT_TRUE(launcher->activeSelf());
    EXPECT_EQ(inventory->grenade, 1);
    EXPECT_EQ(copiesOf("GrenadeTemplate"), 0) << "the grenade leaves ejectdelay after the press";
    // The delay is 0.2 s and about 0.26 s have passed since the press.
    seconds(0.24f);
    EXPECT_EQ(copiesOf("GrenadeTemplate"), 1);
    // At about 0.76 s the 0.6 s throw clip is over and the weapon is back, yet the one-second
    // limit still holds.
    seconds(0.5f);
    EXPECT_FALSE(gun.retract);
    tap("ThrowGrenade");
    EXPECT_EQ(inventory->grenade, 1) << "within 1 s of the last throw";
    EXPECT_FALSE(gun.retract);
    // This press comes about 1.08 s after the first throw but only 0.3 s after the ignored one, so
    // an ignored press must not restart the limit.
    seconds(0.3f);
    tap("ThrowGrenade");
    EXPECT_EQ(inventory->grenade, 0);
    // Waits well past the limit, so that only the empty count can refuse the last press.
    seconds(1.5f);
    tap("ThrowGrenade");
    EXPECT_FALSE(gun.retract) << "none left";
    EXPECT_EQ(inventory->grenade, 0);
}

TEST_F(Weapons, RevolverFourOfSixWithOneInReserveEndsAtFive) {
    auto& gun = addWeapon<revolver>(
        "Revolver", {{"ready", 0.2f}, {"fire", 0.3f}, {"toreload", 0.6f}, {"once", 0.4f}, {"last", 0.5f}},
        [](revolver& r) {
            r.readyAnim = "ready";
            r.fireAnim = "fire";
            r.toreloadAnim = "toreload";
            r.reloadonceAnim = "once";
            r.reloadlastAnim = "last";
            r.currentammo = 6;
        });
    gun.reloadbullet1 = part(gun, "Bullet1");
    gun.reloadbullet2 = part(gun, "Bullet2");
    giveShells(gun, 0.1f);
    wake();
    ready();
    // Two cartridges have been spent but only one can be replaced, so the number of cases dropped
    // differs from the number loaded.
    gun.currentammo = 4;
    gun.ammo = 1;
    tap("Reload");
    EXPECT_TRUE(gun.isreloading);
    EXPECT_TRUE(gun.reloadbullet1->activeSelf());
    // Passes the 0.1 s shell delay while the 0.6 s opening clip is still running.
    seconds(0.2f);
    EXPECT_EQ(gun.shellsEjected, 2) << "the two spent cases drop";
    // Opening and one cartridge take 0.6 + 0.4 = 1 s. At about 1.12 s the closing clip is running
    // and the cartridge has been counted.
    seconds(0.9f);
    EXPECT_EQ(gun.currentammo, 5);
    EXPECT_EQ(gun.ammo, 0);
    EXPECT_TRUE(gun.isreloading);
    EXPECT_TRUE(clipsOf(gun).isPlaying("last"));
    seconds(0.6f);
    EXPECT_EQ(gun.currentammo, 5) << "the closing step loads nothing";
    EXPECT_EQ(gun.ammo, 0);
    EXPECT_FALSE(gun.isreloading);
}

TEST_F(Weapons, TheBowShootsOnlyOnceDrawnAndItsArrowComesBackWithTheReload) {
    auto& b = addWeapon<bow>(
        "Bow", {{"ready", 0.2f}, {"fire", 0.3f}, {"draw", 0.4f}, {"release", 0.3f}, {"reload", 0.5f}},
        [](bow& g) {
            g.readyAnim = "ready";
            g.fireAnim = "fire";
            g.aimAnim = "draw";
            g.unaimAnim = "release";
            g.reloadAnim = "reload";
            // A single arrow fills this bow, so each shot leads to a reload.
            g.currentammo = 1;
            g.ammo = 5;
        });
    b.arrow = part(b, "ArrowModel", true);
    engine::GameObject& arrowTemplate = w.create("ArrowTemplate");
    arrowTemplate.setActive(false);
    b.projectile = &arrowTemplate;
    b.projectilePos = &part(b, "Nock", true)->transform();
    wake();
    ready();
    EXPECT_FALSE(b.canfire) << "undrawn";
    // The trigger is held from here on. No arrow leaves until the draw is complete.
    hold("Fire1");
    steps(2);
    EXPECT_EQ(copiesOf("ArrowTemplate"), 0);
    hold("Aim");
    seconds(0.2f);
    EXPECT_TRUE(b.isaiming);
    EXPECT_FALSE(b.canfire) << "still drawing";
    EXPECT_EQ(copiesOf("ArrowTemplate"), 0);
    // Aiming has now lasted 0.48 s, past the 0.4 s draw, and the trigger already held looses the
    // arrow without a new press.
    seconds(0.28f);
    EXPECT_EQ(copiesOf("ArrowTemplate"), 1) << "fires once the draw has ended";
    EXPECT_FALSE(b.arrow->activeSelf());
    EXPECT_EQ(b.currentammo, 0);
    hold("Fire1", false);
    // The 0.3 s fire clip is over by now, and the empty bow has begun its reload by itself.
    seconds(0.36f);
    EXPECT_TRUE(b.isreloading);
    seconds(0.32f);
    // 0.6 of the 0.5 s reload clip is 0.3 s, so the arrow model is visible again before the reload
    // ends.
    EXPECT_TRUE(b.arrow->activeSelf()) << "back at 0.6 of the reload clip";
    EXPECT_EQ(b.currentammo, 1);
    seconds(0.3f);
    EXPECT_FALSE(b.isreloading);
    hold("Aim", false);
    seconds(0.1f);
    EXPECT_FALSE(b.isaiming);
    seconds(0.3f);
    // The bow is loaded again and the release clip has run out, yet it stays unable to fire until
    // it is drawn anew.
    EXPECT_FALSE(b.canfire) << "the release forbids the shot";
}

TEST_F(Weapons, TheHatchetStrikesThreeTenthsAfterTheSwingAndSwingsAgainOnlyWhenTheClipEnds) {
    auto& axe = addWeapon<Hatchet>("Hatchet", {{"ready", 0.2f}, {"swing", 0.5f}}, [](Hatchet& h) {
        h.readyAnim = "ready";
        h.fireAnims = {"swing"};
        h.fireSounds = {clip("Chop")};
    });
    wake();
    ready();
    EXPECT_EQ(firer->range, 2) << "the hatchet's reach goes to the firer";
    // The value -1 marks a weapon that uses no ammunition, and the display stays blank for it.
    EXPECT_EQ(inventory->reserveOf(0), -1);
    EXPECT_EQ(inventory->ammoDisplay(), "");
    hold("Fire1");
    steps(1);
    EXPECT_EQ(axe.strikes, 0);
    // About 0.28 s into the swing, just before the strike at 0.3 s. The next wait passes it.
    seconds(0.26f);
    EXPECT_EQ(axe.strikes, 0);
    seconds(0.06f);
    EXPECT_EQ(axe.strikes, 1);
    // The held button starts the next swing after the 0.5 s clip, and that one strikes 0.3 s
    // later, near 0.8 s. At 0.64 s the count is still one, and at 0.94 s it is two.
    seconds(0.3f);
    EXPECT_EQ(axe.strikes, 1) << "the first swing's clip still plays";
    seconds(0.3f);
    EXPECT_EQ(axe.strikes, 2);
}

TEST_F(Weapons, AWeaponWithoutItsPlayerLogsOneRedLineAndSwitchesItselfOff) {
    // The setup runs after addWeapon has set the links, so the player really is missing when the
    // weapon wakes.
    auto& gun = addWeapon<revolver>("Revolver", {{"ready", 0.2f}}, [](revolver& r) { r.player = nullptr; });
    wake();
    // Ten further frames run, which shows that the message is written once and not once a frame.
    seconds(0.2f);
    EXPECT_EQ(w.log().count("<color=red> revolver :> Awake() : player is not set</color>"), 1);
    EXPECT_FALSE(gun.enabled());
    // Calling a weapon that has switched itself off must simply return, although its player is
    // null.
    gun.doNormal();
    gun.fire();
    EXPECT_TRUE(control->enabled()) << "the rest of the rig carries on";
}

TEST_F(Weapons, AimingNarrowsBothFieldsOfViewAndTheSpread) {
    auto& gun =
        addWeapon<revolver>("Revolver", {{"ready", 0.2f}}, [](revolver& r) { r.readyAnim = "ready"; });
    // Only the view carries the MainCamera tag, so this second camera does not change which one
    // counts as main.
    auto& weaponCamera = w.create("WeaponCamera", view).addComponent<render::Camera>();
    gun.weaponcamera = &weaponCamera;
    wake();
    ready();
    hold("Aim");
    // The fields of view move gradually, so three seconds let them settle within the tolerance.
    // The spread is compared exactly.
    seconds(3);
    EXPECT_NEAR(render::Camera::main()->fieldOfView, 45, 0.5);
    EXPECT_NEAR(weaponCamera.fieldOfView, 20, 0.5);
    EXPECT_FLOAT_EQ(firer->inaccuracy, 0.02f);
    hold("Aim", false);
    seconds(3);
    EXPECT_NEAR(render::Camera::main()->fieldOfView, 65, 0.5);
    EXPECT_FLOAT_EQ(firer->inaccuracy, 0.08f);
}

} // namespace

namespace {

// Separate fixture for the test that plays real keyframed clips instead of timing them with a
// ClipTimer.
class RealClips : public Weapons {};

TEST_F(RealClips, OnTheAnimationClipPlayerTheFireClipAtItsSpeedSetsTheRateOfFireAndMovesTheParts) {
    // Kit sets up physics and audio only, so the animation types and system are added here, before
    // a ClipPlayer is created.
    anim::registerAnimTypes();
    anim::install(w.engine());
    auto kickClip = std::make_shared<anim::AnimationClip>("TestKick");
    // The model moves back 0.05 within the first 0.1 s and returns by 0.55 s, which is therefore
    // the clip's length.
    kickClip->position("Model", {{0, {0, 0, 0}}, {0.1f, {0, 0, -0.05f}}, {0.55f, {0, 0, 0}}});
    kickClip->finish();
    // Built by hand, because addWeapon would attach a ClipTimer. Only the links this test needs
    // are set.
    engine::GameObject& g = w.create("Revolver", view);
    w.create("Model", &g);
    // This local hides the fixture's member of the same name, which is why the player object is
    // reached through this-> below.
    auto& player = g.addComponent<anim::ClipPlayer>();
    player.playAutomatically = false;
    player.addClip(kickClip);
    auto& gun = g.addComponent<revolver>();
    gun.rayfirer = firerObject;
    gun.player = this->player;
    gun.recoilCamera = view;
    gun.fireAnim = "TestKick";
    // The speed shortens the 0.55 s clip to 0.55 / 1.1 = 0.5 s, the expected time between shots.
    gun.fireAnimSpeed = 1.1f;
    gun.currentammo = 6;
    inventory->weapons.emplace_back(&g);
    wake();
    hold("Fire1");
    std::vector<double> shots;
    int last = gun.currentammo;
    float deepest = 0;
    // Two seconds at one shot every 0.5 s use no more than five of the six cartridges, so no
    // reload disturbs the rhythm.
    for (int i = 0; i < 100; ++i) {
        steps(1);
        deepest = std::min(deepest, g.transform().find("Model")->localPosition().z);
        // A change in the count marks a shot, stamped with the time at the end of its frame.
        if (gun.currentammo != last) shots.push_back(w.time().time());
        last = gun.currentammo;
    }
    ASSERT_GE(shots.size(), 3u);
    // The tolerance of 0.045 s allows for about two frames, since shots can only fall on frame
    // ends.
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i] - shots[i - 1], 0.55 / 1.1, 0.045) << "one shot per fire clip at its speed";
    // Frames need not meet the keyframe at -0.05 exactly, so reaching beyond -0.03 is enough.
    EXPECT_LT(deepest, -0.03f) << "the clip moves the model";
}

} // namespace
