/*
 * Keeps a box as its centre and half sizes and answers containment, overlap and nearest-point
 * queries from them. Corners are worked out on demand, so growing the box goes through min and max
 * and back. A default box is the single point at the origin, and encapsulate() keeps that point in
 * the result.
 */
#pragma once

#include "platform/engine/Math.h"

#include <algorithm>

namespace physics {

// An axis-aligned box in world space.
struct Bounds {
    engine::Vector3 center{0, 0, 0};
    engine::Vector3 extents{0, 0, 0};

    static Bounds fromMinMax(const engine::Vector3& min, const engine::Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    engine::Vector3 min() const { return center - extents; }
    engine::Vector3 max() const { return center + extents; }
    engine::Vector3 size() const { return extents * 2.0f; }

    bool contains(const engine::Vector3& p) const {
        engine::Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Touching counts: centres 2 apart with extents of 1 each give 2 <= 2.
    bool intersects(const Bounds& other) const {
        engine::Vector3 d = glm::abs(other.center - center);
        engine::Vector3 r = extents + other.extents;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
    engine::Vector3 closestPoint(const engine::Vector3& p) const { return glm::clamp(p, min(), max()); }
    // Grows the box to take in a point.
    void encapsulate(const engine::Vector3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

} // namespace physics
