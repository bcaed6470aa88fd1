#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace render {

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

    // The enabled camera on an active object tagged "MainCamera", else the first enabled camera,
    // else null.
    static Camera* main();

    engine::Matrix4 viewMatrix() const;
    engine::Matrix4 projectionMatrix(float aspect) const;

    static void describe(engine::TypeBuilder<Camera>& t);
};

} // namespace render
