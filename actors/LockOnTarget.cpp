/*
 * Keeps one current target and a list of candidates, which are largely independent: adding a
 * candidate fills an empty current target, but picking from the list does not change it. A set
 * `targetToLock` overrules the other ways of choosing, because the next physics step overwrites or
 * clears `currentTarget`. The list is tidied only when SortTargets runs, directly or through
 * GetTargetTransform.
 */
#include "actors/LockOnTarget.h"

#include "platform/engine/GameObject.h"
#include "shooter/vThirdPersonHorseController.h"

#include <algorithm>
#include <limits>

void LockOnTarget::start() {
    lockOnTargetInstance = this;
}

void LockOnTarget::fixedUpdate() {
    // Without a fixed target, leave whatever ChangeTarget, SetTarget or AddNewTarget decided.
    if (!targetToLock) return;
    const float distance = glm::length(transform().position() - targetToLock->position());
    if (distance < LockOnDistance)
        currentTarget = targetToLock;
    else
        currentTarget.reset();
}

void LockOnTarget::ChangeTarget(engine::Transform* target) {
    currentTarget = target;
}

void LockOnTarget::SetTarget() {
    currentTarget.reset();
}

// The list is not searched first, so adding the same target twice stores it twice.
void LockOnTarget::AddNewTarget(engine::Transform* newTarget) {
    if (!currentTarget) currentTarget = newTarget;
    targetsList.emplace_back(newTarget);
}

engine::Transform* LockOnTarget::GetTargetTransform() {
    if (targetsList.empty()) return nullptr;
    SortTargets();
    // The pass may have removed the last entry, so the list is tested again. After a removal the
    // list was not sorted, and its front is the next in the existing order rather than the
    // nearest.
    return targetsList.empty() ? nullptr : targetsList.front().get();
}

void LockOnTarget::SortTargets() {
    const bool judgeTarget = static_cast<bool>(currentTarget);
    const bool targetIsPlayer =
        judgeTarget && currentTarget->gameObject().getComponent<vThirdPersonHorseController>() != nullptr;
    for (auto it = targetsList.begin(); it != targetsList.end(); ++it) {
        // While the current target has no vThirdPersonHorseController, the first entry fails
        // whatever its own state, so each call removes the front of the list.
        const bool fails =
            !*it || !(*it)->gameObject().activeInHierarchy() || (judgeTarget && !targetIsPlayer);
        if (fails) {
            // Erasing invalidates the iterator, so the loop cannot simply go on. Three failing
            // entries therefore take three calls, and the fourth sorts.
            targetsList.erase(it);
            return;
        }
    }
    const engine::Vector3 here = transform().position();
    auto distance = [&](const engine::Ref<engine::Transform>& t) {
        return t ? glm::length(t->position() - here) : std::numeric_limits<float>::infinity();
    };
    std::sort(targetsList.begin(), targetsList.end(),
              [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

void LockOnTarget::ToggleTargetLock() {
    // Without a current target the flag keeps its value.
    if (currentTarget) LockTarget = !LockTarget;
}

void LockOnTarget::describe(engine::TypeBuilder<LockOnTarget>& t) {
    t.field("targetToLock", &LockOnTarget::targetToLock)
        .field("currentTarget", &LockOnTarget::currentTarget)
        .field("targetsList", &LockOnTarget::targetsList)
        .field("LockOnDistance", &LockOnTarget::LockOnDistance)
        .field("LockTarget", &LockOnTarget::LockTarget)
        .method("ChangeTarget", &LockOnTarget::ChangeTarget)
        .method("SetTarget", &LockOnTarget::SetTarget)
        .method("AddNewTarget", &LockOnTarget::AddNewTarget)
        .method("SortTargets", &LockOnTarget::SortTargets)
        .method("ToggleTargetLock", &LockOnTarget::ToggleTargetLock);
}
