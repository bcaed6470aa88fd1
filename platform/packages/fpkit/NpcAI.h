#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/fpkit/NpcState.h"

#include <string>

namespace anim {
class AnimationController;
}
namespace nav {
class NavMeshAgent;
}

namespace fpkit {

class NpcAttack;

// The thinking of an NPC on foot: it looks for its `target`, runs at it over the navigation mesh,
// shoots at it (through the NpcAttack on the same object) once it is within `attackRange` and in
// sight, and when the target slips out of sight for `loseTargetTime` seconds it walks to where it
// last saw it and looks around for `searchTime` seconds before it goes back to its post.
//
// Sight: the target must be within `sightRange`, and within the `fieldOfView` ahead (or within
// `closeRange`, which the NPC senses whatever way it faces); then a ray from the NPC's eyes
// (`eyeHeight`) to the target's chest (`targetHeight`) must not meet anything before the target.
// With `isEnemyShooter` set a blocked ray still counts as sight, so the NPC keeps shooting through
// cover; the range and view checks stand.
//
// The NPC looks once every `thinkInterval` seconds (NPCs are spread over the interval, so a crowd
// does not look in the same frame). A hit (CharacterDamage) makes it turn on its target at once.
//
// With no `target` set, an NPC with a `targetTag` takes the first active object with that tag (looked
// for once a second), and makes it its `targetToDamage` too when that is empty: a level's outlaws
// find whichever player character the level spawned.
//
// An AnimationController on the object is told what the NPC does: the float "Speed" (the agent's
// speed) and the bool "Attacking", where the controller has them.
class NpcAI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    // Who this NPC's shots hurt: the player for a hostile NPC, an enemy for a friendly one.
    engine::Ref<engine::GameObject> targetToDamage;
    std::string targetTag;
    bool isEnemyShooter = false;
    float sightRange = 35;
    float fieldOfView = 140;
    float closeRange = 4;
    float attackRange = 20;
    float eyeHeight = 1.6f;
    float targetHeight = 1.1f;
    float loseTargetTime = 3;
    float searchTime = 6;
    float thinkInterval = 0.2f;
    // Degrees a second the NPC turns to face its target while it shoots.
    float turnSpeed = 360;
    // Layers that block sight (every layer by default).
    int sightMask = -1;

    // The target becomes the object of `currentTarget`.
    void AssignAITarget(engine::Transform* currentTarget);

    // The sight test, now: whether the target counts as visible.
    bool canSeeTarget() const;
    // The ray part of it alone: whether something other than the target stands in between.
    bool sightBlocked() const;
    NpcState state() const { return state_; }
    bool targetVisible() const { return visible_; }
    engine::Vector3 lastKnownPosition() const { return lastKnown_; }
    // Turns on the target at once, seen or not (the NPC was shot).
    void alert();
    // Stops thinking for good: no more chasing or shooting.
    void die();

    void start() override;
    void update() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<NpcAI>& t);

private:
    void think();
    void findTarget(float dt);
    void animate();
    void setState(NpcState state);
    void chase(const engine::Vector3& where);
    void faceTarget(float dt);
    nav::NavMeshAgent* agent() const;
    NpcAttack* attack() const;

    NpcState state_ = NpcState::Idle;
    bool visible_ = false;
    float thinkTimer_ = 0;
    float unseenFor_ = 0;
    float searchingFor_ = 0;
    float repathTimer_ = 0;
    float findTimer_ = 0;
    int speedParameter_ = -1;
    int attackingParameter_ = -1;
    engine::Vector3 lastKnown_{0, 0, 0};
    engine::Vector3 home_{0, 0, 0};
    engine::Vector3 lastDestination_{1e9f, 1e9f, 1e9f};
};

} // namespace fpkit
