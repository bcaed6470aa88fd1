/*
 * Makes the ad sizes, anchors and orientations known to the engine's reflection under fixed names.
 * The UI types are registered first, then the enums, and last AdSize, whose describe() lists a
 * field of the AdSizeKind enum.
 */
#include "platform/services/ads/RegisterAdNetworkTypes.h"

#include "platform/engine/Reflection.h"
#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/Orientation.h"
#include "platform/services/ads/ScreenAnchor.h"
#include "platform/ui/RegisterUiTypes.h"

namespace ads {

void registerAdNetworkTypes() {
    ui::registerUiTypes();
    // Scene files refer to these strings, so renaming one breaks scenes that use it. A new
    // enumerator has to be added to its list by hand.
    engine::registerEnum<ScreenAnchor>("ScreenAnchor", {{"Top", ScreenAnchor::Top},
                                                        {"Bottom", ScreenAnchor::Bottom},
                                                        {"TopLeft", ScreenAnchor::TopLeft},
                                                        {"TopRight", ScreenAnchor::TopRight},
                                                        {"BottomLeft", ScreenAnchor::BottomLeft},
                                                        {"BottomRight", ScreenAnchor::BottomRight},
                                                        {"Center", ScreenAnchor::Center}});
    engine::registerEnum<Orientation>(
        "Orientation", {{"Landscape", Orientation::Landscape}, {"Portrait", Orientation::Portrait}});
    // The nested enum is registered under the flat name "AdSizeKind", not under its C++ name.
    engine::registerEnum<AdSize::Kind>("AdSizeKind", {{"SmartBanner", AdSize::Kind::SmartBanner},
                                                      {"MediumRectangle", AdSize::Kind::MediumRectangle},
                                                      {"AnchoredAdaptive", AdSize::Kind::AnchoredAdaptive},
                                                      {"Custom", AdSize::Kind::Custom}});
    engine::registerType<AdSize>("AdSize");
}

} // namespace ads
