#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

#include <string>

namespace app {

// The sample scene's show-piece: logs its lifecycle, announces itself by a delayed call, counts
// down in a routine and raises a scene event when the count is over.
class SampleLogger : public engine::Behaviour {
public:
    std::string greeting = "Howdy";
    float announceAfter = 1.0f;
    int countdownFrom = 3;
    engine::SceneEvent onCountdownDone;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    void Announce();
    engine::Routine Countdown();

    static void describe(engine::TypeBuilder<SampleLogger>& t);
};

} // namespace app
