/*
 * Searches tagged objects for the nearest one in front of the view and hands it to the
 * third-person camera, which holds the lock. The same validity test serves the search and the
 * per-frame watch, with a longer range for the watch. Nothing about the current lock is stored
 * here, so a lock set by other code is watched too.
 */
#include "platform/packages/character/LockOn.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/Health.h"
#include "platform/packages/character/ThirdPersonCamera.h"

#include <cmath>

namespace character {

namespace {
engine::Vector3 flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}
} // namespace

bool LockOn::valid(const engine::Transform& target, float maxRange) const {
    const engine::GameObject& object = target.gameObject();
    if (!object.activeInHierarchy()) return false;
    // The search for health includes parents, so a target may be a child of the character. A
    // target with no health component counts as alive.
    if (const Health* health = object.getComponentInParent<Health>(); health && health->isDead) return false;
    return glm::length(target.position() - transform().position()) <= maxRange;
}

engine::Transform* LockOn::FindTarget() const {
    engine::Vector3 forward = transform().forward();
    if (auto camera = ThirdPersonCamera::instance()) forward = camera->transform().forward();
    forward = flat(forward);
    // A view straight up or down has no horizontal direction to compare with, so no target is
    // found.
    if (glm::length(forward) < 1e-4f) return nullptr;
    forward = glm::normalize(forward);
    // Comparing cosines avoids an acos for each candidate. At 70 degrees the limit is about 0.342,
    // and a larger dot product means a smaller angle.
    const float cosLimit = std::cos(frontAngle * engine::math::degToRad);
    engine::Transform* best = nullptr;
    float bestDistance = range;
    for (engine::GameObject* candidate : engine::GameObject::findGameObjectsWithTag(targetTag)) {
        engine::Transform& t = candidate->transform();
        if (!valid(t, range)) continue;
        const engine::Vector3 to = flat(t.position() - transform().position());
        const float distance = glm::length(to);
        // A target directly above, below or on the player has no horizontal direction, and
        // dividing by its distance would fail.
        if (distance < 1e-3f || glm::dot(to / distance, forward) < cosLimit) continue;
        // Ranking uses horizontal distance, while `valid` measures the full distance including
        // height. At equal distances the later candidate wins.
        if (distance <= bestDistance) {
            best = &t;
            bestDistance = distance;
        }
    }
    return best;
}

bool LockOn::LockNearest() {
    auto camera = ThirdPersonCamera::instance();
    if (!isActiveAndEnabled() || !camera) return false;
    engine::Transform* target = FindTarget();
    if (!target) return false;
    camera->SetLockTarget(target);
    return true;
}

void LockOn::Unlock() {
    if (auto camera = ThirdPersonCamera::instance()) camera->ClearLockTarget();
}

void LockOn::update() {
    auto camera = ThirdPersonCamera::instance();
    if (!camera || !camera->lockTarget) return;
    // With the defaults a lock is taken within 45 units and kept up to 58.5, so a target moving
    // around the edge does not make it flicker.
    if (!valid(*camera->lockTarget, range * breakRangeFactor)) camera->ClearLockTarget();
}

void LockOn::describe(engine::TypeBuilder<LockOn>& t) {
    t.field("range", &LockOn::range)
        .field("frontAngle", &LockOn::frontAngle)
        .field("breakRangeFactor", &LockOn::breakRangeFactor)
        .field("targetTag", &LockOn::targetTag)
        .method("LockNearest", &LockOn::LockNearest)
        .method("Unlock", &LockOn::Unlock);
}

} // namespace character
