#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/render/Light.h"

namespace fpkit {

// A blast, placed by cloning an explosion template. When it starts it pushes every physics body
// within `radius` away from its centre (`force`, thrown upwards by `upwardsModifier`) and sends each
// object that takes hits ("Damage", see HitReceivers.h, or a character package damage receiver, which
// gets a damage record of type "Explosion") the damage of its distance: `maxDamage` at the centre
// falling linearly to 0 at `radius`, each receiver once. Its `flash` light starts at
// `flashIntensity` and fades out over `flashDuration`; the object removes itself `lifetime` seconds
// after the blast (the template's particles and sound play meanwhile).
class Explosion : public engine::Behaviour {
public:
    float radius = 6;
    float force = 900;
    float upwardsModifier = 1;
    float maxDamage = 100;
    engine::Ref<render::Light> flash;
    float flashIntensity = 8;
    float flashDuration = 0.3f;
    float lifetime = 4;
    // Layers the blast reaches (every layer by default).
    int layerMask = -1;

    // What the blast did, for tests and the inspector.
    int bodiesPushed() const { return bodiesPushed_; }
    int receiversHit() const { return receiversHit_; }

    // The damage a receiver `distance` metres from the centre takes.
    float damageAt(float distance) const;
    // Pushes and damages now (start does it once).
    void Blast();

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<Explosion>& t);

private:
    float flashAge_ = 0;
    bool blasted_ = false;
    int bodiesPushed_ = 0;
    int receiversHit_ = 0;
};

} // namespace fpkit
