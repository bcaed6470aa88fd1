#pragma once

#include "platform/engine/Input.h"

#include <cstdint>
#include <random>

namespace engine {
class Engine;
}

namespace app {

// Seeded random play for soak runs (`--random-input SEED`): the same seed gives the same input
// frame by frame. It swings the movement and look axes, holds and lets go of the game's buttons,
// taps the buttons that are visible and pressable on the canvases (down one frame, up the next, as a
// player's tap), taps anywhere now and then, and rarely presses Escape.
class RandomInput final : public engine::InputSource {
public:
    RandomInput(engine::Engine& engine, std::uint32_t seed) : engine_(engine), random_(seed) {}
    void feed(engine::Input& input, double realTime) override;

private:
    bool chance(double perSecond, double delta);
    void tapAButton(engine::Input& input);

    engine::Engine& engine_;
    std::mt19937 random_;
    double lastTime_ = 0;
    bool mouseHeld_ = false;
    bool escapeHeld_ = false;
};

} // namespace app
