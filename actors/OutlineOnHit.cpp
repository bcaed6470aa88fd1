/*
 * ShowOutLine sets the countdown and starts the `flash` routine, which spreads the colouring over
 * several frames. `ShowingOutline` links the two: it is raised when the routine begins and lowered
 * after the rim is black again, so one flash runs at a time.
 */
#include "actors/OutlineOnHit.h"

#include "platform/engine/Engine.h"

void OutlineOnHit::describe(engine::TypeBuilder<OutlineOnHit>& t) {
    t.field("bodyparts", &OutlineOnHit::bodyparts)
        .field("waitBeforeStart", &OutlineOnHit::waitBeforeStart)
        .field("GlowDuration", &OutlineOnHit::GlowDuration)
        .field("GlowTime", &OutlineOnHit::GlowTime)
        .field("ShowingOutline", &OutlineOnHit::ShowingOutline)
        .method("ShowOutLine", &OutlineOnHit::ShowOutLine);
}

void OutlineOnHit::ShowOutLine() {
    if (ShowingOutline) return;
    GlowTime = GlowDuration;
    startRoutine(flash());
}

engine::Routine OutlineOnHit::flash() {
    ShowingOutline = true;
    co_await engine::WaitForSeconds{waitBeforeStart};
    // The countdown is tested between passes, so a pass that has begun colours all the parts. With
    // a `GlowDuration` of 0 no part lights up, but the reset to black still follows.
    while (GlowTime > 0) {
        for (auto& part : bodyparts) {
            // Read again for each part, since a frame passes between them; at 1/60 s the grey is
            // about 0.983.
            const float dt = engine::Engine::current().time().deltaTime();
            // White eased toward black by the frame time, unclamped: a bright grey at 60 frames.
            const engine::Color rim{1 - dt, 1 - dt, 1 - dt, 1};
            if (part) part->sharedMaterial()->setColor("_RimColor", rim);
            // An empty entry takes up its frame too, as the wait is outside the test.
            co_await engine::WaitForEndOfFrame{};
        }
        co_await engine::WaitForEndOfFrame{};
        GlowTime -= engine::Engine::current().time().deltaTime();
    }
    co_await engine::WaitForSeconds{0.2f};
    // Unlike the lighting, the reset reaches all parts in a single frame.
    setRim(engine::Color{0, 0, 0, 1});
    ShowingOutline = false;
}

void OutlineOnHit::setRim(engine::Color color) {
    for (auto& part : bodyparts)
        if (part) part->sharedMaterial()->setColor("_RimColor", color);
}
