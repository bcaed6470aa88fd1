/*
 * Turns a shot or a melee swing into physics queries and applies the outcome to whatever was
 * struck. Single shots and melee swings both end in strike, which finds the hit and hands it to
 * applyHit. That method works in a fixed order (push, damage, flesh notice, impact effect),
 * because the damage message can destroy the object the later steps need. The only state a shot
 * changes here is the hit counter.
 */
#include "fpweapons/raycastfire.h"

#include "fpweapons/KitSupport.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Value.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

void raycastfire::describe(engine::TypeBuilder<raycastfire>& t) {
    t.field("inaccuracy", &raycastfire::inaccuracy)
        .field("damage", &raycastfire::damage)
        .field("range", &raycastfire::range)
        .field("force", &raycastfire::force)
        .field("projectilecount", &raycastfire::projectilecount)
        .field("mask", &raycastfire::mask)
        .field("meleeRadius", &raycastfire::meleeRadius)
        .field("untaggedImpact", &raycastfire::untaggedImpact)
        .field("concreteImpact", &raycastfire::concreteImpact)
        .field("nodecalImpact", &raycastfire::nodecalImpact)
        .field("metalImpact", &raycastfire::metalImpact)
        .field("woodImpact", &raycastfire::woodImpact)
        .field("waterImpact", &raycastfire::waterImpact)
        .field("glassImpact", &raycastfire::glassImpact)
        .field("fleshImpact", &raycastfire::fleshImpact)
        .field("meleeImpact", &raycastfire::meleeImpact)
        .field("impactLifetime", &raycastfire::impactLifetime)
        .method("fire", &raycastfire::fire)
        .method("firebullet", &raycastfire::firebullet)
        .method("fireMelee", &raycastfire::fireMelee);
}

void raycastfire::fire() {
    // Each ray draws its own deflection and deals the full damage, so 8 projectiles at damage 50
    // can deal 400 in total. A count of zero or less fires nothing.
    for (int i = 0; i < projectilecount; ++i)
        firebullet();
}

bool raycastfire::firebullet() {
    const engine::Transform& t = transform();
    // Up and right offsets are drawn separately: with inaccuracy 0.02, a ray lands up to about 2
    // units off on each axis at 100 units. The sum can be longer than one unit, so strike
    // normalizes it before it scales the push.
    const engine::Vector3 direction = t.forward() + t.up() * kit::randomRange(-inaccuracy, inaccuracy) +
                                      t.right() * kit::randomRange(-inaccuracy, inaccuracy);
    return strike(direction, range, false);
}

bool raycastfire::fireMelee() {
    return strike(transform().forward(), range, true);
}

bool raycastfire::strike(const engine::Vector3& direction, float distance, bool melee) {
    const engine::Vector3 origin = transform().position();
    physics::RaycastHit hit;
    bool struck = physics::Physics::raycast(origin, direction, hit, distance, mask);
    if (!struck && melee && meleeRadius > 0)
        struck = physics::Physics::sphereCast(origin, meleeRadius, direction, hit, distance, mask);
    if (!struck) return false;
    applyHit(hit, glm::normalize(direction), melee);
    return true;
}

void raycastfire::applyHit(const physics::RaycastHit& hit, const engine::Vector3& direction, bool melee) {
    ++hits;
    // The reference reads as absent once the object is destroyed, which lets it be tested again
    // after each message.
    engine::Ref<engine::GameObject> struck(hit.gameObject);
    if (physics::Rigidbody* body = hit.rigidbody()) body->addForceAtPosition(direction * force, hit.point);
    // The tag is copied before "Damage" goes out, so the effect matches the surface as it was when
    // hit.
    const std::string tag = hit.gameObject ? hit.gameObject->tag() : std::string("Untagged");
    if (struck) struck->sendMessageUpwards("Damage", engine::Value(damage));
    // The receivers of "Damage" may have destroyed or moved what was struck.
    if (!struck) return;
    if (tag == "flesh")
        struck->sendMessage("hitvector", engine::Value(static_cast<engine::Object*>(&gameObject())));
    engine::GameObject* effect = melee && meleeImpact ? meleeImpact.get() : impactFor(tag);
    // Receivers of "hitvector" may also have destroyed the object, hence the second test.
    if (!effect || !struck) return;
    const engine::Vector3 normal = hit.normal;
    // Lifting the effect 0.01 along the normal keeps a flat mark from lying in the same plane as
    // the surface.
    engine::GameObject* placed =
        kit::spawn(effect, hit.point + normal * 0.01f, engine::math::lookRotation(normal), impactLifetime);
    if (!placed) return;
    // The mark rides on what it marks (a falling target takes its holes along), at its own size.
    engine::Transform& mark = placed->transform();
    mark.setParent(&struck->transform(), true);
    const engine::Vector3 s = struck->transform().lossyScale();
    const engine::Vector3 own = mark.localScale();
    // A struck object with zero scale on one axis is left out, since the division would have no
    // finite result.
    if (s.x != 0 && s.y != 0 && s.z != 0) mark.setLocalScale({own.x / s.x, own.y / s.y, own.z / s.z});
}

// Tags are compared exactly, case included, and an unknown one keeps the untagged effect. A known
// tag with an empty slot gives null, not the untagged effect, and applyHit then places nothing.
engine::GameObject* raycastfire::impactFor(const std::string& tag) const {
    const engine::Ref<engine::GameObject>* chosen = &untaggedImpact;
    if (tag == "concrete")
        chosen = &concreteImpact;
    else if (tag == "nodecal")
        chosen = &nodecalImpact;
    else if (tag == "metal")
        chosen = &metalImpact;
    else if (tag == "wood")
        chosen = &woodImpact;
    else if (tag == "water")
        chosen = &waterImpact;
    else if (tag == "glass")
        chosen = &glassImpact;
    else if (tag == "flesh")
        chosen = &fleshImpact;
    return chosen->get();
}
