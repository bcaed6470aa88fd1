#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <string>

namespace engine {
class GameObject;
}

namespace character {

// One hit: how much health it takes and who dealt it. Scene data authors a record once (a rider's
// `playerDamage`) and code reuses it for every hit, setting the sender and value before each use.
struct Damage {
    // Health points the hit takes away.
    int damageValue = 15;
    // The placement of whoever dealt the hit (a rider, the player); may be empty.
    engine::Ref<engine::Transform> sender;
    // Where the hit landed, for effects; the receiver's position when nobody says.
    engine::Vector3 hitPosition{0, 0, 0};
    // Free text the receivers may tell hits apart by ("Bullet", "Explosion", "Melee").
    std::string damageType;
    // Whether the receiver plays its hit reaction for this hit.
    bool hitReaction = true;

    static void describe(engine::TypeBuilder<Damage>& t);
};

// What can take a hit. The health component is one; other kits (the on-foot NPC kit, props) may add
// their own by deriving a component from this interface as well.
class DamageReceiver {
public:
    virtual ~DamageReceiver() = default;
    virtual void TakeDamage(const Damage& damage) = 0;
};

// Applies a damage record to a receiving scene object: the first damage receiver on the object, or
// on its nearest ancestor that has one (a hit on a hat or a horse's leg reaches the body). Returns
// false, and changes nothing, when no receiver is found or the object is gone.
bool applyDamage(engine::GameObject* receiver, const Damage& damage);

// A component that can hand its last damage record to a scene listener (see ArgumentEvent).
class DamageHolder {
public:
    virtual ~DamageHolder() = default;
    virtual const Damage& lastDamage() const = 0;
};

} // namespace character

namespace engine::detail {
// A damage record reaches scene-bound methods (`Recievedamage(damage)`) through the component that
// received it: the event passes that component, and the record is read back from it.
template <> struct ArgTraits<character::Damage> {
    static constexpr Value::Kind kind = Value::Kind::Object;
    static character::Damage get(const Value& v) {
        if (const auto* holder = dynamic_cast<const character::DamageHolder*>(v.asObject()))
            return holder->lastDamage();
        return character::Damage{};
    }
};
} // namespace engine::detail
