#pragma once

#include "platform/services/ads/AdFormat.h"
#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/Orientation.h"
#include "platform/services/ads/ScreenAnchor.h"

#include <map>
#include <string>

namespace ads {

// One load as the network received it, kept for tests and the window's inspector.
struct RecordedRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::map<std::string, std::string> extras;
    AdSize size;                                      // banners
    ScreenAnchor anchor = ScreenAnchor::Top;          // banners
    Orientation orientation = Orientation::Landscape; // app-open ads
    bool testDevice = false;                          // test device ids were set when it was made
    double realTime = 0;                              // engine real time of the request
};

// One full-screen ad put on the screen.
struct RecordedShow {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double realTime = 0;
};

} // namespace ads
