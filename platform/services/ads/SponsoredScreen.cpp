/*
 * Draws ads as plain canvas elements under one root object, which is built the first time a panel
 * or a banner needs it. Showing a panel replaces the one before it, and its close button just
 * calls the callback given at construction, so the panel stays up until hidePanel runs. Banners
 * are compared by slot id with the list last shown and are rebuilt as a whole when it differs.
 * Slots are read during the calls and not kept.
 */
#include "platform/services/ads/SponsoredScreen.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/services/ads/BannerSlot.h"
#include "platform/services/ads/FullScreenSlot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ads {

namespace {

constexpr int canvasOrder = 1000; // over every screen of the game

// Gives fractions of the parent with y growing downwards, so Top is {0.5, 0} and BottomRight is
// {1, 1}. A value outside the enum is treated as Top.
engine::Vector2 anchorPoint(ScreenAnchor anchor) {
    switch (anchor) {
    case ScreenAnchor::Top:
        return {0.5f, 0};
    case ScreenAnchor::Bottom:
        return {0.5f, 1};
    case ScreenAnchor::TopLeft:
        return {0, 0};
    case ScreenAnchor::TopRight:
        return {1, 0};
    case ScreenAnchor::BottomLeft:
        return {0, 1};
    case ScreenAnchor::BottomRight:
        return {1, 1};
    case ScreenAnchor::Center:
        return {0.5f, 0.5f};
    }
    return {0.5f, 0};
}

ui::Text& addText(engine::Scene& scene, engine::GameObject& parent, std::string name, std::string text,
                  int fontSize, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject& object = scene.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<ui::ElementRect>();
    rect.place(anchor, offset, size);
    // With zero offset, the text's own point at the same fraction lands on the anchor: a {0.5,
    // 0.5} label is centred on its parent.
    rect.pivot = anchor;
    auto& label = object.addComponent<ui::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = ui::TextAlignment::MiddleCenter;
    // A label can cover the button it sits on, as Close's does, so it must let presses through.
    label.receivesPointer = false;
    return label;
}

} // namespace

SponsoredScreen::SponsoredScreen(engine::Engine& engine, std::function<void()> onClose)
    : engine_(engine), onClose_(std::move(onClose)) {}

SponsoredScreen::~SponsoredScreen() = default;

engine::GameObject* SponsoredScreen::root() {
    if (root_) return root_.get();
    engine::GameObject& object = engine_.persistentScene().createObject("AdNetworkCanvas");
    auto& canvas = object.addComponent<ui::Canvas>();
    canvas.order = canvasOrder;
    root_ = &object;
    return &object;
}

void SponsoredScreen::showPanel(const FullScreenSlot& ad, bool testAd) {
    hidePanel();
    engine::GameObject* parent = root();
    engine::Scene& scene = parent->scene();
    engine::GameObject& panel = scene.createObject("SponsoredPanel", parent);
    panel.addComponent<ui::ElementRect>().fill();
    auto& backdrop = panel.addComponent<ui::Image>();
    backdrop.color = {0.07f, 0.07f, 0.09f, 1};

    addText(scene, panel, "Title", "Sponsored", 56, {0.5f, 0.4f}, {0, 0}, {900, 80});
    std::string info = std::string(formatName(ad.format())) + " ad - " + ad.adUnitId();
    if (testAd) info += " (test ad)";
    addText(scene, panel, "Info", info, 22, {0.5f, 0.55f}, {0, 0}, {1100, 40});

    engine::GameObject& close = scene.createObject("Close", &panel);
    auto& closeRect = close.addComponent<ui::ElementRect>();
    // Anchored and pivoted at the top right corner, the button sits 24 units in from the right
    // edge and 24 down.
    closeRect.place({1, 0}, {-24, 24}, {140, 56});
    closeRect.pivot = {1, 0};
    close.addComponent<ui::Image>().color = {0.9f, 0.9f, 0.9f, 1};
    auto& button = close.addComponent<ui::Button>();
    // The callback is copied into the listener, so a press does not reach through this object. It
    // must not be empty, since calling an empty std::function throws.
    button.onClick.addListener([onClose = onClose_] { onClose(); });
    addText(scene, close, "Label", "Close", 24, {0.5f, 0.5f}, {0, 0}, {140, 56}).color = {0.1f, 0.1f, 0.1f,
                                                                                          1};
    panel_ = &panel;
}

void SponsoredScreen::hidePanel() {
    if (panel_) engine::destroy(panel_.get());
    panel_.reset();
}

void SponsoredScreen::showBanners(const std::vector<const BannerSlot*>& banners) {
    std::vector<std::uint64_t> ids;
    for (const BannerSlot* b : banners)
        ids.push_back(b->id());
    // The order of ids counts: {3, 5} after {5, 3} rebuilds the banners. A matching list is still
    // rebuilt when the root is gone, because its banners hung under it.
    if (ids == shownBanners_ && (ids.empty() || root_)) return;
    shownBanners_ = ids;
    for (auto& object : banners_)
        if (object) engine::destroy(object.get());
    banners_.clear();
    if (banners.empty()) return;

    engine::GameObject* parent = root();
    engine::Scene& scene = parent->scene();
    for (const BannerSlot* b : banners) {
        engine::GameObject& object = scene.createObject("Banner", parent);
        const AdSize& size = b->size();
        const engine::Vector2 anchor = anchorPoint(b->anchor());
        auto& rect = object.addComponent<ui::ElementRect>();
        // A size with no positive width gets 1280 units; a width of 320 stays 320.
        const float width = size.width > 0 ? static_cast<float>(size.width) : 1280.0f;
        rect.place(anchor, {0, 0}, {width, static_cast<float>(size.height)});
        rect.pivot = anchor;
        rect.order = -1; // under the full-screen panel
        object.addComponent<ui::Image>().color = {0.95f, 0.8f, 0.35f, 1};
        addText(scene, object, "Label", "Sponsored - " + b->adUnitId(), 16, {0.5f, 0.5f}, {0, 0},
                {width, static_cast<float>(size.height)})
            .color = {0.15f, 0.1f, 0.05f, 1};
        banners_.push_back(&object);
    }
}

} // namespace ads
