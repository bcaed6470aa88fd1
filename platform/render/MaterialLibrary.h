#pragma once

#include "platform/render/Material.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace render {

// The named, shared materials of content/materials/<Name>.json, each loaded once.
class MaterialLibrary {
public:
    // The shared material with this name. A missing or malformed file is logged once and answered
    // with a plain white material of that name, so a bad asset never stops a scene.
    std::shared_ptr<Material> get(std::string_view name);
    // Whether content/materials/<name>.json exists (scene checks).
    static bool exists(std::string_view name);
    // The plain white material renderers use when they name none.
    std::shared_ptr<Material> defaultMaterial();
    void clear() { materials_.clear(); }

    // The library of the current engine (render::install), or a process-wide one.
    static MaterialLibrary& current();

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::shared_ptr<Material> default_;
};

} // namespace render
