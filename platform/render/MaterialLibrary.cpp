/*
 * Loads materials by name on first request and hands out the same shared object afterwards. Failed
 * loads are kept like good ones. The library in use belongs to the current engine's render system
 * if there is one, else to the process.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/RenderSystem.h"

namespace render {

namespace {

// Slashes are not in the allowed set and ".." is refused, so a name cannot point outside the
// materials folder: "Red Brick-2" passes, "a/b" does not. The cast is needed because isalnum is
// undefined for negative char values.
bool isPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.'))
            return false;
    return name.find("..") == std::string_view::npos;
}

std::string fileOf(std::string_view name) {
    return "materials/" + std::string(name) + ".json";
}

} // namespace

MaterialLibrary& MaterialLibrary::current() {
    if (engine::Engine::exists())
        if (auto* system = engine::Engine::current().subsystem<RenderSystem>()) return system->materials();
    static MaterialLibrary shared;
    return shared;
}

bool MaterialLibrary::exists(std::string_view name) {
    if (!isPlainName(name)) return false;
    const engine::Assets assets = engine::Engine::exists()
                                      ? engine::Engine::current().assets()
                                      : engine::Assets(engine::Assets::defaultContentDir());
    auto path = assets.path(fileOf(name));
    std::error_code ec;
    // The error_code overload reports file system errors as false instead of throwing.
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::shared_ptr<Material> MaterialLibrary::defaultMaterial() {
    // Held apart from the map, so clear() does not drop it and get("Default") returns a different
    // object.
    if (!default_) default_ = std::make_shared<Material>("Default");
    return default_;
}

std::shared_ptr<Material> MaterialLibrary::get(std::string_view name) {
    if (auto it = materials_.find(name); it != materials_.end()) return it->second;
    auto material = std::make_shared<Material>(std::string(name));
    std::string error;
    if (!isPlainName(name)) {
        error = "not a plain material name";
    } else {
        const engine::Assets assets = engine::Engine::exists()
                                          ? engine::Engine::current().assets()
                                          : engine::Assets(engine::Assets::defaultContentDir());
        // A failed read leaves the new material unchanged, which is why it is still plain white.
        if (auto data = assets.loadJson(fileOf(name), error)) material->read(*data, error);
    }
    if (!error.empty())
        engine::Log::logError("Material \"" + std::string(name) + "\": " + error + "; drawn plain white");
    // Stored even after an error, so the file is not retried and the message is not repeated until
    // clear().
    materials_.emplace(std::string(name), material);
    return material;
}

} // namespace render
