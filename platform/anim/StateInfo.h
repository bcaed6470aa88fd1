#pragma once

#include <string>
#include <string_view>

namespace anim {

// What a layer is playing: the state's name and tag, how far into it (normalised: 0 at the start,
// 1 after one length, 2.5 halfway through the third loop; it keeps counting past 1 in a state that
// does not loop), its length in seconds and its current speed. An empty name means no state.
struct StateInfo {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    // Index of the state in its layer (-1: none).
    int state = -1;

    bool isName(std::string_view n) const { return state >= 0 && name == n; }
    bool isTag(std::string_view t) const { return state >= 0 && tag == t; }
    bool valid() const { return state >= 0; }
};

} // namespace anim
