#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <vector>

namespace audio {

// The ears of the scene, usually on the camera: positioned sounds are heard from the first enabled
// listener. The overall volume is the audio system's master volume.
class AudioListener : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

    // The listener sounds are heard from, or null when none is enabled.
    static AudioListener* active();

    static void describe(engine::TypeBuilder<AudioListener>&) {}

private:
    static std::vector<engine::Ref<AudioListener>>& enabledListeners();
};

} // namespace audio
