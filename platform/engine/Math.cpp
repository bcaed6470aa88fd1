/*
 * Supplies colour blending, conversions between quaternions and Euler angles or directions, and
 * stepping towards a target. Angles are degrees at the interface and radians inside. The
 * interpolating and stepping functions stop at the target instead of overshooting, and
 * rotateTowards() relies on angle() to turn a step in degrees into a slerp fraction.
 */
#include "platform/engine/Math.h"

#include <cmath>

namespace engine {

Color Color::lerp(const Color& from, const Color& to, float t) {
    t = math::clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

namespace math {

Quaternion euler(const Vector3& degrees) {
    Quaternion qx = glm::angleAxis(degrees.x * degToRad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(degrees.y * degToRad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(degrees.z * degToRad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Folds rounding noise just below a full turn back to zero: -0.0001 becomes 359.9999 and then
    // 0.
    if (a >= 359.9995f) a = 0;
    return a;
}
} // namespace

Vector3 eulerAngles(const Quaternion& q) {
    // Inverse of qy * qx * qz: rotation matrix M = Ry Rx Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sinX = sinX > 1 ? 1 : (sinX < -1 ? -1 : sinX);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, yaw and roll turn about the same axis and cannot be told
        // apart, so yaw takes the whole turn: euler(90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrap360(x * radToDeg), wrap360(y * radToDeg), wrap360(z * radToDeg)};
}

Quaternion lookRotation(const Vector3& forwardDir, const Vector3& upDir) {
    float len = glm::length(forwardDir);
    if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
    Vector3 f = forwardDir / len;
    Vector3 r = glm::cross(upDir, f);
    // The cross product vanishes when forward is parallel to up, so Z stands in for up; if forward
    // lies along Z as well, X serves as right.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion angleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * degToRad, glm::normalize(axis));
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

float angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped to measure the
    // shorter way round.
    float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = d > 1 ? 1 : d;
    return 2.0f * std::acos(d) * radToDeg;
}

Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float a = angle(from, to);
    // Also keeps the division below away from zero. For rotations 90 degrees apart and a 30 degree
    // step, the fraction is 1/3.
    if (a <= 1e-4f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / a));
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

} // namespace math
} // namespace engine
