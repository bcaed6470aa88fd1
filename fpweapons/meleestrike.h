#pragma once

#include "fpweapons/WeaponClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

// The quick melee hand (a rifle-butt or pistol-whip) the firearms show with "Melee": on "melee" it
// plays its clip player's default clip and sound and strikes through the firer `strikeDelay`
// seconds later, with its own damage and reach.
class meleestrike : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rayfirer;
    float damage = 60;
    float range = 2;
    float force = 300;
    float strikeDelay = 0.2f;
    engine::Ref<audio::AudioSource> mySource;
    audio::ClipPtr swingSound;

    void awake() override;
    void melee();

    static void describe(engine::TypeBuilder<meleestrike>& t) {
        t.field("rayfirer", &meleestrike::rayfirer)
            .field("damage", &meleestrike::damage)
            .field("range", &meleestrike::range)
            .field("force", &meleestrike::force)
            .field("strikeDelay", &meleestrike::strikeDelay)
            .field("mySource", &meleestrike::mySource)
            .field("swingSound", &meleestrike::swingSound)
            .method("melee", &meleestrike::melee);
    }

private:
    engine::Routine strike();
    WeaponClips clips_;
};
