#pragma once

#include "platform/engine/JsonFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Content found by name under the content folder: scene files, templates and the runtime-loadable
// JSON data assets in content/resources/.
class Assets {
public:
    Assets() = default;
    explicit Assets(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

    const std::filesystem::path& contentDir() const { return contentDir_; }
    // content/<relative>; the name may not climb out of the content folder.
    std::optional<std::filesystem::path> path(std::string_view relative) const;
    // Parsed JSON at content/<relative>; empty with `error` ("<file>: <why>") set when missing,
    // unreadable, too large, nested too deep or malformed (see JsonFile).
    std::optional<nlohmann::json> loadJson(std::string_view relative, std::string& error,
                                           const JsonLimits& limits = {}) const;
    // The runtime-loadable asset content/resources/<name>.json; logs an error when missing.
    std::optional<nlohmann::json> loadResource(std::string_view name) const;
    // The file's text; refused when larger than `maximumBytes`.
    std::optional<std::string> readText(std::string_view relative, std::string& error,
                                        std::uintmax_t maximumBytes = JsonLimits{}.maximumBytes) const;

    // The content folder the build was configured with ($SUNDOWN_CONTENT overrides it).
    static std::filesystem::path defaultContentDir();

private:
    std::filesystem::path contentDir_;
};

} // namespace engine
