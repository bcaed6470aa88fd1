/*
 * Turns content names into paths under one folder and loads text or JSON from them. The calls
 * stack up: loadResource builds a name for loadJson, which reads through readText, which gets its
 * file from path, so the name checks there cover each kind of load. Failures come back as an empty
 * optional.
 */
#include "platform/engine/Assets.h"

#include "platform/engine/Log.h"

#include <cstdlib>

#ifndef SUNDOWN_DEFAULT_CONTENT_DIR
#define SUNDOWN_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine {
namespace fs = std::filesystem;

std::optional<fs::path> Assets::path(std::string_view relative) const {
    auto refuse = [&](const char* why) -> std::optional<fs::path> {
        Log::logError("Assets: refused the asset name \"" + std::string(relative) + "\": " + why);
        return std::nullopt;
    };
    if (relative.empty()) return refuse("it is empty");
    if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    fs::path name(relative);
    // Joining an absolute path with / would discard contentDir_ altogether, so such names must
    // stop here.
    if (name.has_root_path()) return refuse("it is absolute");
    // Compares whole parts: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    for (const auto& part : name)
        if (part == "..") return refuse("it climbs out of the content folder");
    return contentDir_ / name;
}

std::optional<std::string> Assets::readText(std::string_view relative, std::string& error,
                                            std::uintmax_t maximumBytes) const {
    auto file = path(relative);
    if (!file) {
        error = "asset name \"" + std::string(relative) + "\" refused";
        return std::nullopt;
    }
    std::string text;
    if (JsonFile::readText(*file, text, error, maximumBytes) != JsonFile::ReadStatus::Ok) return std::nullopt;
    return text;
}

std::optional<nlohmann::json> Assets::loadJson(std::string_view relative, std::string& error,
                                               const JsonLimits& limits) const {
    auto text = readText(relative, error, limits.maximumBytes);
    if (!text) return std::nullopt;
    return JsonFile::parse(*text, (contentDir_ / relative).string(), error, limits);
}

std::optional<nlohmann::json> Assets::loadResource(std::string_view name) const {
    std::string error;
    // "shop" becomes "resources/shop.json", so callers give neither folder nor extension.
    auto json = loadJson("resources/" + std::string(name) + ".json", error);
    if (!json) Log::logError("Assets: cannot load the resource \"" + std::string(name) + "\": " + error);
    return json;
}

fs::path Assets::defaultContentDir() {
    const char* overridden = std::getenv("SUNDOWN_CONTENT");
    // A variable that is set but empty counts as unset.
    if (overridden && *overridden) return overridden;
    return SUNDOWN_DEFAULT_CONTENT_DIR;
}

} // namespace engine
