/*
 * Generates player input from one seeded random generator, called as the engine's input source.
 * Each feed first releases what the previous one tapped and then rolls for new actions, using
 * rates per second scaled by the elapsed time. The order of the rolls is part of the result:
 * adding, removing or moving one changes everything that follows for a given seed.
 */
#include "app/RandomInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#ifdef HAVE_SUNDOWN_UI
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#endif

#include <algorithm>
#include <array>
#include <vector>

namespace app {

namespace {
constexpr std::array<const char*, 4> axes = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
constexpr std::array<const char*, 10> buttons = {"Fire1", "Fire2", "Jump",         "Crouch", "Reload",
                                                 "Aim",   "Melee", "ThrowGrenade", "Submit", "Cancel"};
} // namespace

// At 1.5 per second and a 1/60 s frame the probability is 0.025. A delta of zero never succeeds.
bool RandomInput::chance(double perSecond, double delta) {
    return std::uniform_real_distribution<double>(0, 1)(random_) < perSecond * delta;
}

void RandomInput::feed(engine::Input& input, double realTime) {
    // The clamp keeps a clock that steps back from giving a negative chance, and limits a long
    // stall to half a second of activity.
    const double delta = std::clamp(realTime - lastTime_, 0.0, 0.5);
    lastTime_ = realTime;
    // A tap lasts one frame: whatever went down last frame comes up now.
    if (mouseHeld_) {
        input.setMouseButton(0, false);
        mouseHeld_ = false;
    }
    if (escapeHeld_) {
        input.setKey("Escape", false);
        escapeHeld_ = false;
    }
    std::uniform_real_distribution<float> unit(-1, 1);
    for (const char* axis : axes)
        if (chance(2, delta)) input.setAxis(axis, chance(1, 1) ? 0.0f : unit(random_));
    for (const char* button : buttons)
        if (chance(0.5, delta)) input.setButton(button, !input.getButton(button));
    if (chance(1.5, delta)) {
        tapAButton(input);
    } else if (chance(0.3, delta)) {
        // The point is drawn from the same 1280 × 720 area that tapAButton lays the canvases out
        // in.
        input.setPointer({std::uniform_real_distribution<float>(0, 1280)(random_),
                          std::uniform_real_distribution<float>(0, 720)(random_)});
        input.setMouseButton(0, true);
        mouseHeld_ = true;
    }
    if (chance(0.05, delta)) {
        input.setKey("Escape", true);
        escapeHeld_ = true;
    }
}

void RandomInput::tapAButton(engine::Input& input) {
#ifdef HAVE_SUNDOWN_UI
    std::vector<engine::Vector2> targets;
    for (const ui::CanvasElement& element : ui::CanvasLayout::build(engine_, {1280, 720}))
        if (auto* button = element.object->getComponent<ui::Button>(); button && button->canPress())
            targets.push_back(element.rect.center() * element.scale);
    // Without this return, size() - 1 would wrap round to a huge index. No tap is made and
    // mouseHeld_ stays false.
    if (targets.empty()) return;
    input.setPointer(targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)]);
    input.setMouseButton(0, true);
    mouseHeld_ = true;
#else
    (void)input;
#endif
}

} // namespace app
