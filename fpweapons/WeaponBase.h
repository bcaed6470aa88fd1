#pragma once

#include "fpweapons/WeaponClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"

#include <string>

class raycastfire;
class playercontroller;
class weaponselector;
class camerarotate;

// What every first-person weapon shares, the hatchet included: its poses, the fields of view of the
// main and the weapon camera, the shot values it hands to the firer, the links to the firer, the
// player, the recoil camera, the grenade launcher and the melee hand, and the melee and grenade
// routines that put the weapon aside while they run.
//
// A weapon whose player, firer or own clip player is missing logs one red line and switches itself
// off: that is a fault of the scene, and the rest of the scene keeps running.
class WeaponBase : public engine::Behaviour {
public:
    // Poses (local positions of the weapon model) and the tilt while running.
    engine::Vector3 normalposition{0, 0, 0};
    engine::Vector3 runposition{0, 0, 0};
    engine::Vector3 retractPos{0, -0.5f, 0};
    float runXrotation = 20;
    float runYrotation = 0;
    float speed = 1;
    // Fields of view.
    float normalFOV = 65;
    float weaponnormalFOV = 32;
    engine::Ref<render::Camera> weaponcamera;
    float nextField = 65;
    float weaponnextfield = 32;
    // Shot values, copied into the firer.
    float inaccuracy = 0.02f;
    float damage = 50;
    float range = 100;
    float force = 500;
    // Sound.
    engine::Ref<audio::AudioSource> myAudioSource;
    engine::Ref<audio::AudioSource> fireAudioSource;
    audio::ClipPtr readySound;
    // Clips.
    std::string readyAnim;
    std::string hideAnim;
    // Links.
    engine::Ref<engine::GameObject> rayfirer;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> recoilCamera;
    engine::Ref<engine::GameObject> grenadethrower;
    engine::Ref<engine::GameObject> meleeweapon;
    // Run-time links.
    engine::Ref<raycastfire> weaponfirer;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<camerarotate> cameracontroller;
    WeaponClips myanimation;
    // State.
    bool canaim = true;
    bool canfire = true;
    bool canreload = true;
    bool retract = false;
    bool isreloading = false;
    engine::Vector3 wantedrotation{0, 0, 0};

    // Taking the weapon out (also "doNormal").
    virtual void onstart() = 0;
    virtual void doNormal() { onstart(); }
    // Being put away: the hide clip.
    virtual void doRetract();
    engine::Routine setMelee();
    engine::Routine setThrowGrenade();
    // Whether the scene gave this weapon everything it needs.
    bool faulty() const { return faulty_; }

    void awake() override;

    static void describe(engine::TypeBuilder<WeaponBase>& t);

protected:
    // Members without a firer (the bow) say so.
    virtual bool usesFirer() const { return true; }
    // The hatchet's melee and grenade routines touch only `retract`.
    virtual bool routinesTouchOnlyRetract() const { return false; }
    // Steps 3 and 4 of the per-frame step: grenade and melee, when `gate` allows.
    void startGrenadeAndMelee(bool gate);
    // Both fields of view toward their targets (factor 2 × frame time).
    void moveFieldsOfView();
    void movePose(const engine::Vector3& target, float step);
    void turnTowardWanted(float factor);
    void copyShotValues(int projectilecount);
    void firstUse(int reserve);
    void stopSources();
    void playOnce(const engine::Ref<audio::AudioSource>& source, const audio::ClipPtr& clip,
                  float volume = 1);
    void playPitched(audio::AudioSource* source, const audio::ClipPtr& clip, float low);

    bool faulty_ = false;
};
