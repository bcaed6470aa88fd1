#pragma once

namespace horse {
class HorseAIFollower;
}

namespace VornGameArchitecture {

// Every horse AI follower, while enabled, listens for the battle event and makes its payload (the
// player's placement) its target. Installed into the follower's enable and disable hooks.
class HorseBattleTargeting {
public:
    static void install();
    static void Subscribe(horse::HorseAIFollower& follower);
    static void Unsubscribe(horse::HorseAIFollower& follower);
};

} // namespace VornGameArchitecture
