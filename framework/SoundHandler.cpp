/*
 * Turns a sound list asset into a SoundHandler in two passes over the same JSON: the first checks
 * it against the fields named in describe(), and only a list without errors reaches the second,
 * which fills a new object. Instance() keeps the result in one static pointer that ClearCache()
 * empties.
 */
#include "framework/SoundHandler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/Log.h"

namespace {

// Sound lists hold no object references.
class AssetCheck : public engine::CheckContext {
public:
    bool referenceExists(const engine::Json&, const engine::TypeInfo*, std::string& why) override {
        why = "a data asset cannot refer to scene objects";
        return false;
    }
};

class AssetRead : public engine::ReadContext {
public:
    engine::GameObject* resolveObject(const engine::Json&) override { return nullptr; }
};

} // namespace

// Only a successful load is kept: after a null result the pointer stays empty, so the next call
// tries the asset again.
std::shared_ptr<const SoundHandler> SoundHandler::Instance() {
    if (!soundHandlerInstance) soundHandlerInstance = Load("SoundHandler");
    return soundHandlerInstance;
}

// Callers that already hold the list keep it alive through their own shared pointer.
void SoundHandler::ClearCache() {
    soundHandlerInstance.reset();
}

std::shared_ptr<const SoundHandler> SoundHandler::Load(const std::string& assetName) {
    if (!engine::Engine::exists()) return nullptr;
    std::optional<engine::Json> json = engine::assets().loadResource(assetName);
    if (!json) return nullptr;
    AssetCheck check;
    check.location = "resources/" + assetName + ".json";
    std::string thrown;
    // A false result puts its text among the check's own errors, so both kinds reach one log
    // message.
    if (!engine::JsonFile::read(check.location, thrown, [&] {
            engine::detail::checkRecord(*json, engine::typeOf<SoundHandler>(), check);
        }))
        check.errors.push_back(thrown);
    if (!check.errors.empty()) {
        std::string message = "SoundHandler: '" + assetName + "' is not a sound list:";
        for (const std::string& error : check.errors)
            message += "\n  " + error;
        engine::Log::logError(message);
        return nullptr;
    }
    auto handler = std::make_shared<SoundHandler>();
    AssetRead read;
    engine::detail::readRecord(*json, handler.get(), engine::typeOf<SoundHandler>(), read);
    return handler;
}

void SoundHandler::describe(engine::TypeBuilder<SoundHandler>& t) {
    t.field("gameSoundsEnum", &SoundHandler::gameSoundsEnum)
        .field("gameSoundsList", &SoundHandler::gameSoundsList)
        .field("musicVolume", &SoundHandler::musicVolume);
}
