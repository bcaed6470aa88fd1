#pragma once

#include <string>
#include <string_view>

namespace physics {

// The project's object layers (GameObject::layer() holds the index). The names live in the engine's
// one layer table; this adds the game's own layers to it and names the indices for code.
class Layers {
public:
    static constexpr int count = 32;
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int Ground = 10;

    // Puts the game's layers ("Player", "Enemy", "Ground") into the engine's table; harmless to repeat.
    static void defineProjectLayers();
    // The index of a named layer, or -1 when no layer has that name.
    static int nameToLayer(std::string_view name);
    // The name of a layer, or "" for an index without a name (or out of range).
    static const std::string& layerToName(int layer);
};

} // namespace physics
