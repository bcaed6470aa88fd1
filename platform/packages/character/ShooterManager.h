#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/ShooterWeapon.h"
#include "platform/physics/RaycastHit.h"

#include <functional>
#include <string>
#include <vector>

namespace character {

// The shooter character's gun handling: the firearm it holds, the always-aiming flag, the
// left-hand grip offsets, and the shot itself. A shot takes a round from the firearm, casts a ray
// from the muzzle toward the aim point (as far as the firearm's range, against its hit layers,
// passing through the shooter's own body and mount), plays the firearm's shot effects to where
// the ray stopped and applies the firearm's damage, sent by the shooter, to what it hit.
class ShooterManager : public engine::Behaviour {
public:
    engine::Ref<ShooterWeapon> weapon;
    // Aims all the time, without the aim button (an on-screen toggle switches it).
    bool alwaysAiming = false;
    // Offsets of the left-hand grip from the firearm's hand target (metres along the target's own
    // axes, and Euler degrees).
    engine::Vector3 ikPositionOffset{0, 0, 0};
    engine::Vector3 ikRotationOffset{0, 0, 0};

    bool hasFirearm() const { return static_cast<bool>(weapon); }
    ShooterWeapon* currentWeapon() const { return weapon.get(); }
    int attackID() const;
    int moveSetID() const;
    int upperBodyID() const;

    // Fires one shot toward `aimPoint`; false when no shot could leave (no firearm, empty clip,
    // too soon, reloading). `hit` receives what the shot struck (empty for a miss). The shot that
    // empties the clip starts the reload.
    bool Shoot(const engine::Vector3& aimPoint, physics::RaycastHit* hit = nullptr);
    bool Reload();
    // "6 / 36", or empty without a firearm.
    std::string ammoText() const;
    // Listeners told of every shot that left, with what it hit.
    int addShotListener(std::function<void(const physics::RaycastHit&)> listener);
    int shotsFired() const { return shots_; }

    static void describe(engine::TypeBuilder<ShooterManager>& t);

private:
    std::vector<std::pair<int, std::function<void(const physics::RaycastHit&)>>> listeners_;
    int nextListener_ = 1;
    int shots_ = 0;
};

// The first hit along a ray that is not the shooter's own body, what it rides or carries.
bool raycastIgnoringOwner(const engine::Vector3& origin, const engine::Vector3& direction, float range,
                          int layers, const engine::Transform& owner, physics::RaycastHit& hit);

} // namespace character
