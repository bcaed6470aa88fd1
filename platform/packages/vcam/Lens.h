#pragma once

#include "platform/engine/Reflection.h"

namespace render {
class Camera;
}

namespace vcam {

// What a camera sees through: vertical field of view in degrees and the clip planes.
struct Lens {
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The lens a render camera has now, and putting a lens on one.
    static Lens of(const render::Camera& camera);
    void applyTo(render::Camera& camera) const;
    // Each value moved from `a` towards `b` by `t` (0–1).
    static Lens lerp(const Lens& a, const Lens& b, float t);

    bool operator==(const Lens&) const = default;

    static void describe(engine::TypeBuilder<Lens>& t);
};

} // namespace vcam
