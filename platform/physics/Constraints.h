/*
 * Defines the axis locks of a body as a bit set, with the operators needed to combine and test
 * them.
 */
#pragma once

namespace physics {

// Axes along or about which a body may not move, as bits.
enum class Constraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    // The groups are plain unions: FreezePosition is 2 + 4 + 8 = 14, FreezeRotation is 16 + 32 +
    // 64 = 112.
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Constraints operator&(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<int>(a) & static_cast<int>(b));
}
// An enum class does not convert to bool, so masks are tested as any(c &
// Constraints::FreezePositionY).
constexpr bool any(Constraints c) {
    return static_cast<int>(c) != 0;
}

} // namespace physics
