#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace nav {

// Something that adds its shape, as world-space triangles, to the geometry a navigation mesh is built
// from. Physics colliders are gathered on their own; a component that has walkable or blocking shape
// without a collider implements this.
class NavGeometry {
public:
    virtual ~NavGeometry() = default;
    // Appends triangles: three indices per triangle, counted from the start of `vertices`.
    virtual void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const = 0;
};

// One indexed triangle soup in world space.
struct NavTriangles {
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
    void append(const NavTriangles& other);
};

// Everything a navigation mesh is built from: the walkable level and the shapes that block it. The
// blocking shapes are solid (their tops are not walkable) and their footprints are cut out of the
// ground beneath them.
struct NavBuildInput {
    NavTriangles walkable;
    std::vector<NavTriangles> obstacles;
};

} // namespace nav
