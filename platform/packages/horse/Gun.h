#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"

namespace horse {

// A rider's gun seen as a projectile launcher: FireProjectile shows the shot (muzzle flash, tracer
// to the hit point, sound) through the shot effects on the gun. It deals no damage itself; whoever
// fires decides what the hit does.
class Gun : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> muzzle;

    void FireProjectile(const physics::RaycastHit& hit);
    int projectilesFired() const { return fired_; }

    static void describe(engine::TypeBuilder<Gun>& t);

private:
    int fired_ = 0;
};

} // namespace horse
