#include "platform/terrain/SwingingDoor.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace terrain {

void SwingingDoor::start() {
    closed_ = transform().localEulerAngles();
}

void SwingingDoor::update() {
    const float dt = engine::time().deltaTime();
    if (dt <= 0) return;
    // Where the leaf hangs when shut, and which way it faces then (angle_ away from it).
    engine::Transform& t = transform();
    const float open = angle_ * engine::math::degToRad;
    const engine::Vector3 right = t.right(), forward = t.forward();
    const engine::Vector3 shutRight = right * std::cos(open) + forward * std::sin(open);
    const engine::Vector3 shutForward = forward * std::cos(open) - right * std::sin(open);
    const engine::Vector3 middle = t.position() + shutRight * (leafWidth * 0.5f);
    float target = 0;
    for (engine::GameObject* pusher : engine::GameObject::findGameObjectsWithTag(pushedBy)) {
        engine::Vector3 d = pusher->transform().position() - middle;
        d.y = 0;
        if (glm::length(d) > reach) continue;
        // Turning the leaf by a positive angle carries its far edge towards its back (-z): push it
        // away from whoever comes from the front, and the other way for the back.
        target = glm::dot(d, shutForward) >= 0 ? openAngle : -openAngle;
    }
    speed_ += ((target - angle_) * stiffness - speed_ * damping) * std::min(dt, 0.05f);
    angle_ = std::clamp(angle_ + speed_ * std::min(dt, 0.05f), -openAngle - 10, openAngle + 10);
    t.setLocalEulerAngles({closed_.x, closed_.y + angle_, closed_.z});
}

} // namespace terrain
