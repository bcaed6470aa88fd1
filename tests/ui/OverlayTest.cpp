/*
 * Runs a small onGUI drawer for whole frames and inspects what the overlay recorded. Each
 * world.step() gives the panel a chance to draw; the tests then look up items by text and kind, or
 * queue a press by caption for a later step. The panel's own counter and flag show whether the
 * press arrived.
 */
#include "CanvasFixture.h"

#include "platform/engine/Behaviour.h"
#include "platform/ui/Overlay.h"

namespace {

using uitest::CanvasFixture;

// Draws a window with a blend button, like the camera-blend cutscene's controller, and a label.
class BlendPanel : public engine::Behaviour {
public:
    bool blending = false;
    int presses = 0;
    void onGUI() override {
        auto& gui = ui::Overlay::current();
        gui.window(45257, {300, 0, 100, 100}, "Custom Blend Controller", [&] {
            // The caption is chosen before the call, so the frame that handles a press still draws
            // the old text. The new one appears when onGUI next runs.
            if (gui.button({10, 20, 80, 30}, blending ? "Cancel Blend" : "Start Blend")) {
                blending = !blending;
                ++presses;
            }
        });
        gui.label({100, 100, 50, 30}, "Game paused");
    }
};

using OverlayRecording = CanvasFixture;

TEST_F(OverlayRecording, RecordsWhatOnGuiDrewWithScreenRectangles) {
    world.create("Blend").addComponent<BlendPanel>();
    world.step();
    const ui::Overlay& gui = system->overlay();
    // One window, one button and one label.
    ASSERT_EQ(gui.lastFrame().size(), 3u);
    const ui::OverlayItem* window = gui.find("Custom Blend Controller", ui::OverlayItem::Kind::Window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowId, 45257);
    EXPECT_EQ(window->rect, (ui::Rect{300, 0, 100, 100}));
    const ui::OverlayItem* button = gui.find("Start Blend", ui::OverlayItem::Kind::Button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->windowId, 45257);
    EXPECT_EQ(button->rect, (ui::Rect{310, 20, 80, 30})); // relative to the window
    const ui::OverlayItem* label = gui.find("Game paused", ui::OverlayItem::Kind::Label);
    ASSERT_NE(label, nullptr);
    // An item drawn outside a window carries the id -1, and its rectangle is not shifted.
    EXPECT_EQ(label->windowId, -1);
    EXPECT_EQ(label->rect, (ui::Rect{100, 100, 50, 30}));
}

TEST_F(OverlayRecording, APressRequestedInOneFrameIsSeenOnceInTheNext) {
    auto& panel = world.create("Blend").addComponent<BlendPanel>();
    world.step();
    system->overlay().press("Start Blend");
    // press() only queues the request. The panel's code sees it when the button is drawn in the
    // next step.
    EXPECT_EQ(panel.presses, 0);
    world.step();
    EXPECT_EQ(panel.presses, 1);
    EXPECT_TRUE(panel.blending);
    world.steps(3);
    EXPECT_EQ(panel.presses, 1);
    EXPECT_NE(system->overlay().find("Cancel Blend", ui::OverlayItem::Kind::Button), nullptr);

    // A label that is not drawn as a button presses nothing, and says so.
    system->overlay().press("Game paused");
    world.step();
    EXPECT_EQ(panel.presses, 1);
    EXPECT_TRUE(world.log().contains("no button \"Game paused\""));
}

TEST_F(OverlayRecording, NothingIsRecordedOnceTheDrawerIsGone) {
    auto& panel = world.create("Blend").addComponent<BlendPanel>();
    world.step();
    panel.setEnabled(false);
    // This step replaces the recording with an empty one, so items from the earlier frame do not
    // linger.
    world.step();
    EXPECT_TRUE(system->overlay().lastFrame().empty());
}

} // namespace
