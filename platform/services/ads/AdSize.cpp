/*
 * Builds the preset banner sizes, of which the adaptive one alone depends on its input.
 */
#include "platform/services/ads/AdSize.h"

#include <algorithm>

namespace ads {

AdSize AdSize::smartBanner() {
    return {Kind::SmartBanner, 0, 50};
}

AdSize AdSize::mediumRectangle() {
    return {Kind::MediumRectangle, 300, 250};
}

AdSize AdSize::landscapeAnchoredAdaptive(int screenWidth) {
    int width = std::max(screenWidth, 1);
    // Integer division: 1280 gives 106, held to 90; 600 gives 50; 300 gives 25, raised to 32.
    return {Kind::AnchoredAdaptive, width, std::clamp(width / 12, 32, 90)};
}

} // namespace ads
