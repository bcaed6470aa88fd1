/*
 * Fires an NPC's gun in bursts and works out what each shot hits. While firing_ is set, update
 * counts shotTimer_ down and calls Shoot, which bends the aim by the spread, casts a ray and
 * passes the hit on. A hit can do damage in two separate ways: by tag to the AI's targetToDamage,
 * and by layer to a CharacterDamage on what was struck. lastShot_ keeps the outcome of the latest
 * shot.
 */
#include "platform/packages/fpkit/NpcAttack.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/packages/fpkit/CharacterDamage.h"
#include "platform/packages/fpkit/NpcAI.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace fpkit {

void NpcAttack::describe(engine::TypeBuilder<NpcAttack>& t) {
    t.field("playerDamage", &NpcAttack::playerDamage)
        .field("taggedDamage", &NpcAttack::taggedDamage)
        .field("baseDamage", &NpcAttack::baseDamage)
        .field("fireRate", &NpcAttack::fireRate)
        .field("burstSize", &NpcAttack::burstSize)
        .field("burstPause", &NpcAttack::burstPause)
        .field("extraShotChance", &NpcAttack::extraShotChance)
        .field("maxExtraShots", &NpcAttack::maxExtraShots)
        .field("spread", &NpcAttack::spread)
        .field("range", &NpcAttack::range)
        .field("impactForce", &NpcAttack::impactForce)
        .field("damageLayers", &NpcAttack::damageLayers)
        .field("muzzle", &NpcAttack::muzzle)
        .field("muzzleSmoke", &NpcAttack::muzzleSmoke)
        .field("impactEffect", &NpcAttack::impactEffect)
        .field("shotSound", &NpcAttack::shotSound)
        .method("Shoot", &NpcAttack::Shoot)
        .method("SetFiring", &NpcAttack::setFiring);
}

float NpcAttack::random01() {
    // This xorshift generator would stay at zero forever, so the seed has its lowest bit set.
    // Seeding from the slot gives each gun its own sequence.
    if (random_ == 0) random_ = (handle().slot * 2654435761u) | 1u;
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
    return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

float NpcAttack::drawDamage() {
    // Between one and two times the base: 10 gives 10 up to just under 20.
    return baseDamage + baseDamage * random01();
}

void NpcAttack::setFiring(bool firing) {
    // Only the change from idle to firing resets the timing; repeated calls with true do not delay
    // the next shot.
    if (firing && !firing_) {
        // A moment to raise the gun before the first burst.
        shotTimer_ = 0.35f;
        shotsLeftInBurst_ = 0;
    }
    firing_ = firing;
}

engine::Vector3 NpcAttack::muzzlePosition() const {
    if (muzzle) return muzzle->position();
    return transform().position() + engine::Vector3(0, 1.4f, 0) + transform().forward() * 0.5f;
}

void NpcAttack::update() {
    if (!firing_) return;
    shotTimer_ -= engine::Engine::current().time().deltaTime();
    // A long frame may hold more than one shot; a handful at most.
    for (int guard = 0; shotTimer_ <= 0 && guard < 8; ++guard) {
        if (shotsLeftInBurst_ <= 0) {
            // Each extra shot is drawn separately: 3 draws at a chance of 0.5 add 1.5 shots on
            // average.
            shotsLeftInBurst_ = std::max(1, burstSize);
            for (int i = 0; i < maxExtraShots; ++i)
                if (random01() < extraShotChance) ++shotsLeftInBurst_;
        }
        Shoot();
        // The shot's effects may have stopped or removed this gun, for instance through a listener
        // on the victim.
        if (isDestroying() || !firing_) return;
        --shotsLeftInBurst_;
        const float between = fireRate > 0 ? 1.0f / fireRate : 1.0f;
        // The last shot of a burst waits for the pause, but never less than the normal gap.
        shotTimer_ += shotsLeftInBurst_ > 0 ? between : std::max(between, burstPause);
    }
}

void NpcAttack::Shoot() {
    const engine::Vector3 origin = muzzlePosition();
    engine::Vector3 direction = aimPoint_ - origin;
    // Aiming at the muzzle itself would leave a zero vector, which cannot be normalized.
    if (glm::length(direction) < 1e-4f) direction = transform().forward();
    direction = glm::normalize(direction);
    if (spread > 0) {
        // The cross product needs an axis well away from the direction, so a nearly vertical shot
        // uses x instead of y.
        const engine::Vector3 helper =
            std::abs(direction.y) < 0.99f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0);
        const engine::Vector3 u = glm::normalize(glm::cross(helper, direction));
        const engine::Vector3 v = glm::cross(direction, u);
        // Each of the two offsets runs up to tan(spread), so shots fill a square: a spread of 3
        // degrees reaches about 4.2 in the corners.
        const float reach = std::tan(spread * engine::math::degToRad);
        direction = glm::normalize(direction + (u * (random01() * 2 - 1) + v * (random01() * 2 - 1)) * reach);
    }

    ++shotsFired_;
    // Cleared first, so a miss does not keep the previous shot's hit.
    lastShot_ = {};
    if (muzzleSmoke) engine::instantiate(*muzzleSmoke, origin, engine::math::lookRotation(direction));
    if (shotSound) shotSound->play();

    // Points into hits, which has to stay alive and unchanged until the end of the function.
    const physics::RaycastHit* picked = nullptr;
    const auto hits = physics::Physics::raycastAll(origin, direction, range, physics::LayerMask::everything,
                                                   physics::QueryTriggers::Ignore);
    for (const physics::RaycastHit& hit : hits)
        if (!hit.collider->transform().isChildOf(transform())) {
            picked = &hit;
            break;
        }
    if (!picked) return;
    const physics::RaycastHit& hit = *picked;
    lastShot_.collider = hit.collider;
    lastShot_.point = hit.point;
    lastShot_.drawnDamage = drawDamage();

    applyTaggedDamage(hit);

    // The kit's own handling of the hit.
    if (physics::Rigidbody* body = hit.rigidbody(); body && !body->isKinematic)
        body->addForceAtPosition(direction * impactForce, hit.point, physics::ForceMode::Impulse);
    // One bit per layer: layer 3 is tested against 8.
    if (damageLayers & (1 << hit.collider->gameObject().layer())) {
        for (engine::Transform* t = &hit.collider->transform(); t; t = t->parent())
            if (auto* receiver = t->gameObject().getComponent<CharacterDamage>()) {
                receiver->Damage(lastShot_.drawnDamage);
                // Only the nearest CharacterDamage up the hierarchy is hit.
                break;
            }
    }
    if (impactEffect) engine::instantiate(*impactEffect, hit.point, engine::math::lookRotation(hit.normal));
}

void NpcAttack::applyTaggedDamage(const physics::RaycastHit& hit) {
    // The first rule whose tag matches the struck collider is the only one applied. The tag just
    // picks the amount; the receiver comes from the AI, not from the collider.
    for (const TaggedDamage& rule : taggedDamage) {
        if (!hit.collider->compareTag(rule.tag)) continue;
        NpcAI* ai = gameObject().getComponent<NpcAI>();
        engine::GameObject* receiver = ai ? ai->targetToDamage.get() : nullptr;
        playerDamage.sender = &transform();
        engine::Log::log(receiver ? receiver->name() : std::string("(no target to damage)"));
        // playerDamage is reused for each shot: sender, value and position are overwritten, and
        // its other fields keep what the scene set.
        playerDamage.damageValue = rule.damage;
        playerDamage.hitPosition = hit.point;
        character::applyDamage(receiver, playerDamage);
        lastShot_.recordDamage = rule.damage;
        return;
    }
}

} // namespace fpkit
