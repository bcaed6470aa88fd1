#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <string>

namespace character {

// The player's lock-on: picks the nearest valid target in front of the view (tagged `targetTag`,
// active, alive, within `range` and within `frontAngle` degrees of the camera's flattened forward)
// and writes it to the third-person camera's lock target. While enabled it also ends a lock whose
// target died, was switched off or destroyed, or fell back beyond `range` × `breakRangeFactor`.
// Disabling it stops new locks and that watch (the camera keeps whatever lock it holds).
class LockOn : public engine::Behaviour {
public:
    float range = 45.0f;
    float frontAngle = 70.0f;
    float breakRangeFactor = 1.3f;
    std::string targetTag = "Enemy";

    // The target a lock would take now, or null.
    engine::Transform* FindTarget() const;
    // Locks the camera onto FindTarget(); false (the lock unchanged) when disabled or none is found.
    bool LockNearest();
    // Ends the camera's lock.
    void Unlock();

    void update() override;

    static void describe(engine::TypeBuilder<LockOn>& t);

private:
    bool valid(const engine::Transform& target, float maxRange) const;
};

} // namespace character
