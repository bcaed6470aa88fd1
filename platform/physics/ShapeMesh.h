#pragma once

// Triangle surfaces of the simple shapes, for colliders' appendTriangles (local space, then
// placed by a matrix).

#include "platform/engine/Math.h"

#include <vector>

namespace physics::detail {

// Appends `local` vertices transformed by `toWorld`, and `localIndices` shifted past what was there.
void appendTransformed(const std::vector<engine::Vector3>& local, const std::vector<int>& localIndices,
                       const engine::Matrix4& toWorld, std::vector<engine::Vector3>& vertices,
                       std::vector<int>& indices);
// A box of half-extents `half` around the origin.
void boxMesh(const engine::Vector3& half, std::vector<engine::Vector3>& vertices, std::vector<int>& indices);
// A capsule along local Y: `radius`, cylinder part `cylinder` long (0 makes a sphere).
void capsuleMesh(float radius, float cylinder, std::vector<engine::Vector3>& vertices,
                 std::vector<int>& indices);

} // namespace physics::detail
