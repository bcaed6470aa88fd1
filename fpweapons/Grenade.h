#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>

// A thrown grenade's fuse: `fuse` seconds after it is thrown it blows up, throwing bodies within
// `radius` away, sending "Damage" (less with distance) up the hierarchy of everything it reaches,
// and leaving the explosion template (content/templates/<explosionTemplate>.json) where it was, or
// `fallbackEffect` when there is no such template.
class Grenade : public engine::Behaviour {
public:
    float fuse = 3;
    float radius = 6;
    float damage = 300;
    float force = 900;
    std::string explosionTemplate = "Explosion";
    engine::Ref<engine::GameObject> fallbackEffect;
    float effectLifetime = 4;
    bool exploded() const { return exploded_; }

    void start() override;
    void Explode();

    static void describe(engine::TypeBuilder<Grenade>& t) {
        t.field("fuse", &Grenade::fuse)
            .field("radius", &Grenade::radius)
            .field("damage", &Grenade::damage)
            .field("force", &Grenade::force)
            .field("explosionTemplate", &Grenade::explosionTemplate)
            .field("fallbackEffect", &Grenade::fallbackEffect)
            .field("effectLifetime", &Grenade::effectLifetime)
            .method("Explode", &Grenade::Explode);
    }

private:
    bool exploded_ = false;
};
