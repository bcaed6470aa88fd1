#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace ads {

class BannerSlot;
class FullScreenSlot;

// What the network puts on the canvas: banners at their anchors and, while a full-screen ad is up,
// a "Sponsored" panel over everything with a close button. Built from canvas elements on an object
// of the scene that survives scene loads ("AdNetworkCanvas"), so the window draws it, the panel
// shields the game's buttons beneath it, and tests press "AdNetworkCanvas/SponsoredPanel/Close".
class SponsoredScreen {
public:
    SponsoredScreen(engine::Engine& engine, std::function<void()> onClose);
    ~SponsoredScreen();
    SponsoredScreen(const SponsoredScreen&) = delete;
    SponsoredScreen& operator=(const SponsoredScreen&) = delete;

    void showPanel(const FullScreenSlot& ad, bool testAd);
    void hidePanel();
    // Makes the banners on the canvas match this list.
    void showBanners(const std::vector<const BannerSlot*>& banners);

private:
    engine::GameObject* root();

    engine::Engine& engine_;
    std::function<void()> onClose_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> panel_;
    std::vector<engine::Ref<engine::GameObject>> banners_;
    std::vector<std::uint64_t> shownBanners_;
};

} // namespace ads
