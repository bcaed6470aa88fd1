/*
 * Covers the prompts around ads: the countdown before a rewarded interstitial, the choice to
 * decline it, the rectangle banner tied to a panel, and the tracker of pause and focus. Tests that
 * need loaded ads call ready() before raising a prompt, then compare the network's shows and
 * requests with the panel state. The countdown follows game time and stands still at time scale 0,
 * while the banner's one second delay goes on regardless.
 */
#include "AdsFixture.h"

#include "ads/AppPaused.h"
#include "ads/CallInterstitial.h"
#include "ads/RectBanner.h"

#include "platform/ui/Overlay.h"

namespace {

using PromptsTest = AdsFixture;

TEST_F(PromptsTest, CountdownRunsInGameTimeAndThenAsksForTheRewardedInterstitial) {
    ready();
    // With false the manager raises the prompt first and shows no ad yet; the countdown or the
    // decline button decides which ad follows.
    manager->ShowInterstitial(false);
    ASSERT_TRUE(manager->RewardPanel->activeSelf());
    EXPECT_EQ(msg->text, "Ads Starting in 3 sec");

    // The pause flow asks for the route and then stops time: the count stays at 3.
    world.time().setTimeScale(0);
    // Longer than the full three second count, so a countdown on real time would have finished
    // here.
    runFor(5);
    EXPECT_EQ(msg->text, "Ads Starting in 3 sec");
    EXPECT_TRUE(network->shows().empty());

    world.time().setTimeScale(1);
    runFor(1.0f);
    EXPECT_EQ(msg->text, "Ads Starting in 2 sec");
    runFor(1.0f);
    EXPECT_EQ(msg->text, "Ads Starting in 1 sec");
    EXPECT_TRUE(network->shows().empty());
    // The extra 0.05 s carries the count past its third second, when the panel closes and the ad
    // is requested.
    runFor(1.05f);
    EXPECT_FALSE(manager->RewardPanel->activeSelf());
    EXPECT_EQ(showsOf(ads::AdFormat::RewardedInterstitial), 1u);
    // The counter is back at its starting value, so the next prompt begins at 3 again.
    EXPECT_EQ(panel->i, 3);
}

TEST_F(PromptsTest, NothanksAsksForThePlainInterstitialAndCountsFromThreeNextTime) {
    ready();
    manager->ShowInterstitial(false);
    runFor(1.0f);
    panel->Nothanks();
    EXPECT_FALSE(manager->RewardPanel->activeSelf());
    EXPECT_EQ(panel->i, 3);
    EXPECT_EQ(showsOf(ads::AdFormat::Interstitial), 1u);
    // One second had already passed, so this reaches 4 s, beyond the point where a running
    // countdown would have shown its ad.
    runFor(3.0f); // the stopped countdown asks for nothing
    EXPECT_EQ(showsOf(ads::AdFormat::RewardedInterstitial), 0u);

    manager->ShowInterstitial(false);
    EXPECT_EQ(msg->text, "Ads Starting in 3 sec");
}

TEST_F(PromptsTest, DecliningWithNoInterstitialLoadedShowsNothing) {
    ads::NetworkConfig config = quickConfig();
    config.unit("inter-0").fill = ads::UnitBehaviour::Fill::Never;
    // Set before ready(), so the first interstitial load already meets the unit that never fills.
    network->setConfig(config);
    ready();
    manager->ShowInterstitial(false);
    panel->Nothanks();
    EXPECT_TRUE(network->shows().empty());
}

TEST_F(PromptsTest, RectangleBannerComesOneRealSecondAfterItsPanelEvenWhilePaused) {
    ready();
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        world.time().setTimeScale(scale);
        engine::GameObject& pausePanel = world.create("PausePanel");
        pausePanel.addComponent<RectBanner>();
        runFor(0.9f);
        EXPECT_TRUE(network->bannersOnScreen().empty());
        EXPECT_FALSE(rectBanner->AdLoading);
        // Brings the wait to 1.05 s: nothing at 0.9 s, loading just after 1 s, at both time
        // scales.
        runFor(0.15f);
        ASSERT_TRUE(rectBanner->AdLoading);
        EXPECT_EQ(rectBanner->BannerPos, ads::ScreenAnchor::BottomLeft);
        EXPECT_EQ(rectBanner->BannerSize, ads::AdSize::mediumRectangle());
        pausePanel.setActive(false);
        // Checked without a step in between, so hiding has to take effect within setActive itself.
        EXPECT_FALSE(rectBanner->AdLoading) << "hiding the panel hides the banner";
        engine::destroy(&pausePanel);
        world.time().setTimeScale(1);
        world.step();
    }
}

TEST_F(PromptsTest, HidingThePanelWithinTheSecondCancelsTheBanner) {
    ready();
    engine::GameObject& pausePanel = world.create("PausePanel");
    auto& rect = pausePanel.addComponent<RectBanner>();
    runFor(0.5f);
    rect.setEnabled(false); // disabling alone, not the object
    runFor(1.0f);
    EXPECT_FALSE(rectBanner->AdLoading);
    // A banner load would have been a fifth request; 1.5 s have passed, well beyond its delay.
    EXPECT_TRUE(network->requests().size() == 4u) << "only the first loads went out";
}

TEST_F(PromptsTest, PromptsCopeWithoutAnAdManager) {
    engine::destroy(&manager->gameObject());
    world.step();
    ASSERT_FALSE(AdsManagerWrapper::Instance);
    engine::GameObject& scene = world.create("Scene");
    auto& call = scene.addComponent<CallInterstitial>();
    scene.addComponent<RectBanner>();
    engine::GameObject& prompt = world.create("Prompt");
    // Inactive while the component is added, so the countdown is enabled by the activation below,
    // as when a prompt is opened.
    prompt.setActive(false);
    auto& countdown = prompt.addComponent<RewardedInterPanel>();
    prompt.setActive(true);
    call.Call();
    // Covers both the three second countdown and the banner's one second delay with no manager to
    // ask.
    runFor(4);
    EXPECT_FALSE(prompt.activeSelf());
    // Declining after the countdown has already closed the prompt must do no harm either.
    countdown.Nothanks();
    scene.setActive(false);
    EXPECT_TRUE(network->requests().empty());
}

TEST_F(PromptsTest, AppPausedTracksPauseAndFocusAndMarksTheFirstStart) {
    engine::GameObject& tracker = world.create("Tracker");
    auto& paused = tracker.addComponent<AppPaused>();
    world.step();
    EXPECT_EQ(world.preferences().getInt("FirstTime"), 1);

    world.engine().application().notifyPause(true);
    EXPECT_TRUE(paused.isPaused);
    EXPECT_TRUE(world.log().contains("PausedTrue"));
    // The flag changes at once, but the label is drawn during a frame, so the overlay is read only
    // after a step.
    world.step();
    const ui::OverlayItem* label = ui::Overlay::current().find("Game paused", ui::OverlayItem::Kind::Label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect, (ui::Rect{100, 100, 50, 30}));

    world.engine().application().notifyPause(false);
    EXPECT_TRUE(world.log().contains("PausedFalse"));
    EXPECT_FALSE(paused.isPaused);
    // Losing focus sets the same flag as a pause, and regaining it clears the flag.
    world.engine().application().notifyFocus(false);
    EXPECT_TRUE(paused.isPaused);
    world.engine().application().notifyFocus(true);
    world.step();
    EXPECT_EQ(ui::Overlay::current().find("Game paused", ui::OverlayItem::Kind::Label), nullptr);
}

} // namespace
