#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Subsystem.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace audio {

class AudioListener;
class AudioSource;

// The engine's sound: the clip library, every playing voice and the backend they go to. Each frame
// (after lateUpdate) it advances voices by the real frame time times their pitch, ends the ones that
// reach the end of their clip unless they loop, destroys finished temporary sources, and hands the
// backend each voice's gain and panning from its source, the listener and the master volume.
class AudioSystem : public engine::Subsystem {
public:
    AudioSystem(engine::Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's audio system, or null when none is installed.
    static AudioSystem* current();

    // The overall output volume (0..1) of the current engine's audio system, applied to every voice
    // like a volume on the listener. Without an audio system, setting does nothing and it reads 1.
    // Values outside 0..1 are clamped; a value that is not a number is refused with a warning.
    static void setMasterVolume(float volume);
    static float masterVolume();

    AudioBackend& backend() { return *backend_; }
    // The backend as its concrete type (the null backend's recordings in tests), or null.
    template <class B> B* backendAs() { return dynamic_cast<B*>(backend_.get()); }
    ClipLibrary& clips() { return clips_; }
    std::size_t voiceCount() const { return voices_.size(); }

    void lateFrame(float deltaTime) override;

    // Used by AudioSource.
    void playOn(AudioSource& source, ClipPtr clip, float volumeScale, bool oneShot);
    void stopSource(const AudioSource& source);
    void pauseSource(const AudioSource& source, bool paused);
    bool isSourcePlaying(const AudioSource& source) const;
    float sourceTime(const AudioSource& source) const;
    void setSourceTime(const AudioSource& source, float seconds);
    // The source's object is destroyed once the source has nothing left to play.
    void destroyWhenDone(AudioSource& source);

private:
    struct Voice {
        VoiceId id;
        ClipPtr clip;
        engine::Ref<AudioSource> source;
        float volumeScale;
        bool oneShot;
        bool paused = false;
        double time = 0;
        long long startFrame = 0;
    };

    VoiceMix mixFor(const Voice& voice, const AudioSource& source, const AudioListener* listener) const;
    Voice* mainVoice(const AudioSource& source);
    const Voice* mainVoice(const AudioSource& source) const;

    engine::Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    ClipLibrary clips_;
    std::vector<Voice> voices_;
    std::vector<engine::Ref<AudioSource>> temporaries_;
    float master_ = 1;
    VoiceId nextId_ = 1;
};

// Installs the audio system on an engine with the given backend (the null backend when null) and
// returns it. Installing twice keeps the first system and logs a warning.
AudioSystem& install(engine::Engine& engine, std::unique_ptr<AudioBackend> backend);

// Plays `clip` once at a world position on a temporary object named "One shot audio" with a fully
// positioned source, which is destroyed when the clip has played out. Returns that source (empty for
// a null clip or when no audio system is installed).
engine::Ref<AudioSource> playClipAtPoint(ClipPtr clip, const engine::Vector3& position, float volume = 1);

} // namespace audio
