/*
 * Looks clips up by name in a map that remembers failures as well as successes, so a library reads
 * a name from disk at most once. A free function sends lookups to the installed audio system's
 * library, or to a static one of its own when no system exists.
 */
#include "platform/audio/ClipLibrary.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <memory>

namespace audio {

ClipLibrary::ClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

ClipPtr ClipLibrary::find(std::string_view name) {
    std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    ClipPtr clip;
    // Checked before the name becomes part of a path, so a refused name never reaches the file
    // system.
    if (!isValidClipName(name)) {
        engine::Log::logError("audio: \"" + key + "\" is not a valid clip name");
    } else {
        WavReadResult result = WavFile::read(folder_ / (key + ".wav"));
        if (result)
            clip = std::move(result.clip);
        else
            engine::Log::logError("audio: cannot load clip \"" + key + "\": " + result.error);
    }
    // A failed load is stored as null too, so a file that appears later is not noticed; only add()
    // replaces the entry.
    clips_.emplace(std::move(key), clip);
    return clip;
}

void ClipLibrary::add(ClipPtr clip) {
    if (clip) clips_[clip->name()] = std::move(clip);
}

ClipPtr findClip(std::string_view name) {
    if (AudioSystem* system = AudioSystem::current()) return system->clips().find(name);
    // No audio installed (tools, tests of other parts): a library on the current content folder,
    // rebuilt when that folder changes.
    static std::unique_ptr<ClipLibrary> fallback;
    std::filesystem::path folder = (engine::Engine::exists() ? engine::Engine::current().assets().contentDir()
                                                             : engine::Assets::defaultContentDir()) /
                                   "sounds";
    // The new library starts with an empty cache, so names that failed in the old folder are tried
    // again.
    if (!fallback || fallback->folder() != folder) fallback = std::make_unique<ClipLibrary>(folder);
    return fallback->find(name);
}

} // namespace audio
