#pragma once

#include "platform/audio/AudioClip.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace audio::testing {

// A mono clip of `seconds` at a low rate (1,000 Hz keeps test clips tiny), filled with `level`.
inline std::shared_ptr<AudioClip> constantClip(std::string name, float seconds, float level = 0.5f,
                                               int rate = 1000) {
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * rate)), level);
    return AudioClip::fromFloats(std::move(name), rate, 1, samples);
}

} // namespace audio::testing
