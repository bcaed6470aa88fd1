#pragma once

#include "platform/engine/Codec.h"
#include "platform/physics/Layers.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace physics {

// A set of layers as bits (bit n = layer n). Converts to and from its integer value.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }
    bool contains(int layer) const { return layer >= 0 && layer < Layers::count && (value >> layer) & 1; }

    // The mask of the named layers; unknown names are skipped with a logged warning.
    static int getMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int getMask(const Names&... names) {
        return getMask({std::string_view(names)...});
    }
    static int nameToLayer(std::string_view name) { return Layers::nameToLayer(name); }
    static const std::string& layerToName(int layer) { return Layers::layerToName(layer); }

    // Every layer.
    static constexpr int everything = ~0;
    // What queries use by default: every layer but "Ignore Raycast".
    static constexpr int defaultRaycastLayers = ~(1 << Layers::IgnoreRaycast);
};

} // namespace physics

namespace engine {

// Layer masks in scene files: an integer of bits, or a list of layer names (["Default", "Enemy"]).
template <> struct Codec<physics::LayerMask> {
    static std::string typeName() { return "LayerMask"; }
    static void check(const Json& j, CheckContext& c);
    static void read(const Json& j, physics::LayerMask& v, ReadContext& c);
    static Json write(const physics::LayerMask& v, WriteContext& c);
};

} // namespace engine
