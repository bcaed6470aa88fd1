/*
 * Turns mouse input or a lock target into two orbit angles, then places the camera on that orbit
 * and aims it at a pivot above the main target. lateUpdate settles yaw and pitch first and the
 * position second, easing towards the orbit unless a snap is due. A new main target clears
 * `snapped_`, so the next lateUpdate jumps instead of gliding across the scene. A static reference
 * holds the one camera in charge, claimed in awake and given up in onDestroy.
 */
#include "platform/packages/character/ThirdPersonCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace character {

namespace {
const CameraState builtInState{};
}

void ThirdPersonCamera::awake() {
    if (instance_ && instance_.get() != this) {
        engine::Log::logWarning("ThirdPersonCamera: a camera already exists; '" + gameObject().path() +
                                "' is disabled");
        setEnabled(false);
        return;
    }
    instance_ = this;
    const engine::Vector3 angles = transform().eulerAngles();
    yaw_ = angles.y;
}

void ThirdPersonCamera::onDestroy() {
    // A disabled duplicate can be destroyed too, and it must not clear the reference to the camera
    // in charge.
    if (instance_.get() == this) instance_.reset();
}

void ThirdPersonCamera::setLocked(bool locked) {
    if (lockCamera == locked) return;
    lockCamera = locked;
    engine::Log::log(locked ? "ThirdPersonCamera: locked" : "ThirdPersonCamera: released");
}

void ThirdPersonCamera::SetMainTarget(engine::Transform* target) {
    mainTarget = target;
    snapped_ = false;
    // Starts the orbit behind the target, since the orbit offset runs backwards along this yaw.
    if (target) yaw_ = target->eulerAngles().y;
}

void ThirdPersonCamera::SetLockTarget(engine::Transform* target) {
    lockTarget = target;
}

bool ThirdPersonCamera::ChangeState(const std::string& stateName) {
    for (const CameraState& state : states)
        if (state.Name == stateName) {
            currentStateName = stateName;
            return true;
        }
    return false;
}

// The result may refer to an element of `states`, so it must not be kept across changes to that
// list.
const CameraState& ThirdPersonCamera::currentState() const {
    for (const CameraState& state : states)
        if (state.Name == currentStateName) return state;
    return states.empty() ? builtInState : states.front();
}

void ThirdPersonCamera::setOrbit(float yawDegrees, float pitchDegrees) {
    const CameraState& state = currentState();
    yaw_ = std::fmod(yawDegrees, 360.0f);
    pitch_ = std::clamp(pitchDegrees, state.minPitch, state.maxPitch);
}

engine::Vector3 ThirdPersonCamera::pivot() const {
    return mainTarget->position() + engine::Vector3(0, currentState().height, 0);
}

engine::Vector3 ThirdPersonCamera::orbitPosition(const engine::Vector3& around) const {
    const CameraState& state = currentState();
    const engine::Quaternion rotation = engine::math::euler(pitch_, yaw_, 0);
    // Pitch and yaw turn an offset that points backwards: with both at 0, no side offset and the
    // default distance of 4, the camera sits 4 units along -Z from the pivot.
    return around + rotation * engine::Vector3(state.sideOffset, 0, -state.distance);
}

void ThirdPersonCamera::snapToTarget() {
    if (!mainTarget) return;
    const engine::Vector3 around = pivot();
    const engine::Vector3 position = orbitPosition(around);
    transform().setPosition(position);
    // A camera sitting on the pivot has no direction to look in, so it keeps its old rotation.
    if (glm::length(around - position) > 1e-4f)
        transform().setRotation(engine::math::lookRotation(around - position));
    snapped_ = true;
}

void ThirdPersonCamera::lateUpdate() {
    if (!mainTarget) return;
    const CameraState& state = currentState();
    // Tested before `lockCamera`, so a lock target turns the orbit even while input is locked.
    if (lockTarget) {
        // Aim the orbit from the target towards what it is locked on to.
        engine::Vector3 toLock = lockTarget->position() - mainTarget->position();
        toLock.y = 0;
        // A lock target straight along +X gives atan2(1, 0), a yaw of 90 degrees; one directly
        // overhead has no heading and leaves the yaw alone.
        if (glm::length(toLock) > 1e-4f) yaw_ = std::atan2(toLock.x, toLock.z) * engine::math::radToDeg;
    } else if (!lockCamera) {
        const engine::Input& in = engine::input();
        yaw_ = std::fmod(yaw_ + in.getAxis("Mouse X") * xMouseSensitivity, 360.0f);
        pitch_ =
            std::clamp(pitch_ - in.getAxis("Mouse Y") * yMouseSensitivity, state.minPitch, state.maxPitch);
    }
    if (!snapped_ || followSmoothing <= 0) {
        snapToTarget();
        return;
    }
    const engine::Vector3 around = pivot();
    const engine::Vector3 desired = orbitPosition(around);
    // The exponential keeps the easing independent of the frame rate: at smoothing 10, one step of
    // 0.1 s covers 63% of the gap to a still target, and so do two steps of 0.05 s.
    const float t = 1.0f - std::exp(-followSmoothing * engine::time().deltaTime());
    const engine::Vector3 position = glm::mix(transform().position(), desired, t);
    transform().setPosition(position);
    if (glm::length(around - position) > 1e-4f)
        transform().setRotation(engine::math::lookRotation(around - position));
}

void ThirdPersonCamera::describe(engine::TypeBuilder<ThirdPersonCamera>& t) {
    t.field("lockCamera", &ThirdPersonCamera::lockCamera)
        .field("mainTarget", &ThirdPersonCamera::mainTarget)
        .field("lockTarget", &ThirdPersonCamera::lockTarget)
        .field("states", &ThirdPersonCamera::states)
        .field("currentStateName", &ThirdPersonCamera::currentStateName)
        .field("xMouseSensitivity", &ThirdPersonCamera::xMouseSensitivity)
        .field("yMouseSensitivity", &ThirdPersonCamera::yMouseSensitivity)
        .field("followSmoothing", &ThirdPersonCamera::followSmoothing)
        .method("ChangeState", &ThirdPersonCamera::ChangeState)
        .method("ClearLockTarget", &ThirdPersonCamera::ClearLockTarget)
        .method("snapToTarget", &ThirdPersonCamera::snapToTarget);
}

} // namespace character
