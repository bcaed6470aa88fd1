/*
 * Turns member pointers into type-erased closures, so that code holding only a void* and a
 * TypeInfo can read, write and check fields or call methods. registerType puts an entry in
 * TypeRegistry and has it filled through a TypeBuilder, whose calls add field and method records
 * or replace those of the same name. ArgTraits converts the Value handed to a call into the
 * method's parameter type. typeOf finds the entry again and registers the class on first use,
 * which also happens when a description mentions a base class or a component argument.
 */
#pragma once

// Describing classes once for scene files, calls by name and the inspector.
//
//   class Spinner : public engine::Behaviour {
//   public:
//       float speed = 90;
//       void Reverse();
//       static void describe(engine::TypeBuilder<Spinner>& t) {
//           t.field("speed", &Spinner::speed).method("Reverse", &Spinner::Reverse);
//       }
//   };
//   engine::registerType<Spinner>("Spinner");   // in the subsystem's register…() function

#include "platform/engine/Codec.h"
#include "platform/engine/ComponentArena.h"
#include "platform/engine/TypeInfo.h"

#include <cxxabi.h>
#include <string>
#include <type_traits>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Routine;

namespace detail {

GameObject* asGameObject(Object* object);
Component* findComponent(Object* object, const TypeInfo& type);
void startRoutineFromCall(void* behaviourSelf, Object* owner, Routine routine);
std::string demangle(const char* name);

// Has no general definition, so describing a method whose parameter type is not covered below
// stops the build instead of failing at the call.
template <class A> struct ArgTraits;
template <> struct ArgTraits<bool> {
    static constexpr Value::Kind kind = Value::Kind::Bool;
    static bool get(const Value& v) { return v.asBool(); }
};
template <> struct ArgTraits<int> {
    static constexpr Value::Kind kind = Value::Kind::Int;
    static int get(const Value& v) { return v.asInt(); }
};
template <> struct ArgTraits<float> {
    static constexpr Value::Kind kind = Value::Kind::Float;
    static float get(const Value& v) { return v.asFloat(); }
};
template <> struct ArgTraits<double> {
    static constexpr Value::Kind kind = Value::Kind::Float;
    static double get(const Value& v) { return v.asFloat(); }
};
template <> struct ArgTraits<std::string> {
    static constexpr Value::Kind kind = Value::Kind::String;
    static const std::string& get(const Value& v) { return v.asString(); }
};
template <> struct ArgTraits<std::string_view> {
    static constexpr Value::Kind kind = Value::Kind::String;
    static std::string_view get(const Value& v) { return v.asString(); }
};
template <> struct ArgTraits<GameObject*> {
    static constexpr Value::Kind kind = Value::Kind::Object;
    static GameObject* get(const Value& v) { return asGameObject(v.asObject()); }
};
template <class T> struct ArgTraits<T*> {
    static_assert(std::is_base_of_v<Component, T>, "object arguments are game objects or components");
    static constexpr Value::Kind kind = Value::Kind::Object;
    static T* get(const Value& v);
};
template <class T> struct ArgTraits<Ref<T>> {
    static constexpr Value::Kind kind = Value::Kind::Object;
    static Ref<T> get(const Value& v) { return Ref<T>(ArgTraits<T*>::get(v)); }
};

// Gives the component type that a caller must supply, or null where there is none to name: for
// values such as int, and for GameObject*. A parameter Spinner* gives the TypeInfo of Spinner.
template <class T> const TypeInfo* objectTypeOf() {
    if constexpr (std::is_pointer_v<T>) {
        using U = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_same_v<U, GameObject>)
            return nullptr;
        else
            return &typeOf<U>();
    } else {
        return nullptr;
    }
}
// Turns Ref<T> into T* so that objectTypeOf, which looks only at pointers, treats both parameter
// forms alike.
template <class T> struct RefTarget { using type = T; };
template <class T> struct RefTarget<Ref<T>> { using type = T*; };

} // namespace detail

// Builds the TypeInfo of T; handed to T::describe.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Takes over the fields and methods of a described base class (a handler under its manager).
    template <class B> TypeBuilder& base() {
        // B must differ from T, or the loops below would walk the same lists that they change.
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        const TypeInfo& b = typeOf<B>();
        info_.base_ = &b;
        for (const FieldInfo& f : b.fields()) {
            FieldInfo copy = f;
            auto read = f.read;
            auto write = f.write;
            // The copied closure expects the address of the B part, while self is the address of
            // the T object. Going through T* lets the compiler add the offset: if B lies 16 bytes
            // into T, a self of 1000 becomes 1016. A direct cast from void* to B* would keep 1000.
            copy.read = [read](void* self, const Json& j, ReadContext& c) {
                read(static_cast<B*>(static_cast<T*>(self)), j, c);
            };
            copy.write = [write](const void* self, WriteContext& c) {
                return write(static_cast<const B*>(static_cast<const T*>(self)), c);
            };
            // Replaces an entry of the same name, so base must be called before field and method
            // for the derived class's own entries to win.
            replaceField(std::move(copy));
        }
        for (const MethodInfo& m : b.methods()) {
            MethodInfo copy = m;
            auto call = m.call;
            copy.call = [call](void* self, const Value& v) {
                call(static_cast<B*>(static_cast<T*>(self)), v);
            };
            replaceMethod(std::move(copy));
        }
        return *this;
    }

    // C is deduced apart from T because a pointer to an inherited member has the type of the class
    // that declares it: &Spinner::speed is a float Base::* if Base declares speed.
    template <class F, class C> TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = Codec<F>::typeName();
        f.read = [member](void* self, const Json& j, ReadContext& c) {
            Codec<F>::read(j, static_cast<T*>(self)->*member, c);
        };
        f.write = [member](const void* self, WriteContext& c) {
            return Codec<F>::write(static_cast<const T*>(self)->*member, c);
        };
        f.check = [](const Json& j, CheckContext& c) { Codec<F>::check(j, c); };
        replaceField(std::move(f));
        return *this;
    }

    template <class R, class C> TypeBuilder& method(const char* name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m;
        m.name = Name(name);
        if constexpr (std::is_same_v<R, void>) {
            m.call = [fn](void* self, const Value&) { (static_cast<T*>(self)->*fn)(); };
        } else {
            m.call = [fn](void* self, const Value&) { finish(self, (static_cast<T*>(self)->*fn)()); };
        }
        replaceMethod(std::move(m));
        return *this;
    }

    // Reference and const are stripped from A before the traits are looked up, so a const
    // std::string& parameter uses ArgTraits<std::string>.
    template <class R, class C, class A> TypeBuilder& method(const char* name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::remove_cv_t<std::remove_reference_t<A>>;
        using Traits = detail::ArgTraits<Arg>;
        MethodInfo m;
        m.name = Name(name);
        m.argument = Traits::kind;
        m.objectType = detail::objectTypeOf<typename detail::RefTarget<Arg>::type>();
        m.argumentTypeName = Value::kindName(Traits::kind);
        if constexpr (std::is_same_v<R, void>) {
            m.call = [fn](void* self, const Value& v) { (static_cast<T*>(self)->*fn)(Traits::get(v)); };
        } else {
            m.call = [fn](void* self, const Value& v) {
                finish(self, (static_cast<T*>(self)->*fn)(Traits::get(v)));
            };
        }
        replaceMethod(std::move(m));
        return *this;
    }

private:
    // A method that returns a routine is started on the behaviour when called by name; any other
    // result is dropped.
    template <class R> static void finish(void* self, R&& result) {
        // The branch is settled at compile time, so T has to convert to Object only if one of its
        // described methods returns a Routine.
        if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>) {
            detail::startRoutineFromCall(self, static_cast<Object*>(static_cast<T*>(self)),
                                         std::move(result));
        } else {
            (void)self;
            (void)result;
        }
    }

    // An entry of the same name is overwritten in place and keeps its position: with speed and
    // size described, a second speed leaves the order speed, size.
    void replaceField(FieldInfo f) {
        for (auto& existing : info_.fields_)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        info_.fields_.push_back(std::move(f));
    }
    void replaceMethod(MethodInfo m) {
        for (auto& existing : info_.methods_)
            if (existing.name == m.name) {
                existing = std::move(m);
                return;
            }
        info_.methods_.push_back(std::move(m));
    }

    TypeInfo& info_;
};

// Needs a describe that accepts TypeBuilder<T>. One inherited from B and written for
// TypeBuilder<B> does not count, since the two builders are unrelated types.
template <class T>
concept Described = requires(TypeBuilder<T>& builder) {
    T::describe(builder);
};

namespace detail {

template <class T> void fillType(TypeInfo& info);

} // namespace detail

// Registers T under a name for scene files. Call once from the subsystem's register…() function;
// registering again under the same name is harmless.
template <class T> const TypeInfo& registerType(std::string name) {
    if (const TypeInfo* existing = TypeRegistry::find(std::type_index(typeid(T)))) {
        // Under a different name, such as the C++ name typeOf chose earlier, the class is inserted
        // again and described afresh.
        if (existing->name() == name) return *existing;
    }
    // The entry goes in before it is filled. A description that leads back to T, such as a method
    // taking a T*, then finds it through typeOf instead of registering T again without end.
    TypeInfo& info = TypeRegistry::insert(typeid(T), std::move(name));
    detail::fillType<T>(info);
    return info;
}

// The registered description of T; a class never registered gets one named after its C++ name.
template <class T> const TypeInfo& typeOf() {
    if (const TypeInfo* existing = TypeRegistry::find(std::type_index(typeid(T)))) return *existing;
    return registerType<T>(detail::demangle(typeid(T).name()));
}

// Names the values of an enumeration for scene files: registerEnum<eLevelType>("eLevelType",
// {{"Kill", eLevelType::Kill}, …}).
template <class E>
void registerEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    EnumInfo info;
    info.name = std::move(name);
    // Values are widened to long long, so enumerations with different underlying types share one
    // EnumInfo form.
    for (auto& [n, v] : values)
        info.values.emplace_back(n, static_cast<long long>(v));
    TypeRegistry::insertEnum(typeid(E), std::move(info));
}

} // namespace engine

#include "platform/engine/Reflection.inl"
