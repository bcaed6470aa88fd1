#pragma once

#include "platform/engine/Math.h"

#include <array>

namespace render {

// The six planes of a view-projection's clip volume, for culling boxes and spheres (OpenGL clip
// space, depth -1 to 1).
class Frustum {
public:
    explicit Frustum(const engine::Matrix4& viewProjection);

    // Whether any part of the axis-aligned box (centre, half extents) may be inside.
    bool intersectsBox(const engine::Vector3& centre, const engine::Vector3& halfExtents) const;
    bool intersectsSphere(const engine::Vector3& centre, float radius) const;

    // The world-space box around a local box moved by `model` (centre and half extents).
    static void transformBox(const engine::Matrix4& model, const engine::Vector3& localMin,
                             const engine::Vector3& localMax, engine::Vector3& centre,
                             engine::Vector3& halfExtents);

private:
    std::array<glm::vec4, 6> planes_{};
};

} // namespace render
