/*
 * Gives each ad format the lower-case words that log messages use; a value outside the enum passes
 * the switch and reads "ad".
 */
#include "platform/services/ads/AdFormat.h"

namespace ads {

std::string_view formatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::RewardedInterstitial:
        return "rewarded interstitial";
    case AdFormat::AppOpen:
        return "app open";
    }
    return "ad";
}

} // namespace ads
