#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

#include <optional>

namespace ui {

// A visible canvas element: a colour, a switch, and a tint that can cross-fade.
//
// What is drawn is `color` multiplied by the tint. The tint starts white and is changed only by the
// cross-fades, so a fade and a code change of `color` do not fight each other.
class Graphic : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    // Whether the element catches the pointer (and so blocks buttons beneath it).
    bool receivesPointer = true;

    // Moves the tint to `target` over `duration` seconds of game time (standing still while the time
    // scale is 0), or of real time with `ignoreTimeScale`. Without `useAlpha` the tint keeps its
    // alpha. A duration of 0 or less applies at once. A new fade starts from wherever the last was.
    void crossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Moves only the tint's alpha, as above.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The tint at this moment.
    engine::Color tint() const;
    // The colour drawn at this moment: `color` × tint.
    engine::Color displayedColor() const;
    bool isFading() const;

    static void describe(engine::TypeBuilder<Graphic>& t);

protected:
    Graphic() = default;

private:
    struct Fade {
        engine::Color from;
        engine::Color to;
        double start = 0;
        float duration = 0;
        bool realTime = false;
    };
    void startFade(engine::Color target, float duration, bool realTime);
    double clock(bool realTime) const;

    mutable engine::Color tint_ = engine::Color::white();
    mutable std::optional<Fade> fade_;
};

} // namespace ui
