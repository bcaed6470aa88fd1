#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/character/CameraState.h"

#include <string>
#include <vector>

namespace character {

// The one third-person camera of a scene. Each frame (after the characters have moved) it orbits its
// main target at the distance and height of the current state. While `lockCamera` is set the orbit
// takes no input ("Mouse X" / "Mouse Y") and keeps its angles; the camera still follows the target.
// With a lock target it turns the orbit to look past the main target at the lock target.
class ThirdPersonCamera : public engine::Behaviour {
public:
    // The scene's camera; empty when none is alive. A second camera disables itself with a warning.
    static engine::Ref<ThirdPersonCamera> instance() { return instance_; }

    // Authored locked: the level releases it once the character is in place.
    bool lockCamera = true;
    engine::Ref<engine::Transform> mainTarget;
    engine::Ref<engine::Transform> lockTarget;
    std::vector<CameraState> states;
    // The state used; an unknown name falls back to the first state (or the built-in framing).
    std::string currentStateName = "Default";
    float xMouseSensitivity = 3.0f;
    float yMouseSensitivity = 2.0f;
    // How quickly the camera catches up with the orbit position (per second; 0 snaps).
    float followSmoothing = 10.0f;

    bool isLocked() const { return lockCamera; }
    // Sets the lock flag and logs the change.
    void setLocked(bool locked);
    void SetMainTarget(engine::Transform* target);
    void SetLockTarget(engine::Transform* target);
    void ClearLockTarget() { lockTarget.reset(); }
    // Switches to the named state; false (and nothing changes) when no state has that name.
    bool ChangeState(const std::string& stateName);
    const CameraState& currentState() const;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    void setOrbit(float yawDegrees, float pitchDegrees);
    // Puts the camera at its orbit position at once (after a spawn, a state change).
    void snapToTarget();

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<ThirdPersonCamera>& t);

private:
    engine::Vector3 orbitPosition(const engine::Vector3& pivot) const;
    engine::Vector3 pivot() const;

    static inline engine::Ref<ThirdPersonCamera> instance_;
    float yaw_ = 0;
    float pitch_ = 10;
    bool snapped_ = false;
};

} // namespace character
