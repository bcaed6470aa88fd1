/*
 * Sums the distances between neighbouring corners; fewer than two corners give 0.
 */
#include "platform/nav/NavMeshPath.h"

namespace nav {

float NavMeshPath::length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::length(corners[i] - corners[i - 1]);
    return total;
}

} // namespace nav
