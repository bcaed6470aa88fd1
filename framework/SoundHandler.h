#pragma once

#include "framework/SoundsEnum.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Reflection.h"

#include <memory>
#include <string>
#include <vector>

// The data asset listing the game's sound clips; a clip's name is its sound name. Loaded from the
// runtime-loadable assets by name.
class SoundHandler {
public:
    // The asset "SoundHandler", loaded on first use and cached; null when there is no such asset or
    // it does not read as a sound list (the reason is logged).
    static std::shared_ptr<const SoundHandler> Instance();
    // Loads the named asset afresh; null (with the reason logged) when missing or malformed.
    static std::shared_ptr<const SoundHandler> Load(const std::string& assetName);
    // Forgets the cached asset, so the next Instance() loads it again (a content folder change).
    static void ClearCache();

    SoundsEnum gameSoundsEnum = SoundsEnum::Button;
    std::vector<audio::ClipPtr> gameSoundsList;
    float musicVolume = 0.5f;

    static void describe(engine::TypeBuilder<SoundHandler>& t);

private:
    static inline std::shared_ptr<const SoundHandler> soundHandlerInstance;
};

using SoundHandlerPtr = std::shared_ptr<const SoundHandler>;

namespace engine {

// A sound-list field names its asset ("SoundHandler"), or null for none.
template <> struct Codec<SoundHandlerPtr> {
    static std::string typeName() { return "SoundHandler"; }
    static void check(const Json& j, CheckContext& c) {
        if (!j.is_null() && !j.is_string())
            c.error("expected a sound list asset name, got " + detail::jsonKind(j));
    }
    static void read(const Json& j, SoundHandlerPtr& v, ReadContext&) {
        v = j.is_string() ? SoundHandler::Load(j.get<std::string>()) : nullptr;
    }
    static Json write(const SoundHandlerPtr& v, WriteContext&) {
        return v ? Json("SoundHandler") : Json(nullptr);
    }
};

} // namespace engine
