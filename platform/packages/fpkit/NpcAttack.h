#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/fpkit/TaggedDamage.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace fpkit {

// An NPC's gun. While firing (the NpcAI says when) it shoots bursts of `burstSize` shots,
// `fireRate` shots a second, a pause of `burstPause` seconds between bursts, and each burst has a
// `extraShotChance` of up to `maxExtraShots` more.
//
// One shot is one ray from the `muzzle` toward the aim point (the target's chest), scattered by up
// to `spread` degrees, that takes the first collider along it which is not part of the NPC itself:
// - the shot's damage for the kit's own receivers is drawn between `baseDamage` and twice that;
// - when the collider's tag is one of `taggedDamage`, `playerDamage` goes to the AI's
//   `targetToDamage` with that value and this NPC as sender (whatever object the ray hit);
// - a physics body is pushed by `impactForce` at the hit point;
// - a CharacterDamage receiver (on the hit object or an ancestor) on one of `damageLayers` takes the
//   drawn damage;
// - the `impactEffect` template is cloned at the hit point, facing back along the shot.
// The `muzzleSmoke` template is cloned at the muzzle and `shotSound` plays for every shot.
class NpcAttack : public engine::Behaviour {
public:
    character::Damage playerDamage;
    std::vector<TaggedDamage> taggedDamage;
    float baseDamage = 10;
    float fireRate = 4;
    int burstSize = 3;
    float burstPause = 1.2f;
    float extraShotChance = 0.25f;
    int maxExtraShots = 2;
    float spread = 2.5f;
    float range = 80;
    float impactForce = 30;
    int damageLayers = -1;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::GameObject> muzzleSmoke;
    engine::Ref<engine::GameObject> impactEffect;
    engine::Ref<audio::AudioSource> shotSound;

    // What the last shot did, for tests and effects.
    struct ShotResult {
        physics::Collider* collider = nullptr;
        engine::Vector3 point{0, 0, 0};
        float drawnDamage = 0;
        int recordDamage = 0; // 0 when no record was applied
    };

    void setFiring(bool firing);
    bool firing() const { return firing_; }
    // Where the shots go (a world point, normally the target's chest).
    void setAimPoint(const engine::Vector3& point) { aimPoint_ = point; }
    engine::Vector3 aimPoint() const { return aimPoint_; }
    int shotsFired() const { return shotsFired_; }
    const ShotResult& lastShot() const { return lastShot_; }

    // One shot toward the aim point, now.
    void Shoot();
    // The kit's draw of a shot's damage: between baseDamage and twice baseDamage.
    float drawDamage();

    void update() override;

    static void describe(engine::TypeBuilder<NpcAttack>& t);

private:
    float random01();
    engine::Vector3 muzzlePosition() const;
    void applyTaggedDamage(const physics::RaycastHit& hit);

    bool firing_ = false;
    engine::Vector3 aimPoint_{0, 0, 0};
    float shotTimer_ = 0;
    int shotsLeftInBurst_ = 0;
    int shotsFired_ = 0;
    ShotResult lastShot_;
    std::uint32_t random_ = 0;
};

} // namespace fpkit
