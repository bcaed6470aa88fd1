/*
 * Builds mesh assets on first request and shares them through one cache for the whole process.
 * get() looks in the cache first, then loads the JSON and passes it to MeshAsset::build. Failures
 * are cached as null, so each is logged once until clear(). exists() looks only at the file, not
 * at the cache.
 */
#include "platform/mesh/MeshLibrary.h"

#include "platform/engine/Engine.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/Log.h"
#include "platform/mesh/MeshAsset.h"

#include <filesystem>

namespace mesh {

namespace {

// Without separators or "..", a name cannot lead out of the meshes folder.
bool isPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return name.find("..") == std::string_view::npos;
}

engine::Assets currentAssets() {
    return engine::Engine::exists() ? engine::Engine::current().assets()
                                    : engine::Assets(engine::Assets::defaultContentDir());
}

// Keyed by content folder and name: tests run engines on different content.
std::map<std::string, std::shared_ptr<const MeshData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> meshes;
    return meshes;
}

} // namespace

std::shared_ptr<const MeshData> MeshLibrary::get(std::string_view name) {
    const engine::Assets assets = currentAssets();
    const std::string key = assets.contentDir().string() + "|" + std::string(name);
    auto& meshes = cache();
    // A hit may be a null kept from an earlier failure.
    if (auto it = meshes.find(key); it != meshes.end()) return it->second;
    std::shared_ptr<const MeshData> built;
    std::string error;
    if (!isPlainName(name)) {
        error = "\"" + std::string(name) + "\" is not a plain mesh name";
    } else if (auto data = assets.loadJson(fileOf(name), error)) {
        const std::string file = fileOf(name);
        engine::JsonFile::read(file, error, [&] {
            if (auto mesh = MeshAsset::build(*data, file, error))
                built = std::make_shared<const MeshData>(std::move(*mesh));
        });
    }
    if (!built) engine::Log::logError("Mesh asset \"" + std::string(name) + "\": " + error);
    meshes.emplace(key, built);
    return built;
}

bool MeshLibrary::exists(std::string_view name) {
    if (!isPlainName(name)) return false;
    auto path = currentAssets().path(fileOf(name));
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return path && std::filesystem::is_regular_file(*path, ec);
}

void MeshLibrary::clear() {
    // Meshes already handed out live on through their shared pointers.
    cache().clear();
}

} // namespace mesh
