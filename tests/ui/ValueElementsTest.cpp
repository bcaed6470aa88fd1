#include "CanvasFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using uitest::CanvasFixture;
using ValueElements = CanvasFixture;

TEST_F(ValueElements, SliderKeepsItsValueInRangeAndInWholeNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},        {0, 1, false, 7, 1},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4},      {0, 10, true, 12.2f, 10},
        {0.5f, 2.5f, true, 0.6f, 1}, {0.5f, 2.5f, true, 2.4f, 2}, {5, 1, false, 3, 3},
        {5, 1, false, 0, 1},         {0, 1, false, nan, 0},       {0.2f, 0.7f, true, 0.5f, 0.5f},
    };
    auto& slider = world.create("Slider").addComponent<ui::Slider>();
    for (const Case& c : cases) {
        slider.setMinValue(c.min);
        slider.setMaxValue(c.max);
        slider.setWholeNumbers(c.whole);
        // The slider is reused from case to case, so the value is set last, once the new range and
        // rounding are in place.
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected)
            << "range " << c.min << ".." << c.max << (c.whole ? " whole" : "") << ", set " << c.set;
    }
}

TEST_F(ValueElements, SliderReportsEachChangeOnceWithTheNewValue) {
    auto& slider = world.create("Slider").addComponent<ui::Slider>();
    slider.setMaxValue(10);
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });

    slider.setValue(4);
    slider.setValue(4);    // no change, no report
    slider.setValue(25);   // clamped to 10
    slider.setValue(11);   // still 10
    slider.setMaxValue(6); // the range shrinks under the value
    slider.setValueWithoutNotify(2);
    // Shrinking the range moves 10 to 6 and counts as a change, so it is reported. The silent set
    // to 2 is missing from the list although it does change the value.
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 6}));
    EXPECT_FLOAT_EQ(slider.value(), 2);
}

TEST_F(ValueElements, ValuesFromASceneFileReadInsideTheirRange) {
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "Damage", "components": [ { "type": "Slider", "minValue": 0, "maxValue": 3, "value": 9 } ] },
          { "name": "Health", "components": [ { "type": "Image", "fillAmount": -0.5 } ] },
          { "name": "Levels", "components": [ { "type": "Scrollbar", "value": 1.5, "size": 2 } ] } ] } ] })"));
    engine::GameObject* canvas = world.scene().find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* slider = world.scene().find("Canvas/Damage")->getComponent<ui::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The house's damage bar: lowering by 1 from a clamped value goes 3 → 2, not 9 → 8.
    slider->setValue(slider->value() - 1);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    // The file holds -0.5, below the range, so it reads as empty. The scroll bar's 1.5 and 2 are
    // cut to 1 in the same way.
    EXPECT_FLOAT_EQ(world.scene().find("Canvas/Health")->getComponent<ui::Image>()->fillAmount(), 0);
    auto* bar = world.scene().find("Canvas/Levels")->getComponent<ui::Scrollbar>();
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(bar->size(), 1);
}

TEST_F(ValueElements, ImageFillClampsAndShrinksItsRectangle) {
    auto& image = world.create("Bar").addComponent<ui::Image>();
    const ui::Rect r{10, 20, 200, 40};
    const struct {
        float set, expected;
    } cases[] = {{0.5f, 0.5f}, {-1, 0}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        image.setFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << c.set;
    }
    image.setFillAmount(0.25f);
    // A quarter of the width, 200 * 0.25 = 50, measured from the left edge.
    EXPECT_EQ(image.filledRect(r), (ui::Rect{10, 20, 50, 40}));
    image.fillDirection = ui::FillDirection::Vertical;
    // A vertical fill grows from the bottom: 40 * 0.25 = 10 high, so the top moves to 20 + 40 - 10
    // = 50.
    EXPECT_EQ(image.filledRect(r), (ui::Rect{10, 50, 200, 10}));
}

} // namespace

namespace {

using Dragging = uitest::CanvasFixture;

TEST_F(Dragging, HoldingThePointerOnASliderOrScrollBarMovesItsValue) {
    auto& volume = element("Volume", 100, 100, 200, 20).addComponent<ui::Slider>();
    volume.setMaxValue(10);
    auto& list = element("List", 1200, 100, 20, 400).addComponent<ui::Scrollbar>();
    list.setSize(0.25f); // a 100-pixel handle on a 400-pixel track

    // Input takes effect only when the world steps. Calling this again without a release in
    // between continues the same drag.
    auto hold = [&](engine::Vector2 at) {
        world.input().setPointer(at);
        world.input().setMouseButton(0, true);
        world.step();
    };
    hold({150, 110});
    // The pointer is 50 pixels along a 200-pixel slider: a quarter of 0..10.
    EXPECT_FLOAT_EQ(volume.value(), 2.5f);
    hold({250, 110});
    EXPECT_FLOAT_EQ(volume.value(), 7.5f);
    hold({900, 500}); // dragged far past the end, off the slider: still its value, clamped
    EXPECT_FLOAT_EQ(volume.value(), 10);
    // The release has to be stepped as well. It ends the slider's drag, so the next press can
    // belong to the scroll bar.
    world.input().setMouseButton(0, false);
    world.step();
    hold({1210, 300}); // a new press on the scroll bar's middle
    // 300 is 200 pixels down the 400-pixel track, which is its middle.
    EXPECT_FLOAT_EQ(list.value(), 0.5f);
    EXPECT_FLOAT_EQ(volume.value(), 10);
    world.input().setMouseButton(0, false);
    world.step();

    volume.interactable = false;
    // On an interactable slider this position gave 2.5, so an unchanged 10 shows that the press
    // was ignored.
    hold({150, 110});
    EXPECT_FLOAT_EQ(volume.value(), 10);
}

} // namespace

namespace {

// The on-screen stick: a 100-pixel stick with its middle at (200, 500) and a 40-pixel reach.
TEST_F(Dragging, TheOnScreenStickFeedsItsAxesOnlyWhileHeldAndLetsGoWhenItGoesAway) {
    engine::GameObject& base = element("Stick", 150, 450, 100, 100);
    auto& stick = base.addComponent<ui::Joystick>();
    stick.radius = 40;
    engine::GameObject& knob = world.create("Knob", &base);
    auto& knobRect = knob.addComponent<ui::ElementRect>();
    stick.knob = &knob;

    auto hold = [&](engine::Vector2 at) {
        world.input().setPointer(at);
        world.input().setMouseButton(0, true);
        world.step();
    };
    // Untouched, the stick leaves the axes to the keyboard.
    world.input().setAxis("Horizontal", 0.5f);
    world.step();
    EXPECT_FLOAT_EQ(world.input().getAxis("Horizontal"), 0.5f);

    hold({220, 490}); // right and up of the middle, within reach
    EXPECT_FLOAT_EQ(world.input().getAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(world.input().getAxis("Vertical"), 0.25f);
    EXPECT_EQ(knobRect.position, engine::Vector2(20, -10));
    hold({200, 700}); // dragged far down and off the stick: still held, clamped to its rim
    EXPECT_FLOAT_EQ(world.input().getAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(world.input().getAxis("Vertical"), -1);
    EXPECT_EQ(knobRect.position, engine::Vector2(0, 40));

    world.input().setMouseButton(0, false);
    world.step();
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(world.input().getAxis("Vertical"), 0);
    EXPECT_EQ(knobRect.position, engine::Vector2(0, 0));

    // A press that did not start on the stick does not move it.
    hold({600, 300});
    hold({200, 480});
    EXPECT_FALSE(stick.held());
    world.input().setMouseButton(0, false);
    world.step();

    // The stick hidden in mid-drag lets go of the axes instead of leaving the player walking.
    hold({240, 500});
    ASSERT_FLOAT_EQ(world.input().getAxis("Horizontal"), 1);
    base.setActive(false);
    world.step();
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(world.input().getAxis("Horizontal"), 0);
    base.setActive(true);
    world.step();
    EXPECT_FALSE(stick.held()) << "coming back under a still-held button does not grab it";
}

} // namespace
