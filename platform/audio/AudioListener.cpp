/*
 * Keeps the enabled listeners in one shared list, in the order they were enabled, and hears sounds
 * from the front entry. Disabling a listener and enabling it again therefore moves it behind the
 * others.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace audio {

std::vector<engine::Ref<AudioListener>>& AudioListener::enabledListeners() {
    static std::vector<engine::Ref<AudioListener>> listeners;
    return listeners;
}

void AudioListener::onEnable() {
    enabledListeners().emplace_back(this);
}

void AudioListener::onDisable() {
    auto& list = enabledListeners();
    // Empty references go too, so the list does not collect destroyed listeners.
    std::erase_if(list, [this](const engine::Ref<AudioListener>& r) { return !r || r.get() == this; });
}

AudioListener* AudioListener::active() {
    auto& list = enabledListeners();
    // Destroyed listeners read as empty; drop them as we go.
    std::erase_if(list, [](const engine::Ref<AudioListener>& r) { return !r; });
    return list.empty() ? nullptr : list.front().get();
}

} // namespace audio
