#pragma once

// Template parts of Reflection.h.

namespace engine {
namespace detail {

template <class T> T* ArgTraits<T*>::get(const Value& v) {
    Object* o = v.asObject();
    if (!o) return nullptr;
    if (T* direct = dynamic_cast<T*>(o)) return direct;
    return dynamic_cast<T*>(findComponent(o, typeOf<T>()));
}

template <class T> void fillType(TypeInfo& info) {
    info.throwNull_ = [] { throw static_cast<T*>(nullptr); };
    info.catchesNull_ = [](void (*thrower)()) {
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    };
    if constexpr (std::is_base_of_v<Object, T>) {
        info.toSelf_ = [](Object* o) -> void* { return static_cast<T*>(o); };
        info.isInstance_ = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    } else {
        info.toSelf_ = [](Object*) -> void* { return nullptr; };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind_ = std::is_base_of_v<Behaviour, T> ? TypeInfo::Kind::Behaviour : TypeInfo::Kind::Component;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.factory_ = [] {
                ComponentArena::PoolScope pool(&typeOf<T>());
                return std::unique_ptr<Component>(new T());
            };
        }
    }
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        info.executionOrder_ = T::executionOrder;
        info.hasUpdate_ = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
        info.hasFixedUpdate_ = !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
        info.hasLateUpdate_ = !std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
        info.hasOnGUI_ = !std::is_same_v<decltype(&T::onGUI), void (Behaviour::*)()>;
    }
    if constexpr (Described<T>) {
        TypeBuilder<T> builder(info);
        T::describe(builder);
    }
}

} // namespace detail
} // namespace engine
