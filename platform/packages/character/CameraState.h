#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace character {

// One named framing of the third-person camera: how far behind and above the target it orbits.
struct CameraState {
    std::string Name = "Default";
    float distance = 4.0f;
    float height = 1.6f;
    float sideOffset = 0.0f;
    float minPitch = -20.0f;
    float maxPitch = 60.0f;
    float fieldOfView = 60.0f;

    static void describe(engine::TypeBuilder<CameraState>& t);
};

} // namespace character
