/*
 * Feeds an SDL output device from a voice mixer. Opening starts SDL's audio subsystem, opens a
 * device with a callback and lets it run once the mixer is set up. From then on the device's
 * thread pulls frames through the callback, while voice changes from other threads wait for the
 * device lock. If no device opens, the factory function falls back to the recording backend.
 */
#include "platform/audio/SdlAudioBackend.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Log.h"

#include <SDL.h>

namespace audio {
namespace {

// Holds the device lock for a scope.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio did not start: ") + SDL_GetError();
        return nullptr;
    }
    // Created before the device because its address is handed to SDL as the callback's user data.
    // Device 0 stands for none: the destructor then closes nothing, so the failure path below must
    // shut the subsystem down itself.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0, 44100));
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    // A buffer of 1024 frames at 44100 Hz lasts about 23 ms.
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::callback;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // The device opens paused, so the callback cannot run before the mixer knows the device's rate.
    SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = std::string("no audio device opened: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Only the rate may differ from the request; SDL converts format and channel count itself, so
    // the callback can count on stereo floats.
    backend->mixer_.setOutputRate(obtained.freq);
    backend->device_ = device;
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t device, int rate) : device_(device), mixer_(rate) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) {
        // Closing the device ends the callbacks, so it must happen before the mixer member is
        // destroyed, which follows this body.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // One stereo frame is two 4-byte floats, so 8192 bytes make 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    // SDL holds the device lock while it runs the callback.
    backend->mixer_.mix(reinterpret_cast<float*>(stream), frames);
    backend->framesMixed_ += static_cast<std::uint64_t>(frames);
}

void SdlAudioBackend::start(const VoiceStart& voice, const VoiceMix& mix) {
    DeviceLock lock(device_);
    mixer_.collect();
    mixer_.start(voice.id, voice.clip, mix);
}

void SdlAudioBackend::update(VoiceId id, const VoiceMix& mix) {
    DeviceLock lock(device_);
    mixer_.update(id, mix);
}

void SdlAudioBackend::seek(VoiceId id, double seconds) {
    DeviceLock lock(device_);
    mixer_.seek(id, seconds);
}

void SdlAudioBackend::stop(VoiceId id) {
    DeviceLock lock(device_);
    mixer_.stop(id);
}

void SdlAudioBackend::ended(VoiceId id) {
    DeviceLock lock(device_);
    // The mixer may not have reached the clip's end yet. Then collect() leaves the voice in place,
    // and a later start() or ended() removes it.
    mixer_.release(id);
    mixer_.collect();
}

std::uint64_t SdlAudioBackend::framesMixed() const {
    // The callback thread writes this counter, so even reading it takes the lock.
    DeviceLock lock(device_);
    return framesMixed_;
}

std::unique_ptr<AudioBackend> openDeviceBackend() {
    std::string error;
    if (auto device = SdlAudioBackend::open(error)) return device;
    engine::Log::logWarning("audio: " + error + "; sound is off (recording only)");
    return std::make_unique<NullAudioBackend>();
}

} // namespace audio
