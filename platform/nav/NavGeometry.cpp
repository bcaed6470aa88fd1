/*
 * Joins triangle sets by copying the vertices and shifting the copied indices: with 4 vertices
 * already present, index 0 becomes 4.
 */
#include "platform/nav/NavGeometry.h"

namespace nav {

void NavTriangles::append(const NavTriangles& other) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    indices.reserve(indices.size() + other.indices.size());
    for (int i : other.indices)
        indices.push_back(base + i);
}

} // namespace nav
