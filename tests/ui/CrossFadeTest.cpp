/*
 * Fades the tint of text elements and compares the displayed colour, which is the element's own
 * colour multiplied by that tint. The tests cover which clock a fade follows, what happens to
 * alpha, and a fade that interrupts another. Frames of 0.1 s against fades of 1 s make five steps
 * the halfway point.
 */
#include "CanvasFixture.h"

#include "platform/ui/Text.h"

namespace {

using CrossFade = uitest::CanvasFixture;

// The tolerance absorbs the rounding that builds up when 0.1 s steps are summed in floating point.
void expectColor(engine::Color actual, engine::Color expected, const char* when) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3) << when;
    EXPECT_NEAR(actual.g, expected.g, 1e-3) << when;
    EXPECT_NEAR(actual.b, expected.b, 1e-3) << when;
    EXPECT_NEAR(actual.a, expected.a, 1e-3) << when;
}

TEST_F(CrossFade, GameTimeFadeStandsStillAtTimeScaleZeroWhileARealTimeFadeRuns) {
    auto& inGameTime = world.create("A", canvasObject).addComponent<ui::Text>();
    auto& inRealTime = world.create("B", canvasObject).addComponent<ui::Text>();
    world.step(0.1f);
    world.time().setTimeScale(0);
    // The two calls differ in the third argument alone, which selects real time; the fourth lets
    // alpha fade along with the colour.
    inGameTime.crossFadeColor(engine::Color::clear(), 1.0f, false, true);
    inRealTime.crossFadeColor(engine::Color::clear(), 1.0f, true, true);

    world.steps(5, 0.1f);
    expectColor(inGameTime.displayedColor(), engine::Color::white(), "paused, game time");
    expectColor(inRealTime.displayedColor(), {0.5f, 0.5f, 0.5f, 0.5f}, "paused, real time, halfway");

    world.time().setTimeScale(1);
    world.steps(5, 0.1f);
    expectColor(inGameTime.displayedColor(), {0.5f, 0.5f, 0.5f, 0.5f}, "resumed, game time, halfway");
    expectColor(inRealTime.displayedColor(), engine::Color::clear(), "real time, done");
    EXPECT_FALSE(inRealTime.isFading());

    // Half a second remains, and six steps rather than five make sure rounding cannot leave the
    // fade just short of its end.
    world.steps(6, 0.1f);
    expectColor(inGameTime.displayedColor(), engine::Color::clear(), "game time, done");
}

TEST_F(CrossFade, TintMultipliesTheColourAndAlphaIsKeptUnlessAsked) {
    auto& text = world.create("T", canvasObject).addComponent<ui::Text>();
    text.color = {1, 0.5f, 0, 1};
    // A duration of 0 applies at once, without a step. The blue tint times (1, 0.5, 0) gives
    // black.
    text.crossFadeColor({0, 0, 1, 0}, 0, false, false); // no alpha: the tint keeps alpha 1
    expectColor(text.displayedColor(), {0, 0, 0, 1}, "colour only");
    // White puts the colour part of the tint back, so the alpha change after it can be seen alone.
    text.crossFadeColor(engine::Color::white(), 0, false, true);
    text.crossFadeAlpha(0.25f, 0, true);
    expectColor(text.displayedColor(), {1, 0.5f, 0, 0.25f}, "alpha only");
    // A code change of the colour shows through the tint.
    text.color = engine::Color::red();
    expectColor(text.displayedColor(), {1, 0, 0, 0.25f}, "colour changed under the tint");
}

TEST_F(CrossFade, ANewFadeStartsFromWhereTheLastOneWas) {
    auto& text = world.create("T", canvasObject).addComponent<ui::Text>();
    text.crossFadeAlpha(0, 1.0f, false);
    world.steps(5, 0.1f); // halfway: alpha 0.5
    text.crossFadeAlpha(1, 1.0f, false);
    expectColor(text.tint(), {1, 1, 1, 0.5f}, "start of the second fade");
    // From 0.5 towards 1, half the time gives 0.75. A fade that started over from 0 would be at
    // 0.5 here, and one that started from 1 would still be at 1.
    world.steps(5, 0.1f);
    expectColor(text.tint(), {1, 1, 1, 0.75f}, "halfway back");
}

} // namespace
