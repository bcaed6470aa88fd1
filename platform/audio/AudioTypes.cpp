/*
 * Binds the two audio component classes to the names by which the engine's type registry finds
 * them.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Reflection.h"

namespace audio {

void registerAudioTypes() {
    engine::registerType<AudioSource>("AudioSource");
    engine::registerType<AudioListener>("AudioListener");
}

} // namespace audio
