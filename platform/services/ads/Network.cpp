/*
 * Simulates an ad network on one queue of timed calls. startLoad decides the fill at once and
 * queues the answer; lateFrame runs what is due, then ends a headless show whose time is up and
 * passes the banners to the screen. Full-screen ads go through showFullScreen and finishShow,
 * which share showing_, shownAt_, showFor_ and rewardEarned_ and queue the pause, resume, reward
 * and close calls. Loading slots and banners are held weakly, while a showing ad is owned by
 * showing_ and then by its queued close.
 */
#include "platform/services/ads/Network.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/ads/BannerSlot.h"
#include "platform/services/ads/SponsoredScreen.h"
#include "platform/ui/RegisterUiTypes.h"

#include <algorithm>

namespace ads {

// config_ is declared before fill_, so it is already set when the generator takes its seed from
// it.
Network::Network(engine::Engine& engine, NetworkConfig config)
    : engine_(engine), config_(std::move(config)), fill_(config_.seed),
      screen_(std::make_unique<SponsoredScreen>(engine, [this] { closeFullScreen(); })) {}

// Defined here, where SponsoredScreen is a complete type, as the unique_ptr needs to delete it.
Network::~Network() = default;

Network* Network::current() {
    return engine::Engine::exists() ? engine::Engine::current().subsystem<Network>() : nullptr;
}

double Network::now() const {
    return engine_.time().unscaledTime();
}

// Answers already queued keep their outcome and due time, and an ad on the screen keeps its show
// time, since both were taken from the old config.
void Network::setConfig(NetworkConfig config) {
    config_ = std::move(config);
    fill_.seed(config_.seed);
}

void Network::clearRecords() {
    requests_.clear();
    shows_.clear();
}

// A negative delay counts as zero. The serial keeps calls with equal due times in the order they
// were posted.
void Network::post(double delay, std::function<void()> call) {
    queue_.push_back({now() + std::max(0.0, delay), nextSerial_++, std::move(call)});
}

void Network::initialize(InitCallback onComplete) {
    post(config_.initSeconds, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        if (onComplete) onComplete(InitStatus{});
    });
}

// Only the probability case draws from the generator, so units set to always or never do not shift
// the sequence. The division maps a 32-bit draw to 0 up to but not including 1: a draw of
// 3000000000 gives about 0.698 and fills at 0.7, while probability 0 never fills and 1 always
// does.
bool Network::decideFill(const UnitBehaviour& behaviour) {
    switch (behaviour.fill) {
    case UnitBehaviour::Fill::Always:
        return true;
    case UnitBehaviour::Fill::Never:
        return false;
    case UnitBehaviour::Fill::Probability:
        // Plain arithmetic on the generator's output, so a seed gives the same fills everywhere.
        return static_cast<double>(fill_()) / 4294967296.0 < behaviour.probability;
    }
    return true;
}

// The request is recorded and its outcome fixed here, in call order, so latency cannot change
// which load gets which draw. The slot hears of it only from the queued answer.
void Network::startLoad(const std::shared_ptr<Slot>& slot, RecordedRequest record,
                        std::function<void(bool filled, const LoadError& error)> answered) {
    if (!slot || slot->destroyed_) return;
    record.testDevice = !requestSettings_.testDeviceIds.empty();
    record.realTime = now();
    requests_.push_back(record);

    const UnitBehaviour& behaviour = config_.behaviourOf(slot->adUnitId());
    // An empty id never fills, and it skips the draw as well.
    const bool filled = !slot->adUnitId().empty() && decideFill(behaviour);
    slot->loaded_ = false;
    slot->loading_ = true;
    // A newer load makes older answers stale: if two loads get serials 1 and 2, the answer
    // carrying 1 finds 2 in the slot and returns without calling anyone.
    const std::uint64_t serial = ++slot->loadSerial_;
    // Weak, so that a queued answer does not by itself keep an abandoned slot alive.
    std::weak_ptr<Slot> weak = slot;
    post(behaviour.latencySeconds, [this, weak, serial, filled, answered = std::move(answered)] {
        std::shared_ptr<Slot> s = weak.lock();
        if (!s || s->destroyed_ || s->loadSerial_ != serial) return;
        s->loading_ = false;
        s->loaded_ = filled;
        LoadError error;
        if (!filled) {
            error.code = s->adUnitId().empty() ? LoadError::InvalidRequest : LoadError::NoFill;
            error.message =
                s->adUnitId().empty() ? "no ad-unit id given" : "no ad to show for " + s->adUnitId();
        }
        if (filled && s->format() == AdFormat::Banner) banners_.push_back(s);
        // The load callback runs before the slot's events, so a caller given the slot here can
        // still subscribe to onLoaded in time.
        if (answered) answered(filled, error);
        if (filled)
            s->onLoaded.raise();
        else
            s->onFailedToLoad.raise(error);
    });
}

// The raw pointers own nothing and stay valid only while the slots' owners keep them, so they are
// not for storing.
std::vector<const BannerSlot*> Network::bannersOnScreen() const {
    std::vector<const BannerSlot*> out;
    for (const std::weak_ptr<Slot>& weak : banners_)
        if (std::shared_ptr<Slot> s = weak.lock(); s && !s->destroyed_)
            out.push_back(static_cast<const BannerSlot*>(s.get()));
    return out;
}

// Also sweeps out entries whose slot is already gone. Destroying the ad on the screen ends its
// show unwatched, so no reward is due, but the application is still resumed.
void Network::slotDestroyed(Slot& slot) {
    banners_.erase(std::remove_if(banners_.begin(), banners_.end(),
                                  [&](const std::weak_ptr<Slot>& w) {
                                      std::shared_ptr<Slot> s = w.lock();
                                      return !s || s.get() == &slot;
                                  }),
                   banners_.end());
    if (showing_.get() == &slot) finishShow(false);
}

void Network::showFullScreen(const std::shared_ptr<FullScreenSlot>& slot) {
    if (!slot || slot->destroyed_) return;
    if (!slot->loaded_) {
        engine::Log::logWarning("Ads: the " + std::string(formatName(slot->format())) + " ad " +
                                slot->adUnitId() + " has not loaded; nothing shown");
        return;
    }
    if (showing_) {
        engine::Log::logWarning("Ads: another full-screen ad is on the screen; the " +
                                std::string(formatName(slot->format())) + " ad " + slot->adUnitId() +
                                " was not shown");
        return;
    }
    const UnitBehaviour& behaviour = config_.behaviourOf(slot->adUnitId());
    // One load pays for one show: the slot must load again before it can be shown again.
    slot->loaded_ = false;
    slot->showing_ = true;
    showing_ = slot;
    shownAt_ = now();
    // Copied rather than looked up at closing, so setConfig during the show does not alter it.
    showFor_ = behaviour.showSeconds;
    rewardEarned_ = behaviour.rewardEarned;
    shows_.push_back({slot->format(), slot->adUnitId(), shownAt_});
    screen_->showPanel(*slot, !requestSettings_.testDeviceIds.empty());
    // The app goes to the background behind the ad, as on a phone: focus first, then pause.
    post(0, [this] {
        engine_.application().notifyFocus(false);
        engine_.application().notifyPause(true);
    });
}

// With a show time of 5 seconds, closing after 3 counts as unwatched and closing after 5 or more
// as watched. Does nothing when no ad is up.
void Network::closeFullScreen() {
    if (showing_) finishShow(now() - shownAt_ >= showFor_);
}

// Needs an ad in showing_. That is emptied at once, so another ad may be shown before this one's
// onClosed is delivered.
void Network::finishShow(bool watched) {
    std::shared_ptr<FullScreenSlot> slot = std::exchange(showing_, nullptr);
    slot->showing_ = false;
    screen_->hidePanel();
    // Worked out now, because a following show may overwrite rewardEarned_ before the queued call
    // runs.
    const bool reward = watched && rewardEarned_;
    // Held until its close is told: the unit that showed it may already have let go of it.
    post(0, [this, s = std::move(slot), reward] {
        engine_.application().notifyPause(false);
        engine_.application().notifyFocus(true);
        if (s->destroyed_) return;
        if (reward) s->earned(Reward{});
        // The reward comes before the close, and its handler may destroy the slot, hence the
        // second check.
        if (!s->destroyed_) s->onClosed.raise();
    });
}

void Network::lateFrame(float) {
    // Only what was queued before this pass is delivered now; what the handlers queue waits for the
    // next frame, so a chain of instant answers cannot run away inside one frame.
    std::vector<Queued> due;
    const double t = now();
    // Calls not yet due move to the front and stay. At time 2.0, due times 1.5, 2.5 and 2.0 leave
    // 2.5 queued and run 1.5, then 2.0. The due calls are moved out before any runs, since a
    // handler that posts may reallocate queue_.
    auto split =
        std::stable_partition(queue_.begin(), queue_.end(), [t](const Queued& q) { return q.due > t; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
    queue_.erase(split, queue_.end());
    std::sort(due.begin(), due.end(), [](const Queued& a, const Queued& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    for (Queued& q : due)
        q.call();

    // Comes after the callbacks, so the resume and close calls it queues wait for a later frame.
    if (showing_ && engine_.application().isHeadless() && now() - shownAt_ >= showFor_) finishShow(true);
    // Gathered after the callbacks, so a banner that filled in this pass is included.
    screen_->showBanners(bannersOnScreen());
}

// When a network is already installed, the config passed in is ignored.
Network& installNetwork(engine::Engine& engine, NetworkConfig config) {
    if (Network* existing = engine.subsystem<Network>()) return *existing;
    // The network's screens are canvas elements; their types must be known by their scene names.
    ui::registerUiTypes();
    return engine.addSubsystem<Network>(engine, std::move(config));
}

Network& installNetwork(engine::Engine& engine) {
    if (Network* existing = engine.subsystem<Network>()) return *existing;
    ui::registerUiTypes();
    NetworkConfig config;
    std::string error;
    if (std::optional<nlohmann::json> json = engine.assets().loadJson("ads/network.json", error)) {
        // A failed read leaves config at its built-in values, so installation goes on either way.
        if (!NetworkConfig::fromJson(*json, config, error))
            engine::Log::logError("Ads: content/ads/network.json: " + error + "; every ad fills instead");
    } else {
        engine::Log::logWarning("Ads: " + error + "; every ad fills");
    }
    return engine.addSubsystem<Network>(engine, std::move(config));
}

} // namespace ads
