#pragma once

#include "platform/services/ads/UnitBehaviour.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace ads {

// The simulated network's behaviour, read from content/ads/network.json:
//
//   { "format": 1, "seed": 7, "initSeconds": 0.1, "screenWidth": 1280,
//     "defaults": { "fill": "always", "latencySeconds": 0.5, "showSeconds": 5, "rewardEarned": true },
//     "units": { "sundown-interstitial-1": { "fill": 0.7 }, "sundown-banner-1": { "fill": "never" } } }
//
// "fill" is "always", "never" or a probability from 0 to 1 drawn from a generator seeded with
// "seed", so runs repeat. Ids not listed behave as "defaults".
struct NetworkConfig {
    std::uint32_t seed = 1;
    double initSeconds = 0.1;
    int screenWidth = 1280;
    UnitBehaviour defaults;
    std::map<std::string, UnitBehaviour> units;

    const UnitBehaviour& behaviourOf(const std::string& adUnitId) const;
    // The behaviour of one id to change, starting from the defaults when the id has none yet.
    UnitBehaviour& unit(const std::string& adUnitId);

    // Reads the JSON above; false with a message naming the key when it is not valid, leaving
    // `out` untouched.
    static bool fromJson(const nlohmann::json& json, NetworkConfig& out, std::string& error);

private:
    static bool readConfig(const nlohmann::json& json, NetworkConfig& out, std::string& error);
};

} // namespace ads
