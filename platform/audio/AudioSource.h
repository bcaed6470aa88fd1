#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace audio {

// Plays clips from a game object: one main clip (play/stop/pause, optionally looping) plus any
// number of overlapping one-shots. Playback runs in real time, so sounds carry on while the game's
// time scale is 0 unless the game pauses them. Without an audio system installed on the engine, the
// operations do nothing and nothing reads as playing.
class AudioSource : public engine::Behaviour {
public:
    ClipPtr clip;
    bool loop = false;
    // 0..1
    float volume = 1;
    // Playback speed and pitch together; 0..3.
    float pitch = 1;
    // 0 = flat 2D sound, 1 = fully positioned against the listener.
    float spatialBlend = 0;
    // Starts the clip whenever the source is enabled.
    bool playOnAwake = true;
    // Silences the source without stopping it.
    bool mute = false;
    // Positioned sounds are at full volume within minDistance and fall off as minDistance / distance,
    // no further than maxDistance.
    float minDistance = 1;
    float maxDistance = 500;

    // Starts `clip` from its beginning, replacing the main clip if it is playing. Nothing without a
    // clip.
    void play();
    // Stops the main clip and every one-shot of this source.
    void stop();
    // Holds the main clip and the one-shots where they are; unPause carries on.
    void pause();
    void unPause();
    // Whether the main clip or a one-shot of this source is sounding (not paused).
    bool isPlaying() const;
    // Plays `clip` once on top of whatever this source plays, at volume × volumeScale; one-shots never
    // cut each other off. Nothing for a null clip.
    void playOneShot(ClipPtr clip, float volumeScale = 1);
    // Seconds into the main clip (0 when it is not playing).
    float time() const;
    void setTime(float seconds);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clip)
            .field("loop", &AudioSource::loop)
            .field("volume", &AudioSource::volume)
            .field("pitch", &AudioSource::pitch)
            .field("spatialBlend", &AudioSource::spatialBlend)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .field("mute", &AudioSource::mute)
            .field("minDistance", &AudioSource::minDistance)
            .field("maxDistance", &AudioSource::maxDistance)
            .method("Play", &AudioSource::play)
            .method("Stop", &AudioSource::stop)
            .method("Pause", &AudioSource::pause)
            .method("UnPause", &AudioSource::unPause);
    }
};

} // namespace audio
