/*
 * Keeps a list of playing voices, each tied to a source, and mirrors it to a backend by voice id.
 * Starting a clip adds a voice; once a frame, lateFrame advances each position by the engine's
 * unscaled clock, sends a fresh mix, and removes voices that finished or lost their source. The
 * backend is never asked where a voice is or whether it has ended. Static calls reach the right
 * system through a table keyed by engine.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace audio {
namespace {

// Which audio system belongs to which engine. Kept here rather than looked up through the engine so
// sources being torn down with their engine never reach into a half-destroyed subsystem table.
std::vector<std::pair<const engine::Engine*, AudioSystem*>>& systems() {
    static std::vector<std::pair<const engine::Engine*, AudioSystem*>> list;
    return list;
}

// A 0..1 setting as authored; anything that is not a number counts as 0.
float unit(float v) {
    // The finite test comes first because clamp would let NaN through. An infinite value also
    // gives 0, not 1.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

} // namespace

// A null backend is replaced by a NullAudioBackend, so the other methods use backend_ without a
// check.
AudioSystem::AudioSystem(engine::Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      clips_(engine.assets().contentDir() / "sounds") {
    systems().emplace_back(&engine_, this);
}

AudioSystem::~AudioSystem() {
    for (const Voice& v : voices_)
        backend_->stop(v.id);
    voices_.clear();
    // From here current() no longer finds this system, so sources torn down later with the engine
    // do nothing.
    std::erase_if(systems(), [this](const auto& entry) { return entry.second == this; });
}

AudioSystem* AudioSystem::current() {
    if (!engine::Engine::exists()) return nullptr;
    const engine::Engine* engine = &engine::Engine::current();
    for (const auto& [owner, system] : systems())
        if (owner == engine) return system;
    return nullptr;
}

void AudioSystem::setMasterVolume(float volume) {
    if (!std::isfinite(volume)) {
        engine::Log::logWarning("audio: master volume must be a number; kept at " +
                                std::to_string(masterVolume()));
        return;
    }
    // Voices already playing take up the new level at their next mix, in lateFrame at the latest.
    if (AudioSystem* system = current()) system->master_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::masterVolume() {
    AudioSystem* system = current();
    return system ? system->master_ : 1.0f;
}

// The pointer leads into voices_ and is good only until that list changes.
AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) {
    for (Voice& v : voices_)
        if (!v.oneShot && v.source.get() == &source) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) const {
    return const_cast<AudioSystem*>(this)->mainVoice(source);
}

// Worked example: with minDistance 2, distance 8 and blend 0.5, attenuation is 2 / 8 = 0.25 and
// the gain is multiplied by 1 + (0.25 - 1) * 0.5 = 0.625. With maxDistance 50, attenuation stays
// at 2 / 50 = 0.04 however far away the source is. Without a listener, or at blend 0, the sound
// stays centred at its plain volume.
VoiceMix AudioSystem::mixFor(const Voice& voice, const AudioSource& source,
                             const AudioListener* listener) const {
    VoiceMix mix;
    float volume = unit(source.volume) * (voice.oneShot ? std::max(0.0f, voice.volumeScale) : 1.0f);
    mix.gain = source.mute ? 0.0f : volume * master_;
    float blend = unit(source.spatialBlend);
    if (blend > 0 && listener) {
        engine::Vector3 offset = source.transform().position() - listener->transform().position();
        float distance = glm::length(offset);
        // The 0.01 floor prevents 0 / 0 when source and listener share a position; keeping
        // farthest at or above nearest meets clamp's need for ordered bounds.
        float nearest = std::isfinite(source.minDistance) ? std::max(source.minDistance, 0.01f) : 1.0f;
        float farthest = std::isfinite(source.maxDistance) ? std::max(source.maxDistance, nearest) : nearest;
        float attenuation = nearest / std::clamp(distance, nearest, farthest);
        mix.gain *= 1.0f + (attenuation - 1.0f) * blend;
        // At almost zero distance there is no direction to divide out, so pan stays 0. At full
        // blend, a source 3 to the right and 4 ahead pans 3 / 5 = 0.6.
        if (distance > 1e-4f) mix.pan = glm::dot(offset / distance, listener->transform().right()) * blend;
    }
    mix.pitch = std::isfinite(source.pitch) ? std::clamp(source.pitch, 0.0f, 3.0f) : 1.0f;
    mix.loop = !voice.oneShot && source.loop;
    mix.paused = voice.paused;
    return mix;
}

void AudioSystem::playOn(AudioSource& source, ClipPtr clip, float volumeScale, bool oneShot) {
    if (!clip) return;
    if (!oneShot)
        if (Voice* old = mainVoice(source)) {
            backend_->stop(old->id);
            // The id is copied because erasing shifts the elements that old points into.
            std::erase_if(voices_, [id = old->id](const Voice& v) { return v.id == id; });
        }
    Voice voice{nextId_++, std::move(clip), engine::Ref<AudioSource>(&source), volumeScale, oneShot};
    // Lets lateFrame skip the advance in the frame the voice starts.
    voice.startFrame = engine_.time().frameCount();
    VoiceStart start;
    start.id = voice.id;
    start.clip = voice.clip;
    start.sourceName = source.gameObject().name();
    start.volume = unit(source.volume) * (oneShot ? std::max(0.0f, volumeScale) : 1.0f);
    start.spatial = unit(source.spatialBlend) > 0;
    start.oneShot = oneShot;
    start.startTime = engine_.time().realtimeSinceStartup();
    start.frame = voice.startFrame;
    backend_->start(start, mixFor(voice, source, AudioListener::active()));
    voices_.push_back(std::move(voice));
}

void AudioSystem::stopSource(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.get() != &source) return false;
        backend_->stop(v.id);
        return true;
    });
}

// Sends the new mix at once rather than waiting for lateFrame, and only for voices whose state
// changes. Clips started afterwards are not paused.
void AudioSystem::pauseSource(const AudioSource& source, bool paused) {
    const AudioListener* listener = AudioListener::active();
    for (Voice& v : voices_)
        if (v.source.get() == &source && v.paused != paused) {
            v.paused = paused;
            backend_->update(v.id, mixFor(v, source, listener));
        }
}

bool AudioSystem::isSourcePlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source.get() == &source && !v.paused; });
}

float AudioSystem::sourceTime(const AudioSource& source) const {
    const Voice* v = mainVoice(source);
    return v ? static_cast<float>(v->time) : 0.0f;
}

void AudioSystem::setSourceTime(const AudioSource& source, float seconds) {
    Voice* v = mainVoice(source);
    if (!v) return;
    // Seeking to 5 s in a 2 s clip lands on 2 s, where the next lateFrame ends the voice or, if it
    // loops, wraps it round.
    v->time = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, v->clip->length()) : 0.0;
    backend_->seek(v->id, v->time);
}

// Call this once the source is playing: lateFrame destroys the object of a listed source that has
// no voice.
void AudioSystem::destroyWhenDone(AudioSource& source) {
    temporaries_.emplace_back(&source);
}

void AudioSystem::lateFrame(float) {
    const engine::Time& time = engine_.time();
    const double delta = time.unscaledDeltaTime();
    const long long frame = time.frameCount();
    backend_->beginFrame(time.realtimeSinceStartup());
    const AudioListener* listener = AudioListener::active();

    std::erase_if(voices_, [&](Voice& v) {
        AudioSource* source = v.source.get();
        if (!source) {
            backend_->stop(v.id);
            return true;
        }
        // Mixed before the position moves, because the advance uses the checked pitch. At pitch 0
        // the position stands still.
        VoiceMix mix = mixFor(v, *source, listener);
        // A voice started this frame has not sounded for any of it yet.
        if (!v.paused && v.startFrame != frame) v.time += delta * mix.pitch;
        const double length = v.clip->length();
        if (v.time >= length) {
            // A zero-length clip ends even when looping, as fmod by 0 gives no usable position.
            if (!mix.loop || length <= 0) {
                backend_->ended(v.id);
                return true;
            }
            // Keeps the overshoot so the loop stays in time: in a 2 s clip, 2.02 becomes 0.02, and
            // 5 becomes 1 after a very long frame.
            v.time = std::fmod(v.time, length);
        }
        backend_->update(v.id, mix);
        return false;
    });

    // Runs after the voice pass, so an object whose last voice has just ended is released in the
    // same frame. A paused voice still counts and keeps its object.
    std::erase_if(temporaries_, [&](const engine::Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        if (std::any_of(voices_.begin(), voices_.end(),
                        [&](const Voice& v) { return v.source.get() == source; }))
            return false;
        engine::destroy(&source->gameObject());
        return true;
    });
}

AudioSystem& install(engine::Engine& engine, std::unique_ptr<AudioBackend> backend) {
    // When a system already exists, the backend passed in is discarded.
    if (AudioSystem* existing = engine.subsystem<AudioSystem>()) {
        engine::Log::logWarning("audio: an audio system is already installed; keeping it");
        return *existing;
    }
    return engine.addSubsystem<AudioSystem>(engine, std::move(backend));
}

engine::Ref<AudioSource> playClipAtPoint(ClipPtr clip, const engine::Vector3& position, float volume) {
    AudioSystem* system = AudioSystem::current();
    if (!clip || !system) return {};
    engine::GameObject& object = engine::GameObject::create("One shot audio");
    object.transform().setPosition(position);
    // The source is added without a clip, so playOnAwake has nothing to start and play() makes the
    // only voice.
    auto& source = object.addComponent<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    source.spatialBlend = 1;
    source.play();
    system->destroyWhenDone(source);
    // The reference becomes empty once the object is destroyed, so callers must test it before
    // each later use.
    return engine::Ref<AudioSource>(&source);
}

} // namespace audio
