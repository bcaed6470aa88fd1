#pragma once

#include "platform/engine/Object.h"

#include "platform/engine/ComponentIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class Transform;
class TypeInfo;

// Something attached to a game object. Plain components (a transform, a collider's shape) have no
// callbacks; behaviours add the lifecycle.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(const std::string& tag) const;

    // The reflected description of this component's class (fields, methods, flags).
    const TypeInfo& type() const { return *type_; }

    // Components are allocated from the component arena (see ComponentArena.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size) noexcept;

    // Called when the component has been attached, before any lifecycle callback; components that
    // need to reach their siblings at construction time override it.
    virtual void onAttached() {}

    ~Component() override;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentIndex;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    // Where the engine's index of components by type keeps this one.
    ComponentIndex::Bucket* bucket_ = nullptr;
    std::uint32_t indexSlot_ = 0;
    // Order of attaching, which the index's answers follow.
    std::uint32_t attachOrder_ = 0;
};

} // namespace engine
