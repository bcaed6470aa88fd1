/*
 * Builds layer masks from layer names, for code through getMask() and for scene files through the
 * codec. Both set bit n for layer n.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/Log.h"

namespace physics {

int LayerMask::getMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = Layers::nameToLayer(name);
        if (layer < 0) {
            engine::Log::logWarning("LayerMask::getMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // Layers 8 and 9 give 256 | 512 = 768; repeating a name changes nothing.
        mask |= 1 << layer;
    }
    return mask;
}

} // namespace physics

namespace engine {

void Codec<physics::LayerMask>::check(const Json& j, CheckContext& c) {
    if (j.is_number_integer()) return;
    if (!j.is_array()) {
        c.error("expected a layer mask (an integer or a list of layer names), got " + detail::jsonKind(j));
        return;
    }
    // Goes on after a bad item, so one pass reports all of them.
    for (const Json& item : j) {
        if (!item.is_string()) {
            c.error("expected a layer name, got " + detail::jsonKind(item));
        } else if (physics::Layers::nameToLayer(item.get<std::string>()) < 0) {
            c.error("no layer is named '" + item.get<std::string>() + "'");
        }
    }
}

void Codec<physics::LayerMask>::read(const Json& j, physics::LayerMask& v, ReadContext&) {
    if (j.is_number_integer()) {
        // Read wide and then narrowed, so an unsigned 4294967295 becomes -1, the mask of every
        // layer.
        v.value = static_cast<int>(j.get<long long>());
        return;
    }
    // A list replaces the old mask. Unknown names are skipped silently here; check() is what
    // reports them.
    v.value = 0;
    for (const Json& item : j)
        if (item.is_string())
            if (int layer = physics::Layers::nameToLayer(item.get<std::string>()); layer >= 0)
                v.value |= 1 << layer;
}

Json Codec<physics::LayerMask>::write(const physics::LayerMask& v, WriteContext&) {
    // Writes the integer form, even for a mask that was read from names.
    return v.value;
}

} // namespace engine
