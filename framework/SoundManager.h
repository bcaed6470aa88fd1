#pragma once

#include "framework/SoundHandler.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace audio {
class AudioSource;
}

// Plays the game's sounds by name: every clip of the sound list whose name equals the given name
// (exactly, letter case included) is played, so duplicates sound together and an unknown name is
// silent. Owns the scene's looping background music. One per scene; its object carries the audio
// source used for 2D and one-shot sounds.
class SoundManager : public engine::Behaviour {
public:
    // The manager of the current scene (the newest one created).
    static inline engine::Ref<SoundManager> instance;

    // The clip list; empty means the asset "SoundHandler".
    SoundHandlerPtr soundHandlerInstance;
    audio::ClipPtr backgroundMusicClip;
    float backgroundVolume = 1.0f;
    // The "Background Music" object, created at start when there is a music clip.
    engine::Ref<engine::GameObject> backgroundMusic;

    // Registers this manager, then applies the stored master volume.
    void awake() override;
    // Starts the looping background music when a clip is set.
    void start() override;

    // Sets the master output volume to the stored "Sound" value, 1.0 when there is none.
    void SetVolume();
    // Plays every clip named `name` once on the manager's own source, flat when `sound2D`, otherwise
    // positioned at the manager. One-shots overlap.
    void PlaySound(const std::string& name, bool sound2D);
    // Plays every clip named `name` once at `location`, fully positioned, on a temporary source.
    void PlaySoundAtLocation(const std::string& name, const engine::Vector3& location);
    // Plays `clip` at `position` on a new "One shot audio" object, destroyed after the clip's length.
    void PlayClip(const audio::ClipPtr& clip, const engine::Vector3& position, float volume);
    // Makes the (last) clip named `name` the music and restarts the music from its beginning; it keeps
    // looping. Nothing when the scene has no music object.
    void ChangeBackGroundSound(const std::string& name);
    void StopMusic();

    static void describe(engine::TypeBuilder<SoundManager>& t);

private:
    const SoundHandler* sounds();
    audio::AudioSource* ownSource();
    audio::AudioSource* musicSource() const;
};
