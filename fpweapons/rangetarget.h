#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

// A shooting-range target on a hinge at its foot: "Damage" takes its health and at zero it falls
// back, lies for `resetAfter` seconds and stands up again with its health restored.
class rangetarget : public engine::Behaviour {
public:
    float health = 100;
    float maxHealth = 100;
    float fallAngle = 85;
    float fallTime = 0.35f;
    float resetAfter = 3;
    engine::Ref<audio::AudioSource> mySource;
    audio::ClipPtr hitSound;
    audio::ClipPtr fallSound;
    int timesDowned = 0;
    bool down() const { return down_; }

    void awake() override;
    void Damage(float damage);

    static void describe(engine::TypeBuilder<rangetarget>& t) {
        t.field("health", &rangetarget::health)
            .field("maxHealth", &rangetarget::maxHealth)
            .field("fallAngle", &rangetarget::fallAngle)
            .field("fallTime", &rangetarget::fallTime)
            .field("resetAfter", &rangetarget::resetAfter)
            .field("mySource", &rangetarget::mySource)
            .field("hitSound", &rangetarget::hitSound)
            .field("fallSound", &rangetarget::fallSound)
            .method("Damage", &rangetarget::Damage);
    }

private:
    engine::Routine fall();
    void tilt(float angle);
    bool down_ = false;
    engine::Quaternion standing_{1, 0, 0, 0};
};
