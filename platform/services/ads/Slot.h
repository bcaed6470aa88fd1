#pragma once

#include "platform/engine/Event.h"
#include "platform/services/ads/AdFormat.h"
#include "platform/services/ads/LoadError.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ads {

class Network;

// One ad object of the network for one ad-unit id. Its events are raised on the frame loop by the
// network, never inside the call that caused them; a destroyed slot raises nothing more.
class Slot : public std::enable_shared_from_this<Slot> {
public:
    virtual ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // Unique for the run of the process.
    std::uint64_t id() const { return id_; }
    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    bool isLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    bool isDestroyed() const { return destroyed_; }

    // Stops a load in progress, takes the ad off the screen and drops every handler.
    void destroy();

    engine::Event<> onLoaded;
    engine::Event<const LoadError&> onFailedToLoad;

protected:
    Slot(AdFormat format, std::string adUnitId);
    virtual void clearHandlers();

private:
    friend class Network;
    std::uint64_t id_;
    AdFormat format_;
    std::string adUnitId_;
    bool loaded_ = false;
    bool loading_ = false;
    bool destroyed_ = false;
    std::uint64_t loadSerial_ = 0; // a load's answer counts only for the latest load
};

} // namespace ads
