#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

// A box of cartridges (or grenades) lying in the level: walking into its trigger adds `amount` to
// the reserve of the weapon at `weaponIndex` in the player's inventory (-1: the weapon in hand) and
// `grenades` to the grenades. Its model hides and comes back `respawnTime` seconds later (0: never).
class ammopickup : public engine::Behaviour {
public:
    int weaponIndex = -1;
    int amount = 30;
    int grenades = 0;
    float respawnTime = 20;
    engine::Ref<engine::GameObject> model;
    engine::Ref<audio::AudioSource> mySource;
    audio::ClipPtr pickupSound;
    // Turns slowly so it catches the eye.
    float spinSpeed = 45;
    bool available() const { return available_; }

    void update() override;
    void onTriggerEnter(physics::Collider& other) override;
    void Respawn();

    static void describe(engine::TypeBuilder<ammopickup>& t) {
        t.field("weaponIndex", &ammopickup::weaponIndex)
            .field("amount", &ammopickup::amount)
            .field("grenades", &ammopickup::grenades)
            .field("respawnTime", &ammopickup::respawnTime)
            .field("model", &ammopickup::model)
            .field("mySource", &ammopickup::mySource)
            .field("pickupSound", &ammopickup::pickupSound)
            .field("spinSpeed", &ammopickup::spinSpeed)
            .method("Respawn", &ammopickup::Respawn);
    }

private:
    bool available_ = true;
};
