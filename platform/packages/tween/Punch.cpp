/*
 * Builds the punch curve from straight legs: legEnd gives the value where each leg ends, and
 * punchOffset interpolates within the current one.
 */
#include "platform/packages/tween/Punch.h"

#include <algorithm>
#include <cmath>

namespace tween {

namespace {
// The offset at the end of leg `leg` (leg 0 starts at rest).
float legEnd(int leg, int swings, float elasticity) {
    if (leg == 0) return 1;
    if (leg > swings) return 0;
    // With 2 swings and elasticity 1 the legs end at 1, -0.667, 0.333 and 0.
    const float share = 1.0f - static_cast<float>(leg) / static_cast<float>(swings + 1);
    return (leg % 2 ? -1.0f : 1.0f) * elasticity * share;
}
} // namespace

float punchOffset(float progress, int vibrato, float elasticity) {
    const int swings = std::max(vibrato, 0);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // The negated test also turns NaN into 0.
    if (!(progress > 0) || progress >= 1) return 0;
    const int legs = swings + 2;
    const float at = progress * static_cast<float>(legs);
    // Rounding can lift `at` to `legs`, so the index is capped.
    const int leg = std::min(static_cast<int>(at), legs - 1);
    const float from = leg == 0 ? 0.0f : legEnd(leg - 1, swings, elasticity);
    const float to = legEnd(leg, swings, elasticity);
    return from + (to - from) * (at - static_cast<float>(leg));
}

} // namespace tween
