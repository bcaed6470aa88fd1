#pragma once

#include "platform/engine/Subsystem.h"
#include "platform/services/ads/FullScreenSlot.h"
#include "platform/services/ads/InitStatus.h"
#include "platform/services/ads/NetworkConfig.h"
#include "platform/services/ads/RecordedRequest.h"
#include "platform/services/ads/RequestSettings.h"

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace engine {
class Engine;
}

namespace ads {

class BannerSlot;
class Slot;
class SponsoredScreen;

// The simulated ad network: answers loads per ad-unit id as its config says (fill, latency),
// delivers every callback on the frame loop (in the engine's late-frame phase, never inside the
// call that caused it), keeps banners on the screen and lets one full-screen ad take the screen at a
// time. While a full-screen ad is up the application is told it lost focus and was paused, as a
// phone does, and that it resumed and regained focus when the ad closes. Headless runs close the ad
// by itself after its time; the window closes it with the panel's close button. Every request and
// show is recorded for tests.
class Network : public engine::Subsystem {
public:
    using InitCallback = std::function<void(const InitStatus&)>;

    explicit Network(engine::Engine& engine, NetworkConfig config = {});
    ~Network() override;

    // The network installed on the current engine, or null.
    static Network* current();

    // Starts the network; `onComplete` is called on the frame loop once it is ready.
    void initialize(InitCallback onComplete);
    bool isInitialized() const { return initialized_; }
    void setRequestSettings(RequestSettings settings) { requestSettings_ = std::move(settings); }
    const RequestSettings& requestSettings() const { return requestSettings_; }

    const NetworkConfig& config() const { return config_; }
    // Replaces the behaviour of every later load; the fill generator starts again from the seed.
    void setConfig(NetworkConfig config);
    int screenWidth() const { return config_.screenWidth; }

    // Everything loaded and shown so far, oldest first.
    const std::vector<RecordedRequest>& requests() const { return requests_; }
    const std::vector<RecordedShow>& shows() const { return shows_; }
    void clearRecords();
    std::vector<const BannerSlot*> bannersOnScreen() const;
    // The full-screen ad on the screen, or null.
    const FullScreenSlot* showing() const { return showing_.get(); }
    // Closes the full-screen ad as its close button does (watched to the end once its time is up).
    void closeFullScreen();
    // Callbacks waiting to be delivered.
    std::size_t pendingCallbacks() const { return queue_.size(); }

    void lateFrame(float deltaTime) override;

    // Slot plumbing.
    void startLoad(const std::shared_ptr<Slot>& slot, RecordedRequest record,
                   std::function<void(bool filled, const LoadError& error)> answered = {});
    void showFullScreen(const std::shared_ptr<FullScreenSlot>& slot);
    void slotDestroyed(Slot& slot);
    // Queues a call for the frame loop, `delay` real seconds from now.
    void post(double delay, std::function<void()> call);

private:
    struct Queued {
        double due;
        std::uint64_t serial;
        std::function<void()> call;
    };
    double now() const;
    bool decideFill(const UnitBehaviour& behaviour);
    void finishShow(bool watched);

    engine::Engine& engine_;
    NetworkConfig config_;
    std::mt19937 fill_;
    std::unique_ptr<SponsoredScreen> screen_;
    RequestSettings requestSettings_;
    bool initialized_ = false;
    std::vector<Queued> queue_;
    std::uint64_t nextSerial_ = 1;
    std::vector<RecordedRequest> requests_;
    std::vector<RecordedShow> shows_;
    std::vector<std::weak_ptr<Slot>> banners_;
    std::shared_ptr<FullScreenSlot> showing_;
    double shownAt_ = 0;
    double showFor_ = 0;
    bool rewardEarned_ = false;
};

// Adds the network to an engine, with the behaviour in content/ads/network.json (a missing or
// invalid file is logged and every ad fills). Returns the network already installed, if any.
Network& installNetwork(engine::Engine& engine);
Network& installNetwork(engine::Engine& engine, NetworkConfig config);

} // namespace ads
