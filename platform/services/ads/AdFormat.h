#pragma once

#include <string_view>

namespace ads {

// The kinds of ad the network serves.
enum class AdFormat { Interstitial, Banner, Rewarded, RewardedInterstitial, AppOpen };

// "interstitial", "banner", "rewarded", "rewarded interstitial", "app open".
std::string_view formatName(AdFormat format);

} // namespace ads
