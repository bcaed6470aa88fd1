/*
 * Keeps one process-wide table of 32 layer names and translates between names and indices;
 * define() overwrites an entry, and the lookups and mask() read what the table holds at the time
 * of the call.
 */
#include "platform/engine/Layers.h"

#include "platform/engine/Log.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::count>& names() {
    static std::array<std::string, Layers::count> table = [] {
        std::array<std::string, Layers::count> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
} // namespace

int Layers::nameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this an empty name would match slot 3.
    if (name.empty()) return -1;
    auto& t = names();
    for (int i = 0; i < count; ++i)
        if (t[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// The reference points into the table, so a later define() of the same layer changes the text it
// shows.
const std::string& Layers::layerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= count) return none;
    return names()[static_cast<std::size_t>(layer)];
}

void Layers::define(int layer, std::string name) {
    if (layer < 0 || layer >= count) {
        Log::logError("layer index " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    names()[static_cast<std::size_t>(layer)] = std::move(name);
}

// "Default" and "UI" set bits 0 and 5, giving 1 | 32 = 33.
int Layers::mask(std::initializer_list<std::string_view> list) {
    int m = 0;
    for (std::string_view n : list) {
        int layer = nameToLayer(n);
        if (layer < 0)
            Log::logWarning("no layer named \"" + std::string(n) + "\"");
        else
            m |= 1 << layer;
    }
    return m;
}

} // namespace engine
