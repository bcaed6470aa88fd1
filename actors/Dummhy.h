#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/ShooterManager.h"

// The player's two on-screen controls beside the gun: the horse whistle (the rider whistles, the
// horse comes back to follow) and the always-aim toggle.
class Dummhy : public engine::Behaviour {
public:
    engine::Ref<character::ShooterManager> shooterManager;
    engine::Ref<audio::AudioSource> audioSource;
    audio::ClipPtr call;

    void CallHorse();
    void AimWeapon();

    static void describe(engine::TypeBuilder<Dummhy>& t);
};
