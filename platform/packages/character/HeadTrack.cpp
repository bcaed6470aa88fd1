/*
 * Turns the head toward a look point by a weight that eases between 0 and 1, then calls the finish
 * listeners. It runs in the late update and blends from the rotation the head has at that moment.
 * The left-hand grip blends a hand toward its goal in the same way, with a weight given by the
 * caller.
 */
#include "platform/packages/character/HeadTrack.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace character {

int HeadTrack::addFinishListener(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void HeadTrack::removeFinishListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
}

void HeadTrack::lateUpdate() {
    const float dt = engine::time().deltaTime();
    // The exponential keeps the easing speed independent of the frame rate: smooth 10 and a 0.02
    // second frame close about 18% of the gap.
    const float follow = 1.0f - std::exp(-smooth * dt);
    weight_ += ((hasLookAtPoint_ ? 1.0f : 0.0f) - weight_) * follow;
    if (head && weight_ > 1e-3f && hasLookAtPoint_) {
        const engine::Vector3 to = lookAtPoint_ - head->position();
        const engine::Vector3 body = transform().forward();
        if (glm::length(to) > 1e-3f) {
            // Rounding can push the dot product slightly past 1, where acos would return NaN,
            // hence the clamp.
            const float angle = std::acos(std::clamp(glm::dot(glm::normalize(to), body), -1.0f, 1.0f)) *
                                engine::math::radToDeg;
            // A point outside the limit leaves the head as posed; the turn is not cut down to
            // maxAngle.
            if (angle <= maxAngle) {
                const engine::Quaternion look = engine::math::lookRotation(to);
                head->setRotation(glm::slerp(head->rotation(), look, weight_));
            }
        }
    }
    // Listeners are called each frame, whether or not the head turned. The copy lets one add or
    // remove listeners meanwhile.
    const auto listeners = listeners_;
    for (const auto& [id, fn] : listeners)
        fn();
}

void HeadTrack::describe(engine::TypeBuilder<HeadTrack>& t) {
    t.field("head", &HeadTrack::head)
        .field("smooth", &HeadTrack::smooth)
        .field("maxAngle", &HeadTrack::maxAngle);
}

void LeftHandIK::solve(float weight, const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!hand_ || weight <= 0) return;
    engine::Transform& hand = *hand_;
    hand.setPositionAndRotation(glm::mix(hand.position(), position, weight),
                                glm::slerp(hand.rotation(), rotation, weight));
}

} // namespace character
