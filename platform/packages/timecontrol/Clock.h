#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace timecontrol {

// A named clock: game time run at its own local time scale (negative runs it backwards, 0 stops it).
// Its time scale is its local one times its parent clock's (named by `parentKey`), or times the
// global clock's (the engine's global time scale) when it has no parent. Clocks are found by key
// while their behaviour is enabled on an active object.
class Clock : public engine::Behaviour {
public:
    std::string key;
    float localTimeScale = 1;
    // The clock this one runs inside; empty: the global clock.
    std::string parentKey;

    // The enabled clock with this key, or null.
    static Clock* find(std::string_view key);
    // The global clock's time scale: the engine's.
    static float globalTimeScale();

    // Local scale times the parents' scales, up to the global clock. A parent that cannot be found,
    // or a loop of parents, counts as the global clock.
    float timeScale() const;
    // This frame's delta on this clock: the frame's real delta times `timeScale()`.
    float deltaTime() const;
    // Game time run on this clock since it was enabled.
    double time() const { return time_; }

    void onEnable() override;
    void update() override;

    static void describe(engine::TypeBuilder<Clock>& t);

private:
    double time_ = 0;
};

} // namespace timecontrol
