#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace nav {

enum class NavMeshPathStatus {
    // The path ends at the destination.
    PathComplete,
    // The destination cannot be reached; the path ends at the reachable point nearest to it.
    PathPartial,
    // No path: an end is off the mesh, or there is no mesh.
    PathInvalid,
};

// A path over the navigation mesh as the straight-line corners to walk through, start and end
// included.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<engine::Vector3> corners;

    // Length along the corners.
    float length() const;
};

// A point on the navigation mesh found by a query.
struct NavMeshHit {
    engine::Vector3 position{0, 0, 0};
    // From the point asked about to `position`.
    float distance = 0;
};

} // namespace nav
