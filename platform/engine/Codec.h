#pragma once

// How each kind of field value is read from scene data, written back, and checked before a scene is
// created. A field of any type with a Codec can be described; lists, references, enums and described
// records compose.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Transform;
template <class T> const TypeInfo& typeOf();

// Collects validation errors; knows which objects and components the scene file declares.
class CheckContext {
public:
    virtual ~CheckContext() = default;
    void error(const std::string& message);
    // Whether the reference names an object of the file (or the scene being read); when it does
    // and `componentType` is not null, whether that object declares a component of that type.
    virtual bool referenceExists(const Json& reference, const TypeInfo* componentType, std::string& why) = 0;

    // The place being checked, for error messages: "file: object path: field".
    std::string location;
    std::vector<std::string> errors;
};

// Resolves references while fields are read into live components.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual GameObject* resolveObject(const Json& reference) = 0;
};

// Turns references into data while fields are written out (inspector, cloning).
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json reference(const Object* target) = 0;
};

namespace detail {
Component* componentOn(GameObject* object, const TypeInfo& type);
Transform* transformOf(GameObject* object);
std::string jsonKind(const Json& j);
// Whether a JSON number can be read as I / F without wrapping or overflowing.
template <class I> bool fitsInteger(const Json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<I>::max());
    const std::int64_t v = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<I>)
        return v >= 0 && std::uint64_t(v) <= std::uint64_t(std::numeric_limits<I>::max());
    else
        return v >= std::int64_t(std::numeric_limits<I>::min()) &&
               v <= std::int64_t(std::numeric_limits<I>::max());
}
template <class F> bool fitsFloat(const Json& j) {
    if (!j.is_number_float()) return true;
    const double v = j.get<double>();
    return std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<F>::max());
}
} // namespace detail

template <class V, class Enable = void> struct Codec;

template <> struct Codec<bool> {
    static std::string typeName() { return "bool"; }
    static void check(const Json& j, CheckContext& c) {
        if (!j.is_boolean()) c.error("expected bool, got " + detail::jsonKind(j));
    }
    static void read(const Json& j, bool& v, ReadContext&) { v = j.get<bool>(); }
    static Json write(const bool& v, WriteContext&) { return v; }
};

template <class I> struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::string typeName() { return "int"; }
    static void check(const Json& j, CheckContext& c) {
        if (!j.is_number_integer())
            c.error("expected int, got " + detail::jsonKind(j));
        else if (!detail::fitsInteger<I>(j))
            c.error("the number " + j.dump() + " is out of range");
    }
    static void read(const Json& j, I& v, ReadContext&) { v = j.get<I>(); }
    static Json write(const I& v, WriteContext&) { return v; }
};

template <class F> struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string typeName() { return "float"; }
    static void check(const Json& j, CheckContext& c) {
        if (!j.is_number())
            c.error("expected float, got " + detail::jsonKind(j));
        else if (!detail::fitsFloat<F>(j))
            c.error("the number " + j.dump() + " is out of range");
    }
    static void read(const Json& j, F& v, ReadContext&) { v = j.get<F>(); }
    static Json write(const F& v, WriteContext&) { return v; }
};

template <> struct Codec<std::string> {
    static std::string typeName() { return "string"; }
    static void check(const Json& j, CheckContext& c) {
        if (!j.is_string()) c.error("expected string, got " + detail::jsonKind(j));
    }
    static void read(const Json& j, std::string& v, ReadContext&) { v = j.get<std::string>(); }
    static Json write(const std::string& v, WriteContext&) { return v; }
};

namespace detail {
bool checkNumbers(const Json& j, std::size_t minCount, std::size_t maxCount, const char* what,
                  CheckContext& c);
} // namespace detail

// Vectors are [x, y] / [x, y, z] / [x, y, z, w].
template <int N> struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string typeName() { return "Vector" + std::to_string(N); }
    static void check(const Json& j, CheckContext& c) { detail::checkNumbers(j, N, N, "vector", c); }
    static void read(const Json& j, V& v, ReadContext&) {
        for (int i = 0; i < N; ++i)
            v[i] = j[i].get<float>();
    }
    static Json write(const V& v, WriteContext&) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i)
            a.push_back(v[i]);
        return a;
    }
};

// Rotations are Euler degrees [x, y, z], or a quaternion [x, y, z, w].
template <> struct Codec<Quaternion> {
    static std::string typeName() { return "Quaternion"; }
    static void check(const Json& j, CheckContext& c) { detail::checkNumbers(j, 3, 4, "rotation", c); }
    static void read(const Json& j, Quaternion& q, ReadContext&);
    static Json write(const Quaternion& q, WriteContext&);
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <> struct Codec<Color> {
    static std::string typeName() { return "Color"; }
    static void check(const Json& j, CheckContext& c);
    static void read(const Json& j, Color& v, ReadContext&);
    static Json write(const Color& v, WriteContext&);
};

namespace detail {
void checkEnum(const Json& j, std::type_index type, CheckContext& c);
long long readEnum(const Json& j, std::type_index type);
Json writeEnum(long long value, std::type_index type);
std::string enumName(std::type_index type);
} // namespace detail

// Enumerations are written by value name ("Kill"); a plain integer is also accepted.
template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string typeName() { return detail::enumName(typeid(E)); }
    static void check(const Json& j, CheckContext& c) { detail::checkEnum(j, typeid(E), c); }
    static void read(const Json& j, E& v, ReadContext&) {
        v = static_cast<E>(detail::readEnum(j, typeid(E)));
    }
    static Json write(const E& v, WriteContext&) {
        return detail::writeEnum(static_cast<long long>(v), typeid(E));
    }
};

template <class V> struct Codec<std::vector<V>> {
    static std::string typeName() { return "list<" + Codec<V>::typeName() + ">"; }
    static void check(const Json& j, CheckContext& c) {
        if (!j.is_array()) {
            c.error("expected list, got " + detail::jsonKind(j));
            return;
        }
        std::string where = c.location;
        for (std::size_t i = 0; i < j.size(); ++i) {
            c.location = where + "[" + std::to_string(i) + "]";
            Codec<V>::check(j[i], c);
        }
        c.location = where;
    }
    static void read(const Json& j, std::vector<V>& v, ReadContext& c) {
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            Codec<V>::read(j[i], v[i], c);
    }
    static Json write(const std::vector<V>& v, WriteContext& c) {
        Json a = Json::array();
        for (const V& item : v)
            a.push_back(Codec<V>::write(item, c));
        return a;
    }
};

// References name an object by path from the scene root ("Canvas/PausePanel") or by id ("@hud"); a
// component reference takes the first component of that type on the object. null is empty.
template <class T> struct Codec<Ref<T>> {
    static const TypeInfo* componentType() {
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> ||
                      std::is_same_v<T, Object>)
            return nullptr;
        else
            return &typeOf<T>();
    }
    static std::string typeName() {
        if constexpr (std::is_same_v<T, GameObject>)
            return "Ref<GameObject>";
        else if constexpr (std::is_same_v<T, Transform>)
            return "Ref<Transform>";
        else if constexpr (std::is_same_v<T, Object>)
            return "Ref<Object>";
        else
            return "Ref<" + typeOf<T>().name() + ">";
    }
    static void check(const Json& j, CheckContext& c) {
        if (j.is_null()) return;
        if (!j.is_string()) {
            c.error("expected a reference (object path or @id), got " + detail::jsonKind(j));
            return;
        }
        std::string why;
        if (!c.referenceExists(j, componentType(), why)) c.error(why);
    }
    static void read(const Json& j, Ref<T>& v, ReadContext& c) {
        v.reset();
        if (j.is_null()) return;
        GameObject* object = c.resolveObject(j);
        if (!object) return;
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
            v = Ref<T>(object);
        } else if constexpr (std::is_same_v<T, Transform>) {
            v = Ref<T>(detail::transformOf(object));
        } else {
            v = Ref<T>(dynamic_cast<T*>(detail::componentOn(object, typeOf<T>())));
        }
    }
    static Json write(const Ref<T>& v, WriteContext& c) { return c.reference(v.get()); }
};

namespace detail {
void checkRecord(const Json& j, const TypeInfo& type, CheckContext& c);
void readRecord(const Json& j, void* self, const TypeInfo& type, ReadContext& c);
Json writeRecord(const void* self, const TypeInfo& type, WriteContext& c);
} // namespace detail

// Plain records (a struct with a static describe) nest as JSON objects of their fields.
template <class R> struct Codec < R, std::enable_if_t < std::is_class_v<R>&& requires {
    &R::describe;
} && !std::is_base_of_v < Object, R >>> {static std::string typeName(){return typeOf<R>().name();
} // namespace engine
static void check(const Json& j, CheckContext& c) {
    detail::checkRecord(j, typeOf<R>(), c);
}
static void read(const Json& j, R& v, ReadContext& c) {
    detail::readRecord(j, &v, typeOf<R>(), c);
}
static Json write(const R& v, WriteContext& c) {
    return detail::writeRecord(&v, typeOf<R>(), c);
}
}
;

} // namespace engine
