/*
 * Component takes its storage from the arena and answers name, tag and transform queries through
 * its game object, so these need an attached component: `gameObject_` starts as null.
 */
#include "platform/engine/Component.h"

#include "platform/engine/ComponentArena.h"
#include "platform/engine/GameObject.h"

namespace engine {

void* Component::operator new(std::size_t size) {
    return ComponentArena::allocate(size, ComponentArena::currentPool());
}
void Component::operator delete(void* pointer, std::size_t size) noexcept {
    ComponentArena::release(pointer, size);
}

Component::~Component() {
    // A component that was not filed has no bucket. A filed one leaves here, before its memory
    // goes.
    if (bucket_) bucket_->leave(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::compareTag(const std::string& tag) const {
    return gameObject_->compareTag(tag);
}

} // namespace engine
