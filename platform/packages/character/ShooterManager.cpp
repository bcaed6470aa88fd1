/*
 * Carries out a shot from the held gun: spend a round, trace from the muzzle, play effects, deal
 * damage, then tell the listeners. The gun owns its ammunition and timers, so a shot it refuses
 * ends before anything else happens. The ray helper, which passes over the shooter's own
 * hierarchy, also serves the search for the aim point.
 */
#include "platform/packages/character/ShooterManager.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/character/ShooterWeapon.h"
#include "platform/packages/character/ShotEffects.h"
#include "platform/physics/Physics.h"

namespace character {

namespace {
// True along one line of descent only; two siblings under the same parent are not related.
bool related(const engine::Transform& a, const engine::Transform& b) {
    return &a == &b || a.isChildOf(b) || b.isChildOf(a);
}
} // namespace

bool raycastIgnoringOwner(const engine::Vector3& origin, const engine::Vector3& direction, float range,
                          int layers, const engine::Transform& owner, physics::RaycastHit& hit) {
    // The first hit to pass the filters wins, so the nearest object is found as long as raycastAll
    // returns hits in order of distance.
    for (const physics::RaycastHit& h :
         physics::Physics::raycastAll(origin, direction, range, layers, physics::QueryTriggers::Ignore)) {
        // Covers the owner's ancestors and descendants. Other limbs of a mount are neither, which
        // is why the root is tested as well.
        if (!h.gameObject || related(h.gameObject->transform(), owner)) continue;
        // Whatever the owner rides (its ancestors) and whoever rides it (its descendants).
        if (owner.parent() &&
            related(h.gameObject->transform(), const_cast<engine::Transform&>(owner).root()))
            continue;
        hit = h;
        return true;
    }
    // On a miss hit is left untouched, so callers must go by the return value.
    return false;
}

int ShooterManager::attackID() const {
    return weapon ? weapon->attackID : 0;
}
int ShooterManager::moveSetID() const {
    return weapon ? weapon->moveSetID : 0;
}
int ShooterManager::upperBodyID() const {
    return weapon ? weapon->upperBodyID : 0;
}

bool ShooterManager::Shoot(const engine::Vector3& aimPoint, physics::RaycastHit* hitOut) {
    ShooterWeapon* gun = weapon.get();
    // takeShot spends the round and starts the rate delay here, whether or not the ray then hits
    // anything.
    if (!gun || !gun->takeShot()) return false;
    const engine::Vector3 from = gun->muzzlePosition();
    engine::Vector3 direction = aimPoint - from;
    // An aim point at the muzzle gives a vector of almost no length, which cannot be normalised
    // into a usable direction.
    if (glm::length(direction) < 1e-3f) direction = gun->muzzleForward();
    direction = glm::normalize(direction);

    physics::RaycastHit hit;
    // The ray starts at the muzzle, not the camera, so an obstacle in front of the gun stops the
    // shot short of the aim point.
    const bool struck = raycastIgnoringOwner(from, direction, gun->range, gun->hitLayers, transform(), hit);
    const engine::Vector3 end = struck ? hit.point : from + direction * gun->range;
    if (ShotEffects* effects = gun->effects()) effects->Play(from, end);
    if (struck) {
        Damage damage;
        damage.damageValue = gun->damage;
        damage.sender = &transform();
        damage.hitPosition = hit.point;
        damage.damageType = "Bullet";
        applyDamage(hit.gameObject, damage);
    }
    ++shots_;
    // The last round fired: the reload starts by itself.
    if (gun->ammo <= 0) gun->Reload();
    if (hitOut) *hitOut = struck ? hit : physics::RaycastHit{};
    // Iterating over a copy lets a listener add another during the call; the new one first hears
    // of the next shot.
    const auto listeners = listeners_;
    for (const auto& [id, fn] : listeners)
        fn(struck ? hit : physics::RaycastHit{});
    return true;
}

bool ShooterManager::Reload() {
    return weapon && weapon->Reload();
}

std::string ShooterManager::ammoText() const {
    if (!weapon) return {};
    return std::to_string(weapon->ammo) + " / " + std::to_string(weapon->reserveAmmo);
}

int ShooterManager::addShotListener(std::function<void(const physics::RaycastHit&)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Returns the id just stored and then advances. Ids start at 1.
    return nextListener_++;
}

void ShooterManager::describe(engine::TypeBuilder<ShooterManager>& t) {
    t.field("weapon", &ShooterManager::weapon)
        .field("alwaysAiming", &ShooterManager::alwaysAiming)
        .field("ikPositionOffset", &ShooterManager::ikPositionOffset)
        .field("ikRotationOffset", &ShooterManager::ikRotationOffset)
        .method("Reload", &ShooterManager::Reload);
}

} // namespace character
