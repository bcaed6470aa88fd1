#pragma once

#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name. The engine's own: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; the game's layers are defined at start-up with define().
class Layers {
public:
    static constexpr int count = 32;
    // -1 when no layer has this name.
    static int nameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& layerToName(int layer);
    static void define(int layer, std::string name);
    // A bit mask of the named layers; unknown names are skipped with a logged warning.
    static int mask(std::initializer_list<std::string_view> names);
};

} // namespace engine
