/*
 * Finds clips by name in a sound list and hands them to audio sources: the manager's own for
 * one-shots, temporary objects for sounds at a place, and a separate object for looping music. On
 * awake the manager publishes itself and sets the master volume; start then builds the music
 * object, and the music calls do nothing while that object is absent. A lookup scans the whole
 * list, skips null clips and fetches the shared list on first need.
 */
#include "framework/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

void SoundManager::awake() {
    instance = this;
    SetVolume();
}

void SoundManager::start() {
    if (!backgroundMusicClip) return;
    engine::GameObject& music = gameObject().scene().createObject("Background Music");
    // The clip is still null while the component is added, and playOnAwake is cleared before the
    // clip is set, so the music starts only at the explicit play().
    auto& source = music.addComponent<audio::AudioSource>();
    source.playOnAwake = false;
    source.clip = backgroundMusicClip;
    source.loop = true;
    source.volume = backgroundVolume;
    source.spatialBlend = 0;
    source.play();
    backgroundMusic = &music;
}

void SoundManager::SetVolume() {
    audio::AudioSystem::setMasterVolume(engine::preferences().getFloat("Sound", 1.0f));
}

// A null result is not kept, so the list is asked for again at the next sound. Once set, the field
// keeps its list alive even after SoundHandler::ClearCache, and the raw pointer is good only while
// the field holds that list.
const SoundHandler* SoundManager::sounds() {
    if (!soundHandlerInstance) soundHandlerInstance = SoundHandler::Instance();
    return soundHandlerInstance.get();
}

audio::AudioSource* SoundManager::ownSource() {
    audio::AudioSource* source = gameObject().getComponent<audio::AudioSource>();
    if (!source) engine::Log::logWarning("SoundManager: '" + gameObject().path() + "' has no AudioSource");
    return source;
}

audio::AudioSource* SoundManager::musicSource() const {
    return backgroundMusic ? backgroundMusic->getComponent<audio::AudioSource>() : nullptr;
}

void SoundManager::PlaySound(const std::string& name, bool sound2D) {
    audio::AudioSource* source = ownSource();
    if (!source) return;
    source->spatialBlend = sound2D ? 0.0f : 1.0f;
    if (const SoundHandler* list = sounds())
        for (const audio::ClipPtr& clip : list->gameSoundsList)
            if (clip && clip->name() == name) source->playOneShot(clip);
}

void SoundManager::PlaySoundAtLocation(const std::string& name, const engine::Vector3& location) {
    if (audio::AudioSource* source = ownSource()) source->spatialBlend = 1.0f;
    if (const SoundHandler* list = sounds())
        for (const audio::ClipPtr& clip : list->gameSoundsList)
            if (clip && clip->name() == name) audio::playClipAtPoint(clip, location, 1.0f);
}

void SoundManager::PlayClip(const audio::ClipPtr& clip, const engine::Vector3& position, float volume) {
    if (!clip) return;
    engine::GameObject& shot = gameObject().scene().createObject("One shot audio");
    shot.transform().setPosition(position);
    auto& source = shot.addComponent<audio::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 1.0f;
    source.clip = clip;
    source.volume = volume;
    source.play();
    // The delay is the clip's length at pitch 1, which the new source has by default.
    engine::destroy(&shot, clip->length());
}

void SoundManager::ChangeBackGroundSound(const std::string& name) {
    audio::AudioSource* music = musicSource();
    if (!music) return;
    if (const SoundHandler* list = sounds())
        for (const audio::ClipPtr& clip : list->gameSoundsList)
            if (clip && clip->name() == name) music->clip = clip;
    // Runs even when no clip matched, so an unknown name restarts the current music.
    music->play();
}

void SoundManager::StopMusic() {
    if (audio::AudioSource* music = musicSource()) music->stop();
}

void SoundManager::describe(engine::TypeBuilder<SoundManager>& t) {
    t.field("soundHandlerInstance", &SoundManager::soundHandlerInstance)
        .field("backgroundMusicClip", &SoundManager::backgroundMusicClip)
        .field("backgroundVolume", &SoundManager::backgroundVolume)
        .field("backgroundMusic", &SoundManager::backgroundMusic)
        .method("SetVolume", &SoundManager::SetVolume)
        .method("ChangeBackGroundSound", &SoundManager::ChangeBackGroundSound)
        .method("StopMusic", &SoundManager::StopMusic);
}
