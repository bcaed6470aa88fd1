/*
 * Starts a timer and, when it runs out, pushes and damages what a physics sphere finds. Explode()
 * first gathers targets and amounts, then sends the damage, and last leaves an effect and destroys
 * its own object.
 */
#include "fpweapons/Grenade.h"

#include "fpweapons/KitSupport.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Value.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <filesystem>
#include <set>

void Grenade::start() {
    // Called by name, so the string must match the method name registered in describe().
    invoke("Explode", fuse);
}

namespace {
// The explosion template when the content has one; looked up quietly, since its absence is normal.
engine::GameObject* explosionTemplateObject(const std::string& name) {
    if (name.empty()) return nullptr;
    auto file = engine::assets().path("templates/" + name + ".json");
    std::error_code ec;
    if (!file || !std::filesystem::exists(*file, ec)) return nullptr;
    return engine::SceneLoader::templateObject(name);
}
} // namespace

void Grenade::Explode() {
    if (exploded_) return;
    // Set before any damage goes out, so a second call, even one made from a "Damage" handler,
    // returns at once.
    exploded_ = true;
    const engine::Vector3 centre = transform().position();
    std::set<engine::Object*> reached;
    std::set<engine::Object*> pushed;
    std::vector<engine::Ref<engine::GameObject>> hurt;
    std::vector<float> amounts;
    for (physics::Collider* c : physics::Physics::overlapSphere(centre, radius)) {
        if (c->isTrigger || &c->gameObject() == &gameObject()) continue;
        if (physics::Rigidbody* body = c->attachedRigidbody())
            if (pushed.insert(body).second && body != gameObject().getComponent<physics::Rigidbody>())
                body->addExplosionForce(force, centre, radius, 1.0f, physics::ForceMode::Impulse);
        engine::GameObject& root =
            c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : c->gameObject();
        // A body with several colliders counts once, with the distance taken from the first one
        // met.
        if (!reached.insert(&root).second) continue;
        const float near = glm::length(c->bounds().closestPoint(centre) - centre);
        hurt.emplace_back(&root);
        // Falls off linearly: with damage 300 and radius 6, a target 1.5 away takes 300 × 0.75 =
        // 225.
        amounts.push_back(damage * std::clamp(1 - near / radius, 0.0f, 1.0f));
    }
    // Sending waits until the sweep is done, and each Ref is tested because an earlier message may
    // have destroyed a later target.
    for (std::size_t i = 0; i < hurt.size(); ++i)
        if (hurt[i] && amounts[i] > 0) hurt[i]->sendMessageUpwards("Damage", engine::Value(amounts[i]));
    engine::GameObject* effect = explosionTemplateObject(explosionTemplate);
    if (!effect) effect = fallbackEffect.get();
    kit::spawn(effect, centre, engine::Quaternion(1, 0, 0, 0), effectLifetime);
    engine::destroy(&gameObject());
}
