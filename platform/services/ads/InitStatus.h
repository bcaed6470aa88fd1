#pragma once

#include <string>

namespace ads {

// What the network reports when it has initialised.
struct InitStatus {
    bool ready = true;
    std::string description = "simulated network ready";
};

} // namespace ads
