#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Linear colour with alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    static Color lerp(const Color& from, const Color& to, float t);
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

namespace math {

inline constexpr float degToRad = 0.017453292519943295f;
inline constexpr float radToDeg = 57.29577951308232f;

// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last), as level designers expect.
Quaternion euler(const Vector3& degrees);
inline Quaternion euler(float x, float y, float z) {
    return euler(Vector3(x, y, z));
}
// Euler angles in degrees (each in 0..360) of a rotation made by euler().
Vector3 eulerAngles(const Quaternion& q);
// Rotation whose forward (+Z) looks along `forward` with `up` as near to up as possible.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion angleAxis(float degrees, const Vector3& axis);
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations.
float angle(const Quaternion& a, const Quaternion& b);
Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float moveTowards(float current, float target, float maxDelta);
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance);
inline float distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

inline const Vector3 forward{0, 0, 1};
inline const Vector3 up{0, 1, 0};
inline const Vector3 right{1, 0, 0};

} // namespace math
} // namespace engine
