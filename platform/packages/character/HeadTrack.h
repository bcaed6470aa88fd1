#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <functional>
#include <vector>

namespace character {

// Turns a character's head toward what it looks at, after the animation has posed the body, and
// then tells its listeners it has finished (the shooter input does its aim and left-hand grip
// there, on the pose of this frame). Without a look point the head eases back to its pose.
class HeadTrack : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> head;
    // How quickly the head follows (per second).
    float smooth = 10.0f;
    // Largest turn away from the body's forward, degrees.
    float maxAngle = 70.0f;

    void SetLookAtPoint(const engine::Vector3& point) {
        lookAtPoint_ = point;
        hasLookAtPoint_ = true;
    }
    void ClearLookAtPoint() { hasLookAtPoint_ = false; }
    int addFinishListener(std::function<void()> listener);
    void removeFinishListener(int id);

    void lateUpdate() override;

    static void describe(engine::TypeBuilder<HeadTrack>& t);

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
    engine::Vector3 lookAtPoint_{0, 0, 0};
    bool hasLookAtPoint_ = false;
    float weight_ = 0;
};

// A two-bone-free left-hand grip: moves the hand toward a goal with a weight (the arm follows as
// far as the rig allows).
class LeftHandIK {
public:
    explicit LeftHandIK(engine::Transform* hand) : hand_(hand) {}
    void solve(float weight, const engine::Vector3& position, const engine::Quaternion& rotation);
    engine::Transform* hand() const { return hand_.get(); }

private:
    engine::Ref<engine::Transform> hand_;
};

} // namespace character
