/*
 * Passes playback calls on to the current engine's audio system, which holds the playing voices;
 * the source keeps only its settings. Those settings are read again every frame, so a changed
 * volume or pitch is heard without a restart. A new clip or playOnAwake value matters only at the
 * next start.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace audio {

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        engine::Log::logWarning("audio: cannot play the disabled audio source on \"" + gameObject().name() +
                                "\"");
        return;
    }
    // The final false marks the main voice, of which a source has at most one; one-shots already
    // sounding carry on.
    if (AudioSystem* system = AudioSystem::current()) system->playOn(*this, clip, 1, false);
}

void AudioSource::stop() {
    if (AudioSystem* system = AudioSystem::current()) system->stopSource(*this);
}

void AudioSource::pause() {
    if (AudioSystem* system = AudioSystem::current()) system->pauseSource(*this, true);
}

void AudioSource::unPause() {
    if (AudioSystem* system = AudioSystem::current()) system->pauseSource(*this, false);
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = AudioSystem::current();
    return system && system->isSourcePlaying(*this);
}

void AudioSource::playOneShot(ClipPtr oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        engine::Log::logWarning("audio: cannot play the disabled audio source on \"" + gameObject().name() +
                                "\"");
        return;
    }
    if (AudioSystem* system = AudioSystem::current())
        system->playOn(*this, std::move(oneShot), volumeScale, true);
}

float AudioSource::time() const {
    AudioSystem* system = AudioSystem::current();
    return system ? system->sourceTime(*this) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    if (AudioSystem* system = AudioSystem::current()) system->setSourceTime(*this, seconds);
}

// Since onDisable drops the voices, enabling the source again starts the clip from its beginning.
void AudioSource::onEnable() {
    // Not yet counted as active and enabled while onEnable runs, so start the clip directly.
    if (playOnAwake && clip)
        if (AudioSystem* system = AudioSystem::current()) system->playOn(*this, clip, 1, false);
}

void AudioSource::onDisable() {
    stop();
}
// Stopping a source that has no voices left does nothing, so this may follow onDisable.
void AudioSource::onDestroy() {
    stop();
}

} // namespace audio
