#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

namespace character {

// What a shot looks and sounds like, on a gun's object: the muzzle flash (an object shown for
// `flashTime`), the tracer (an object stretched from the muzzle to where the shot went, shown for
// `tracerTime`) and the shot sound (played on the gun's audio source when it has one). Both
// objects are authored inactive in the gun's model; the tracer is taken out of the model when the
// effects wake, so that it can lie in world space.
class ShotEffects : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> muzzleFlash;
    engine::Ref<engine::GameObject> tracer;
    audio::ClipPtr shotSound;
    float flashTime = 0.06f;
    float tracerTime = 0.05f;
    // Thickness of the tracer, metres.
    float tracerWidth = 0.03f;

    // Flash, tracer from `from` to `to`, and the sound.
    void Play(const engine::Vector3& from, const engine::Vector3& to);
    int shotsPlayed() const { return shots_; }

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<ShotEffects>& t);

private:
    float flashLeft_ = 0;
    float tracerLeft_ = 0;
    int shots_ = 0;
};

} // namespace character
