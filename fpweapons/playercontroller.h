#pragma once

#include "fpweapons/KitAnimator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace physics {
class CharacterMover;
}
class playerrotate;
class weaponselector;

// The first-person player: walks, runs ("Fire2" held while moving forward), crouches (a toggle that
// needs head room), jumps, climbs ladders and falls, on the capsule mover of its object; raises and
// lowers the camera, drives the state machines of the weapons' root and the head, plays footsteps,
// regenerates health, shows the health number and the pain overlay, and leaves the dead-body
// template behind when health runs out.
class playercontroller : public engine::Behaviour {
public:
    bool respondstoInput = true;
    // The button held to run. The window gives the right mouse button to both "Fire2" and "Aim", so a
    // scene whose weapons aim with it runs on another button ("Sprint").
    std::string runButton = "Fire2";
    // Links.
    engine::Ref<engine::Transform> mycamera;
    engine::Ref<engine::GameObject> recoilCamera;
    engine::Ref<engine::GameObject> weaponroot;
    engine::Ref<engine::GameObject> head;
    engine::Ref<ui::Text> healthtext;
    engine::Ref<ui::RawImage> painflashtexture;
    engine::Ref<engine::GameObject> Deadplayer;
    physics::LayerMask mask = physics::LayerMask::defaultRaycastLayers;
    // Speeds.
    float normalspeed = 4;
    float runspeed = 8;
    float crouchspeed = 1;
    float speed = 4;
    float gravity = 20;
    float jumpHeight = 2;
    float jumpinterval = 1.5f;
    float nextjump = 1.2f;
    float climbspeed = 2;
    // Heights.
    float normalHeight = 2;
    float crouchHeight = 1;
    float camerahighposition = 1.75f;
    float cameralowposition = 0.9f;
    float cameranextposition = 1.75f;
    float cameranewpositionY = 1.75f;
    // Health.
    float maxhitpoints = 1000;
    float hitpoints = 1000;
    float regen = 100;
    std::vector<audio::ClipPtr> hurtsounds;
    float falldamage = 10;
    float falltreshold = 2;
    float airTime = 0;
    bool prevGrounded = true;
    double nextcheck = 0;
    // Sound.
    engine::Ref<audio::AudioSource> myAudioSource;
    engine::Ref<audio::AudioSource> myAudioSource2;
    audio::ClipPtr walkloop;
    audio::ClipPtr runloop;
    audio::ClipPtr crouchloop;
    audio::ClipPtr climbloop;
    audio::ClipPtr jumpclip;
    audio::ClipPtr landclip;
    // Ladder (set by a ladder's trigger).
    bool climbladder = false;
    engine::Vector3 ladderposition{0, 0, 0};
    engine::Vector3 ladderforward{0, 0, 1};
    engine::Vector3 climbdirection{0, 1, 0};
    bool canclimb = true;
    // Movement state.
    bool crouching = false;
    bool running = false;
    bool canrun = true;
    bool canrun2 = true;
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 right{1, 0, 0};
    engine::Vector3 moveDirection{0, 0, 0};
    engine::Vector3 targetDirection{0, 0, 0};
    engine::Vector3 targetVelocity{0, 0, 0};
    engine::Vector3 localvelocity{0, 0, 0};
    engine::Vector3 addVector{0, 0, 0};
    float dampTime = 2;

    // Run-time links.
    engine::Ref<engine::GameObject> reference;
    KitAnimator weaponanimator;
    KitAnimator headanimator;
    engine::Ref<physics::CharacterMover> controller;
    engine::Ref<playerrotate> rotatescript;
    engine::Ref<weaponselector> inventory;

    // A hit: kicks the view, plays a hurt sound unless one plays, and takes `damage` hit points.
    void Damage(float damage);
    // Toggles crouching when nothing is within 2.2 units above the player.
    void crouchcheck();
    // The health number shown: hit points / 10 to the nearest whole number, ties to even.
    static int healthNumber(float hitpoints);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<playercontroller>& t);

private:
    void footsteps(float ratio);
    void loopFootstep(const audio::ClipPtr& clip);
    bool faulty_ = false;
};
