#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialCodec.h"

#include <memory>
#include <vector>

namespace render {

// Something drawn with materials. Each slot holds a shared material until material()/materials()
// is asked for, which gives the renderer its own copy of it (once; later calls return the same
// copy). sharedMaterial() returns whatever the slot holds now, the copy included.
class Renderer : public engine::Behaviour {
public:
    // The material in slot 0: the shared one, or this renderer's own copy once it has one. Never
    // null: a renderer with no material draws with the plain default.
    std::shared_ptr<Material> sharedMaterial();
    // Puts a shared material into slot 0 (no copy is made; changes to it show on every user).
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of slot 0, made on first use.
    Material& material();
    // Gives this renderer its own copy of `material` in slot 0.
    void setMaterial(const Material& material);

    std::vector<std::shared_ptr<Material>> sharedMaterials();
    // Own copies of every slot.
    std::vector<Material*> materials();
    std::size_t materialCount() const { return slots_.empty() ? 1 : slots_.size(); }
    // Whether slot 0 holds this renderer's own copy.
    bool hasOwnMaterial() const { return !owned_.empty() && owned_[0]; }

    static void describe(engine::TypeBuilder<Renderer>& t);

protected:
    Renderer() = default;

private:
    void ensureSlot();
    Material& own(std::size_t slot);

    std::vector<std::shared_ptr<Material>> slots_;
    std::vector<bool> owned_;
};

} // namespace render
