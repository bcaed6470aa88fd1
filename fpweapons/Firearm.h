#pragma once

#include "fpweapons/WeaponBase.h"

// A muzzle: the flash object shown for a moment and the smoke emitter beside it.
struct Muzzle {
    engine::GameObject* flash = nullptr;
    engine::GameObject* smoke = nullptr;
};

// The shape every firearm member shares (the bow included): aiming, the spread of hip and aimed
// fire, the clip and the reserve, the per-frame step, fire(), reload() and the routines they start
// (muzzle flash, shell ejection, the clip swap). Members fill in their reload, their muzzles, their
// fire source and clip and the small differences of their shot.
class Firearm : public WeaponBase {
public:
    engine::Vector3 aimposition{0, 0, 0};
    float aimFOV = 45;
    float weaponaimFOV = 20;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    int projectilecount = 1;
    float recoil = 5;
    int ammo = 200;
    int currentammo = 20;
    int clipSize = 20;
    audio::ClipPtr emptySound;
    audio::ClipPtr fireSound;
    std::string fireAnim;
    float fireAnimSpeed = 1.1f;
    engine::Ref<engine::GameObject> muzzle;
    engine::Ref<engine::GameObject> muzzlesmoke;
    engine::Ref<engine::GameObject> shell;
    engine::Ref<engine::Transform> shellPos;
    float shellejectdelay = 0;
    // Seconds an ejected shell lies before it goes.
    float shellLifetime = 6;

    void start() override;
    void update() override;
    void onstart() override;
    virtual void fire();
    void reload();
    void pickAmmo(int inventoryAmmo) { ammo = inventoryAmmo; }
    // Shells ejected so far (for tests and the range's counters).
    int shellsEjected = 0;

    static void describe(engine::TypeBuilder<Firearm>& t);

protected:
    // The member's reload routine, once reload() has let it through.
    virtual void startReload() = 0;
    virtual Muzzle chooseMuzzle() { return {muzzle.get(), muzzlesmoke.get()}; }
    virtual audio::AudioSource* fireSource() { return fireAudioSource.get(); }
    virtual const std::string& fireClip() const { return fireAnim; }
    virtual void addRecoil();
    // After the count went down: shells, the alternation of the paired members.
    virtual void afterShot() {}
    // In the free pose, every frame (the single-shot and magazine rifles soften recoil when aimed).
    virtual void freePose(bool aiming) { (void)aiming; }
    // Whether the crosshair shows while the weapon may fire.
    virtual bool crosshairWhenReady() const { return weaponnextfield != weaponaimFOV; }
    virtual void onstartEnd() {}
    // Right after a clip swap has filled the clip (the bow shows its arrow again).
    virtual void onClipSwapped() {}
    // Members that empty several chambers at a reload drop that many shells, unpushed.
    virtual bool ejectsChambers() const { return false; }

    // The model jumps back a little.
    void kick();
    // recoil × frame time × 20 added straight to the recoil camera's pitch offset.
    void addRecoilDirectly();
    // Flash, rays, fire sound and fire clip: the shot without the count.
    void shot(bool changeClipSpeed = true);
    void lockReload();
    void unlockReload();
    // One cartridge from the reserve into the clip.
    void loadOne();
    void playReloadSound(const audio::ClipPtr& clip) { playOnce(myAudioSource, clip, 1); }
    engine::Routine flashthemuzzle(Muzzle chosen);
    engine::Routine ejectshell(float waitTime);
    // The clip swap: the clip takes what the reserve can give of a full clip; what was in it is lost.
    engine::Routine clipSwap(float waitTime, float before, float after, bool bow);
    // Shows a smoke puff from a muzzle's emitter.
    static void emitSmoke(engine::GameObject* smoke);
};
