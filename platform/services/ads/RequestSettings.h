#pragma once

#include <string>
#include <vector>

namespace ads {

// Settings that apply to every request: the devices that are served test ads.
struct RequestSettings {
    std::vector<std::string> testDeviceIds;
};

} // namespace ads
