#pragma once

namespace ads {

// Registers the ad network's sizes, anchors and orientations for scene files (and the canvas
// elements its screens are made of).
void registerAdNetworkTypes();

} // namespace ads
