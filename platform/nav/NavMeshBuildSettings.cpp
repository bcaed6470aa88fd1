/*
 * Checks build settings one by one and returns the first broken rule as text.
 */
#include "platform/nav/NavMeshBuildSettings.h"

#include <cmath>

namespace nav {

namespace {
// Infinity would pass the plain comparison, so finiteness is tested as well.
bool positive(float v) {
    return std::isfinite(v) && v > 0;
}
} // namespace

std::string NavMeshBuildSettings::validate() const {
    if (!positive(cellSize) || cellSize < 0.01f) return "cellSize must be at least 0.01 m";
    if (!positive(cellHeight) || cellHeight < 0.01f) return "cellHeight must be at least 0.01 m";
    // Zero is allowed here, unlike for agentHeight. NaN compares false with everything, so it
    // needs the separate finiteness test.
    if (!std::isfinite(agentRadius) || agentRadius < 0) return "agentRadius must be zero or more";
    if (!positive(agentHeight)) return "agentHeight must be more than zero";
    if (!std::isfinite(agentMaxClimb) || agentMaxClimb < 0) return "agentMaxClimb must be zero or more";
    if (!std::isfinite(agentMaxSlope) || agentMaxSlope < 0 || agentMaxSlope >= 90)
        return "agentMaxSlope must be between 0 and 90 degrees";
    if (tileSize < 16 || tileSize > 1024) return "tileSize must be between 16 and 1024 cells";
    return {};
}

} // namespace nav
