#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceMixer.h"

#include <cstdint>
#include <memory>

namespace audio {

// Plays voices through an SDL audio device: the device's callback thread mixes them with a
// VoiceMixer, under the device lock, which the main thread also takes for every change. Works with
// SDL_AUDIODRIVER=dummy (no sound card needed).
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device; null, with the reason in `error`, when none opens.
    static std::unique_ptr<SdlAudioBackend> open(std::string& error);
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }
    void start(const VoiceStart& voice, const VoiceMix& mix) override;
    void update(VoiceId id, const VoiceMix& mix) override;
    void seek(VoiceId id, double seconds) override;
    void stop(VoiceId id) override;
    void ended(VoiceId id) override;

    int outputRate() const { return mixer_.outputRate(); }
    // Frames the device has asked for so far.
    std::uint64_t framesMixed() const;

private:
    SdlAudioBackend(std::uint32_t device, int rate);
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_;
    VoiceMixer mixer_;
    std::uint64_t framesMixed_ = 0;
};

// The device backend when a device opens; otherwise a logged warning and the null backend.
std::unique_ptr<AudioBackend> openDeviceBackend();

} // namespace audio
