#pragma once

namespace audio {

// Registers the audio components for scene files: AudioSource, AudioListener.
void registerAudioTypes();

} // namespace audio
