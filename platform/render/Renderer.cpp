/*
 * Manages a renderer's material slots, copying a shared material the first time a private one is
 * asked for. Public slot access first passes through ensureSlot(), which gives at least one slot,
 * no nulls and one ownership flag per slot.
 */
#include "platform/render/Renderer.h"

#include "platform/render/MaterialLibrary.h"

namespace render {

void Renderer::ensureSlot() {
    if (slots_.empty()) slots_.push_back(nullptr);
    owned_.resize(slots_.size(), false);
    for (auto& slot : slots_)
        if (!slot) slot = MaterialLibrary::current().defaultMaterial();
}

std::shared_ptr<Material> Renderer::sharedMaterial() {
    ensureSlot();
    return slots_[0];
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    ensureSlot();
    slots_[0] = material ? std::move(material) : MaterialLibrary::current().defaultMaterial();
    owned_[0] = false;
}

Material& Renderer::own(std::size_t slot) {
    ensureSlot();
    // The copy keeps edits away from other users of the material; "Stone" becomes "Stone
    // (Instance)". The flag prevents a second copy. `slot` must be below the slot count.
    if (!owned_[slot]) {
        auto copy = std::make_shared<Material>(*slots_[slot]);
        copy->setName(slots_[slot]->name() + " (Instance)");
        slots_[slot] = std::move(copy);
        owned_[slot] = true;
    }
    return *slots_[slot];
}

Material& Renderer::material() {
    return own(0);
}

void Renderer::setMaterial(const Material& material) {
    ensureSlot();
    // Copied before slot 0 is replaced, since `material` may be the very object held there.
    // References from an earlier material() call may dangle afterwards.
    auto copy = std::make_shared<Material>(material);
    copy->setName(material.name() + " (Instance)");
    slots_[0] = std::move(copy);
    owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() {
    ensureSlot();
    return slots_;
}

std::vector<Material*> Renderer::materials() {
    ensureSlot();
    std::vector<Material*> out;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        out.push_back(&own(i));
    return out;
}

void Renderer::describe(engine::TypeBuilder<Renderer>& t) {
    t.field("materials", &Renderer::slots_);
}

} // namespace render
