/*
 * Forwards layer lookups to the engine's table, making sure the project's own names are in it
 * first.
 */
#include "platform/physics/Layers.h"

#include "platform/engine/Layers.h"

namespace physics {

void Layers::defineProjectLayers() {
    // A function-local static runs its initializer once, so each lookup can call this cheaply.
    static const bool defined = [] {
        engine::Layers::define(Player, "Player");
        engine::Layers::define(Enemy, "Enemy");
        engine::Layers::define(Ground, "Ground");
        return true;
    }();
    (void)defined;
}

int Layers::nameToLayer(std::string_view name) {
    defineProjectLayers();
    return engine::Layers::nameToLayer(name);
}

const std::string& Layers::layerToName(int layer) {
    defineProjectLayers();
    return engine::Layers::layerToName(layer);
}

} // namespace physics
