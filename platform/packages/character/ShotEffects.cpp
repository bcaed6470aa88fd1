/*
 * Shows and sounds one shot, then hides it again. Play switches the flash and tracer objects on
 * and starts a countdown for each, and update lowers both by the frame time and switches each
 * object off when its own runs out. The tracer is detached in awake, so destroying the gun's model
 * would not take it along; onDestroy removes it.
 */
#include "platform/packages/character/ShotEffects.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace character {

void ShotEffects::awake() {
    if (tracer) tracer->transform().setParent(nullptr, true);
}

void ShotEffects::onDestroy() {
    // The tracer left the model; it goes with the gun.
    if (tracer) engine::destroy(tracer.get());
}

void ShotEffects::Play(const engine::Vector3& from, const engine::Vector3& to) {
    ++shots_;
    if (muzzleFlash) {
        muzzleFlash->setActive(true);
        flashLeft_ = flashTime;
    }
    // Shots of 5 cm or less get no tracer, as their direction is too short to aim it by; flash and
    // sound still play.
    const float length = glm::length(to - from);
    if (tracer && length > 0.05f) {
        engine::Transform& t = tracer->transform();
        // Centred on the midpoint and stretched along local z: a shot from z 0 to z 10 puts the
        // tracer at z 5 with z scale 10, which fits a mesh one unit long.
        t.setPositionAndRotation((from + to) * 0.5f, engine::math::lookRotation(to - from));
        t.setLocalScale({tracerWidth, tracerWidth, length});
        tracer->setActive(true);
        tracerLeft_ = tracerTime;
    }
    if (shotSound)
        if (auto* source = gameObject().getComponent<audio::AudioSource>()) source->playOneShot(shotSound);
}

void ShotEffects::update() {
    const float dt = engine::time().deltaTime();
    // Testing for a running countdown first means the object is hidden once, not every frame. With
    // 0.06 s and steps of 0.025 s that is the third update; another shot before then restarts the
    // time.
    if (flashLeft_ > 0 && (flashLeft_ -= dt) <= 0 && muzzleFlash) muzzleFlash->setActive(false);
    if (tracerLeft_ > 0 && (tracerLeft_ -= dt) <= 0 && tracer) tracer->setActive(false);
}

void ShotEffects::describe(engine::TypeBuilder<ShotEffects>& t) {
    t.field("muzzleFlash", &ShotEffects::muzzleFlash)
        .field("tracer", &ShotEffects::tracer)
        .field("shotSound", &ShotEffects::shotSound)
        .field("flashTime", &ShotEffects::flashTime)
        .field("tracerTime", &ShotEffects::tracerTime)
        .field("tracerWidth", &ShotEffects::tracerWidth);
}

} // namespace character
