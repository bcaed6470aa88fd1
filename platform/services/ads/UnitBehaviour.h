#pragma once

namespace ads {

// How the simulated network answers for one ad-unit id.
struct UnitBehaviour {
    enum class Fill { Always, Never, Probability };
    Fill fill = Fill::Always;
    double probability = 1;      // for Fill::Probability, 0…1
    double latencySeconds = 0.5; // real seconds from a load to its answer
    double showSeconds = 5;      // real seconds a full-screen ad stays up before it closes by itself
    bool rewardEarned = true;    // whether watching a rewarded ad to the end earns its reward
};

} // namespace ads
