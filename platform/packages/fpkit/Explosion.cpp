/*
 * Applies one blast to its surroundings and then fades its light. Blast first gathers the bodies
 * and receivers inside the sphere, each once, then pushes the bodies, and only then deals damage,
 * since damage can set off other code that destroys objects. start triggers the blast and
 * schedules the removal, while update only dims the flash.
 */
#include "platform/packages/fpkit/Explosion.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/fpkit/HitReceivers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fpkit {

namespace {

// The nearest object (the hit one or an ancestor) with a character damage receiver, or null.
engine::GameObject* characterReceiver(engine::GameObject& hit) {
    for (engine::Transform* t = &hit.transform(); t; t = t->parent())
        if (t->gameObject().getComponent<character::DamageReceiver>()) return &t->gameObject();
    return nullptr;
}

} // namespace

void Explosion::describe(engine::TypeBuilder<Explosion>& t) {
    t.field("radius", &Explosion::radius)
        .field("force", &Explosion::force)
        .field("upwardsModifier", &Explosion::upwardsModifier)
        .field("maxDamage", &Explosion::maxDamage)
        .field("flash", &Explosion::flash)
        .field("flashIntensity", &Explosion::flashIntensity)
        .field("flashDuration", &Explosion::flashDuration)
        .field("lifetime", &Explosion::lifetime)
        .field("layerMask", &Explosion::layerMask)
        .method("Blast", &Explosion::Blast);
}

// Linear falloff: with radius 6 and maxDamage 100, a distance of 1.5 gives 75, and 6 or more gives
// 0. The radius check also keeps the division from meeting zero.
float Explosion::damageAt(float distance) const {
    if (radius <= 0) return 0;
    return maxDamage * std::clamp(1.0f - distance / radius, 0.0f, 1.0f);
}

void Explosion::start() {
    Blast();
    if (flash) flash->intensity = flashIntensity;
    // A lifetime of 0 or less leaves the object in the scene.
    if (lifetime > 0) engine::destroy(&gameObject(), lifetime);
}

void Explosion::Blast() {
    // A scene event may call Blast before start does; whichever comes first is the one that
    // counts.
    if (blasted_) return;
    blasted_ = true;
    const engine::Vector3 centre = transform().position();
    std::vector<physics::Rigidbody*> bodies;
    std::vector<engine::GameObject*> receivers;
    // Runs parallel to receivers: entry i is the shortest distance found so far for receiver i.
    std::vector<float> receiverDistances;
    for (physics::Collider* collider : physics::Physics::overlapSphere(centre, radius, layerMask)) {
        if (collider->isTrigger) continue;
        if (physics::Rigidbody* body = collider->attachedRigidbody(); body && !body->isKinematic)
            if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
        // A scene-callable "Damage" anywhere up the hierarchy wins over a character receiver, even
        // one nearer to the collider.
        engine::GameObject* receiver = findReceiver(collider->gameObject(), "Damage");
        if (!receiver) receiver = characterReceiver(collider->gameObject());
        if (!receiver || receiver == &gameObject()) continue;
        // Measured to the collider's bounds, not to the object's position, so a large object is
        // hit according to its nearest side.
        const float distance = engine::math::distance(collider->bounds().closestPoint(centre), centre);
        auto it = std::find(receivers.begin(), receivers.end(), receiver);
        if (it == receivers.end()) {
            receivers.push_back(receiver);
            receiverDistances.push_back(distance);
        } else {
            float& known = receiverDistances[static_cast<std::size_t>(it - receivers.begin())];
            // A body with an arm at 2 and a torso at 3 takes the damage for 2.
            known = std::min(known, distance);
        }
    }
    for (physics::Rigidbody* body : bodies)
        body->addExplosionForce(force, centre, radius, upwardsModifier, physics::ForceMode::Impulse);
    bodiesPushed_ = static_cast<int>(bodies.size());
    // Receivers may destroy things when hit (a charge going off), so each is looked up again by handle.
    std::vector<engine::Ref<engine::GameObject>> refs(receivers.begin(), receivers.end());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (!refs[i]) continue;
        const float damage = damageAt(receiverDistances[i]);
        if (damage <= 0) continue;
        // Asked afresh, because an earlier receiver's reaction may have disabled the behaviour in
        // the meantime.
        if (findReceiver(*refs[i], "Damage") == refs[i].get()) {
            refs[i]->sendMessage("Damage", engine::Value(damage));
        } else {
            // Characters of the shooter package take a damage record.
            character::Damage hit;
            // The record holds whole points: at distance 4 with the defaults, 33.3 becomes 33.
            hit.damageValue = static_cast<int>(std::lround(damage));
            hit.sender = &transform();
            hit.hitPosition = centre;
            hit.damageType = "Explosion";
            character::applyDamage(refs[i].get(), hit);
        }
        ++receiversHit_;
    }
}

void Explosion::update() {
    if (!flash) return;
    flashAge_ += engine::Engine::current().time().deltaTime();
    // Without a duration the light goes dark at the first update.
    const float t = flashDuration > 0 ? std::clamp(flashAge_ / flashDuration, 0.0f, 1.0f) : 1.0f;
    // Squaring makes the light drop fast and then trail off: halfway through, an intensity of 8 is
    // down to 2.
    flash->intensity = flashIntensity * (1.0f - t) * (1.0f - t);
}

} // namespace fpkit
