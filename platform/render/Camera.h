#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

#include <vector>

namespace render {

// What a camera clears before it draws. The first camera drawn always clears everything.
enum class CameraClear { SolidColor, DepthOnly, Nothing };

// A perspective view from its object's transform, looking along the object's forward (+Z).
class Camera final : public engine::Behaviour {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw in depth order; the main one is the one the window shows.
    float depth = 0;
    engine::Color backgroundColor{0.42f, 0.55f, 0.7f, 1};
    CameraClear clearFlags = CameraClear::SolidColor;
    // The layers it shows, one bit per layer (-1: every layer).
    int cullingMask = -1;

    // The enabled camera on an active object tagged "MainCamera", else the first enabled camera,
    // else null.
    static Camera* main();
    // Every enabled camera on an active object, lowest depth first (ties in scene order).
    static std::vector<Camera*> allInDrawOrder();
    bool drawsLayer(int layer) const;

    engine::Matrix4 viewMatrix() const;
    engine::Matrix4 projectionMatrix(float aspect) const;

    static void describe(engine::TypeBuilder<Camera>& t);
};

} // namespace render
