#pragma once

// Small fixtures for the navigation tests: boxes as triangles, and a box component that offers its
// shape as navigation geometry without needing the physics world.

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/nav/NavGeometry.h"

#include <cmath>

namespace navtest {

// The twelve triangles of an axis-aligned box.
inline void appendBox(nav::NavTriangles& out, const engine::Vector3& center, const engine::Vector3& size) {
    const engine::Vector3 h = size * 0.5f;
    const int base = static_cast<int>(out.vertices.size());
    for (int i = 0; i < 8; ++i)
        out.vertices.push_back(center +
                               engine::Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    static const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& face : faces)
        for (int k : face)
            out.indices.push_back(base + k);
}

inline nav::NavTriangles box(const engine::Vector3& center, const engine::Vector3& size) {
    nav::NavTriangles t;
    appendBox(t, center, size);
    return t;
}

// A box of `size` around `center` in the object's space, following the object's transform.
class GeometryBox : public engine::Behaviour, public nav::NavGeometry {
public:
    engine::Vector3 center{0, 0, 0};
    engine::Vector3 size{1, 1, 1};

    void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override {
        nav::NavTriangles local = box(center, size);
        const int base = static_cast<int>(vertices.size());
        for (const auto& v : local.vertices)
            vertices.push_back(transform().transformPoint(v));
        for (int i : local.indices)
            indices.push_back(base + i);
    }

    static void describe(engine::TypeBuilder<GeometryBox>& t) {
        t.field("center", &GeometryBox::center).field("size", &GeometryBox::size);
    }
};

// Whether a point lies inside the box of `size` around `center` (ignoring height).
inline bool insideFootprint(const engine::Vector3& p, const engine::Vector3& center,
                            const engine::Vector3& size) {
    return std::abs(p.x - center.x) < size.x * 0.5f && std::abs(p.z - center.z) < size.z * 0.5f;
}

} // namespace navtest
