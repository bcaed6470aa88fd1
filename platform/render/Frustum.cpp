/*
 * Culls boxes and spheres against a view-projection's six clip planes. The constructor derives
 * planes facing inwards, and each test rejects a volume that lies wholly behind one of them.
 * transformBox() supplies the world-space box that intersectsBox() expects.
 */
#include "platform/render/Frustum.h"

#include <cmath>

namespace render {

// GLM indexes column first, so each row is gathered across the columns. Clip space keeps -w <= x
// <= w, which gives the planes row3 + row0 and row3 - row0, and likewise for y and z.
Frustum::Frustum(const engine::Matrix4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes_) {
        // Unit normals make the plane value a distance in world units, which the sphere test
        // compares with its radius.
        const float length = glm::length(glm::vec3(p));
        if (length > 0) p /= length;
    }
}

bool Frustum::intersectsBox(const engine::Vector3& centre, const engine::Vector3& half) const {
    for (const glm::vec4& p : planes_) {
        // The box's half size along the plane normal: for normal (1, 0, 0) and half (2, 1, 1) it
        // is 2, so a centre 3 behind the plane is culled. A box outside near a corner can still
        // pass, as no single plane rejects it.
        const float reach = std::abs(p.x) * half.x + std::abs(p.y) * half.y + std::abs(p.z) * half.z;
        if (glm::dot(glm::vec3(p), centre) + p.w < -reach) return false;
    }
    return true;
}

bool Frustum::intersectsSphere(const engine::Vector3& centre, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

void Frustum::transformBox(const engine::Matrix4& model, const engine::Vector3& localMin,
                           const engine::Vector3& localMax, engine::Vector3& centre, engine::Vector3& half) {
    const engine::Vector3 c = (localMin + localMax) * 0.5f, e = (localMax - localMin) * 0.5f;
    centre = engine::Vector3(model * glm::vec4(c, 1));
    const glm::mat3 m(model);
    // Absolute values add up the reach of each rotated local axis, so the result encloses the
    // turned box: a unit half extent in x and y turned 45 degrees about z becomes about 1.41 in
    // both.
    half = {std::abs(m[0][0]) * e.x + std::abs(m[1][0]) * e.y + std::abs(m[2][0]) * e.z,
            std::abs(m[0][1]) * e.x + std::abs(m[1][1]) * e.y + std::abs(m[2][1]) * e.z,
            std::abs(m[0][2]) * e.x + std::abs(m[1][2]) * e.y + std::abs(m[2][2]) * e.z};
}

} // namespace render
