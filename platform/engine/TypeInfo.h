#pragma once

#include "platform/engine/Name.h"
#include "platform/engine/Value.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

using Json = nlohmann::json;

class Behaviour;
class Component;
class Object;
class GameObject;
class ReadContext;
class CheckContext;
class WriteContext;
class TypeInfo;

namespace detail {
template <class T> void fillType(TypeInfo& info);
} // namespace detail

// A scene-callable method: a member function with zero or one argument.
struct MethodInfo {
    Name name;
    Value::Kind argument = Value::Kind::None;
    // For object arguments: the component type expected (null: a game object or any object).
    const TypeInfo* objectType = nullptr;
    std::string argumentTypeName;
    std::function<void(void* self, const Value& argument)> call;

    // Whether a constant argument of this kind can be passed (an int constant fits a float).
    bool accepts(Value::Kind given) const;
};

// A serialised field: read from and written to scene data, checked before anything is created.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(void* self, const Json& value, ReadContext& context)> read;
    std::function<Json(const void* self, WriteContext& context)> write;
    std::function<void(const Json& value, CheckContext& context)> check;
};

// The one description of a class: its name, base, fields, methods and lifecycle flags. Scene
// loading, delayed calls, messages, scene events, the inspector and tests all read this table.
class TypeInfo {
public:
    enum class Kind { Record, Component, Behaviour };

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const TypeInfo* base() const { return base_; }
    bool isA(const TypeInfo& other) const;
    bool isComponent() const { return kind_ != Kind::Record; }

    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(Name name) const;
    const MethodInfo* findMethod(std::string_view name) const;

    // Creates a component of this type (null for records and abstract types).
    std::unique_ptr<Component> create() const;
    bool canCreate() const { return factory_ != nullptr; }
    // The address of the most-derived object, which fields and methods expect as `self`.
    void* self(Object* object) const { return toSelf_(object); }
    // Whether the object is one of this type (or derived from it).
    bool isInstance(const Object* object) const { return isInstance_ && object && isInstance_(object); }

    int executionOrder() const { return executionOrder_; }
    bool hasUpdate() const { return hasUpdate_; }
    bool hasFixedUpdate() const { return hasFixedUpdate_; }
    bool hasLateUpdate() const { return hasLateUpdate_; }
    bool hasOnGUI() const { return hasOnGUI_; }
    // Registration order; the per-frame lists keep behaviours of one class together by it.
    std::uint32_t rank() const { return rank_; }

private:
    template <class T> friend class TypeBuilder;
    template <class T> friend void detail::fillType(TypeInfo& info);
    friend class TypeRegistry;

    std::string name_;
    Kind kind_ = Kind::Record;
    const TypeInfo* base_ = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::function<std::unique_ptr<Component>()> factory_;
    void* (*toSelf_)(Object*) = nullptr;
    bool (*isInstance_)(const Object*) = nullptr;
    // Subtype tests between descriptions without an instance: a null pointer of the derived type is
    // thrown and caught as the base type.
    void (*throwNull_)() = nullptr;
    bool (*catchesNull_)(void (*)()) = nullptr;
    int executionOrder_ = 0;
    bool hasUpdate_ = false;
    bool hasFixedUpdate_ = false;
    bool hasLateUpdate_ = false;
    bool hasOnGUI_ = false;
    std::uint32_t rank_ = 0;
};

// Names of an enumeration's values, for scene data.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
    const std::string* nameOf(long long value) const;
    const long long* valueOf(std::string_view name) const;
};

class TypeRegistry {
public:
    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(std::type_index type);
    static std::vector<const TypeInfo*> all();
    static const EnumInfo* findEnum(std::type_index type);
    static const EnumInfo* findEnum(std::string_view name);

    // Internal: used by registerType / registerEnum.
    static TypeInfo& insert(std::type_index type, std::string name);
    static void insertEnum(std::type_index type, EnumInfo info);
};

} // namespace engine
