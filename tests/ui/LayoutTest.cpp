/*
 * Checks how the canvas system turns elements into rectangles and a drawing order. One test
 * resolves rectangles by plain arithmetic without a world, two build small hierarchies on the
 * shared fixture and compare the names layout() lists, and the last checks the text alignment
 * factors. Coordinates start at the top left, with y growing downwards.
 */
#include "CanvasFixture.h"

#include "platform/ui/Text.h"

namespace {

using Layout = uitest::CanvasFixture;

// The size is added to the span between the anchors, and the pivot says which point of the result
// sits at the anchor plus position. For the inset case the anchors span 400 × 200, so a size of
// -20 gives 380 × 180; centred on (300, 150), its corner is (110, 60). For the bottom-right case
// the anchor (500, 250) moves to (490, 240), and taking off the full 100 × 40 gives (390, 200).
TEST(ElementRect, ResolvesAnchorsPivotPositionAndSize) {
    const ui::Rect parent{100, 50, 400, 200};
    const struct {
        const char* what;
        engine::Vector2 anchorMin, anchorMax, pivot, position, size;
        ui::Rect expected;
    } cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {100, 40}, {110, 55, 100, 40}},
        {"bottom-right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {390, 200, 100, 40}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 380, 180}},
        {"top strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {100, 50, 400, 30}},
    };
    for (const auto& c : cases) {
        ui::ElementRect rect;
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.position = c.position;
        rect.size = c.size;
        EXPECT_EQ(rect.resolve(parent), c.expected) << c.what;
    }
}

TEST_F(Layout, ElementsDrawInOrderThenHierarchyAndSkipInactiveObjects) {
    engine::GameObject& back = element("Back", 0, 0, 10, 10);
    engine::GameObject& front = element("Front", 0, 0, 10, 10);
    element("Hidden", 0, 0, 10, 10).setActive(false);
    element("Child", 1, 1, 5, 5, &back);
    front.getComponent<ui::ElementRect>()->order = -1; // drawn first despite coming later

    std::vector<std::string> names;
    for (const ui::CanvasElement& e : system->layout())
        names.push_back(e.object->name());
    // Order sorts siblings, and a child stays with its parent: Child comes straight after Back,
    // although it was created last.
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Front", "Back", "Child"}));
    // A child without an element rectangle fills its parent.
    engine::GameObject& filler = world.create("Filler", &back);
    // Back lies at (0, 0) and measures 10 × 10, so filling it gives those same four numbers.
    for (const ui::CanvasElement& e : system->layout()) {
        if (e.object == &filler) {
            EXPECT_EQ(e.rect, (ui::Rect{0, 0, 10, 10}));
        }
    }
}

TEST_F(Layout, CanvasesDrawByOrderThenHierarchyPositionNotByWhenTheyWereAdded) {
    // Objects in hierarchy order: the fixture's "Canvas", Later, Earlier, Top, Off, and two under
    // Group; their canvases are added in another order.
    engine::GameObject& later = world.create("Later");
    engine::GameObject& earlier = world.create("Earlier");
    engine::GameObject& top = world.create("Top");
    engine::GameObject& off = world.create("Off");
    // Group has no canvas itself, so the canvases on its two children count as roots of their own.
    engine::GameObject& group = world.create("Group");
    engine::GameObject& first = world.create("GroupFirst", &group);
    engine::GameObject& second = world.create("GroupSecond", &group);
    // Added before its earlier sibling's, so sorting by time of adding would put GroupSecond ahead
    // of GroupFirst.
    second.addComponent<ui::Canvas>();
    first.addComponent<ui::Canvas>();
    // The higher order puts Top last, even though it stands before Group in the hierarchy.
    top.addComponent<ui::Canvas>().order = 1;
    earlier.addComponent<ui::Canvas>();
    later.addComponent<ui::Canvas>();
    off.addComponent<ui::Canvas>().setEnabled(false);
    // A canvas inside a canvas is laid out with its parent, not again by itself.
    engine::GameObject& nested = element("Nested", 0, 0, 10, 10, &later);
    nested.addComponent<ui::Canvas>();
    world.step();

    std::vector<std::string> names;
    // Depth counts from the canvas and not from the scene root, which is why GroupFirst passes at
    // depth 0. Nested lies deeper and is let through by name, so a second layout of it would show
    // up as a duplicate.
    for (const ui::CanvasElement& e : system->layout())
        if (e.depth == 0 || e.object == &nested) names.push_back(e.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Later", "Nested", "Earlier", "GroupFirst",
                                               "GroupSecond", "Top"}));
}

TEST(TextAlignment, FactorsPlaceTextInsideItsRectangle) {
    EXPECT_EQ(ui::Text::alignmentFactors(ui::TextAlignment::UpperLeft), engine::Vector2(0, 0));
    EXPECT_EQ(ui::Text::alignmentFactors(ui::TextAlignment::MiddleCenter), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(ui::Text::alignmentFactors(ui::TextAlignment::LowerRight), engine::Vector2(1, 1));
    // The one case here whose two factors differ, so it alone would reveal swapped axes.
    EXPECT_EQ(ui::Text::alignmentFactors(ui::TextAlignment::UpperRight), engine::Vector2(1, 0));
}

} // namespace
