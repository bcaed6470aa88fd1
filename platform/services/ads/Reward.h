#pragma once

#include <string>

namespace ads {

// What a rewarded ad grants once it has been watched.
struct Reward {
    std::string type = "reward";
    double amount = 1;
};

} // namespace ads
