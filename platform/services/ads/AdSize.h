#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"

namespace ads {

// The size of a banner in screen points.
struct AdSize {
    enum class Kind { SmartBanner, MediumRectangle, AnchoredAdaptive, Custom };

    Kind kind = Kind::SmartBanner;
    int width = 0; // 0: the full screen width (smart banner)
    int height = 50;

    // The full-width banner whose height follows the screen (50 points here).
    static AdSize smartBanner();
    // 300 × 250.
    static AdSize mediumRectangle();
    // A banner as wide as the screen, with the height the network picks for a landscape screen of
    // that width (a twelfth of it, between 32 and 90 points).
    static AdSize landscapeAnchoredAdaptive(int screenWidth);

    bool operator==(const AdSize&) const = default;

    static void describe(engine::TypeBuilder<AdSize>& t) {
        t.field("kind", &AdSize::kind).field("width", &AdSize::width).field("height", &AdSize::height);
    }
};

} // namespace ads
