#pragma once

#include "fpweapons/WeaponClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

#include <string>

class weaponselector;

// The grenade launcher the weapons activate and call with "throwstuff": it plays the throw clip and
// sound and, `ejectdelay` seconds later, lets a grenade go forward with a quarter of the force
// upward.
class thrower : public engine::Behaviour {
public:
    float throwforce = 200;
    float ejectdelay = 1;
    engine::Ref<engine::GameObject> projectile;
    audio::ClipPtr throwSound;
    engine::Ref<audio::AudioSource> myAudioSource;
    std::string throwAnim;
    engine::Ref<engine::GameObject> player;
    engine::Ref<weaponselector> inventory;
    WeaponClips myanimation;

    void throwstuff();
    engine::Routine throwprojectile(float waitTime);

    void awake() override;

    static void describe(engine::TypeBuilder<thrower>& t);
};
