/*
 * Holds the process-wide tables that describe types and enumerations, plus the helpers that check,
 * read and write scene values through them. Registration fills the tables through insert and
 * insertEnum, and lookups hand out raw pointers into them, so callers depend on the descriptions
 * staying at one address. Scene data is meant to pass twice: the check functions collect problems
 * in a CheckContext without changing an object, then the read functions convert the values with
 * few tests of their own. The write functions produce JSON forms that the matching readers accept.
 */
#include "platform/engine/TypeInfo.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Codec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

#include <cstdio>
#include <map>
#include <unordered_map>

namespace engine {

namespace {
// byName and enums own the descriptions; byType and enumsByName only point at them, so both tables
// of a pair must change together. The std::less<> comparators allow lookups by string_view without
// building a string.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::map<std::string, EnumInfo*, std::less<>> enumsByName;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
    // Answers of the throw-and-catch test in TypeInfo::isA. The key is an ordered pair, derived
    // first, so (A, B) and (B, A) are separate questions.
    std::map<std::pair<const TypeInfo*, const TypeInfo*>, bool> subtypes;
};
// The static is built on the first call, so types can register from static initialisers of other
// source files whatever order those run in.
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

const char* Value::kindName(Kind kind) {
    switch (kind) {
    case Kind::None:
        return "none";
    case Kind::Bool:
        return "bool";
    case Kind::Int:
        return "int";
    case Kind::Float:
        return "float";
    case Kind::String:
        return "string";
    case Kind::Object:
        return "object";
    }
    // Reached only for a value outside the enumerators above.
    return "?";
}

// The widening goes one way: a float method takes the int constant 2 because Value::asFloat
// converts it, but an int method refuses 2.5, which asInt would cut to 2.
bool MethodInfo::accepts(Value::Kind given) const {
    if (given == argument) return true;
    return argument == Value::Kind::Float && given == Value::Kind::Int;
}

// Walks the recorded base chain first, which is cheap. Bases that are not in the chain are found
// by throwing a null pointer of this type and seeing whether the other type's handler catches it.
// Without both function pointers the answer is no.
bool TypeInfo::isA(const TypeInfo& other) const {
    if (this == &other) return true;
    for (const TypeInfo* b = base_; b; b = b->base_)
        if (b == &other) return true;
    if (!throwNull_ || !other.catchesNull_) return false;
    // Throwing is slow, so both positive and negative answers are kept. The keys are addresses,
    // another reason for a description to keep its place in memory.
    auto& cache = registry().subtypes;
    auto key = std::make_pair(this, &other);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    bool result = other.catchesNull_(throwNull_);
    cache.emplace(key, result);
    return result;
}

std::unique_ptr<Component> TypeInfo::create() const {
    return factory_ ? factory_() : nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(Name name) const {
    for (const auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

// An empty Name from the lookup means no method, without scanning the list.
const MethodInfo* TypeInfo::findMethod(std::string_view name) const {
    Name n = Name::lookup(name);
    return n.empty() ? nullptr : findMethod(n);
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// The list comes out sorted by type name, not in registration order, because it follows the map.
std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : registry().byName)
        out.push_back(info.get());
    return out;
}

TypeInfo& TypeRegistry::insert(std::type_index type, std::string name) {
    auto& r = registry();
    if (auto it = r.byType.find(type); it != r.byType.end()) {
        // Renaming an automatically named type: keep the one object so pointers stay valid.
        TypeInfo* info = it->second;
        // Moving the map node changes the key without moving the TypeInfo. The key and name_ must
        // change together, since the next rename finds the node through name_.
        auto node = r.byName.extract(info->name_);
        node.key() = name;
        info->name_ = name;
        // Emptied so that registering again does not append a second copy of each entry. The rank
        // is left alone, so the type keeps its place in the order.
        info->fields_.clear();
        info->methods_.clear();
        r.byName.insert(std::move(node));
        return *info;
    }
    if (r.byName.count(name)) Log::logError("two types registered under the name \"" + name + "\"");
    auto info = std::make_unique<TypeInfo>();
    info->name_ = name;
    // Counts the types already present: the first gets 1, the third gets 3.
    info->rank_ = static_cast<std::uint32_t>(r.byType.size() + 1);
    TypeInfo& ref = *info;
    r.byName[name] = std::move(info);
    r.byType[type] = &ref;
    return ref;
}

void TypeRegistry::insertEnum(std::type_index type, EnumInfo info) {
    auto& r = registry();
    auto owned = std::make_unique<EnumInfo>(std::move(info));
    // The name entry is made while owned still holds the object; moving the unique_ptr on the next
    // line leaves the address unchanged.
    r.enumsByName[owned->name] = owned.get();
    r.enums[type] = std::move(owned);
}

const EnumInfo* TypeRegistry::findEnum(std::type_index type) {
    auto& r = registry();
    auto it = r.enums.find(type);
    return it == r.enums.end() ? nullptr : it->second.get();
}

const EnumInfo* TypeRegistry::findEnum(std::string_view name) {
    auto& r = registry();
    auto it = r.enumsByName.find(name);
    return it == r.enumsByName.end() ? nullptr : it->second;
}

// If two names share a value, the one listed first wins, so that is the name written to scene
// data.
const std::string* EnumInfo::nameOf(long long value) const {
    for (auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

const long long* EnumInfo::valueOf(std::string_view name) const {
    for (auto& [n, v] : values)
        if (n == name) return &v;
    return nullptr;
}

// ---- detail helpers used by templates -------------------------------------------------------------

namespace detail {

std::string demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : name;
    // The demangler allocates its result with malloc, so it is released with free, after the copy
    // into result. Freeing null after a failure does nothing.
    std::free(out);
    return result;
}

GameObject* asGameObject(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) return g;
    if (auto* c = dynamic_cast<Component*>(object)) return &c->gameObject();
    return nullptr;
}

// Accepts a game object or one of its components; for a component, the search covers its whole
// game object.
Component* findComponent(Object* object, const TypeInfo& type) {
    GameObject* g = asGameObject(object);
    return g ? componentOn(g, type) : nullptr;
}

Component* componentOn(GameObject* object, const TypeInfo& type) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (type.isInstance(c.get())) return c.get();
    return nullptr;
}

Transform* transformOf(GameObject* object) {
    return object ? &object->transform() : nullptr;
}

// An owner that is not a Behaviour has nothing to run the routine, which is then dropped
// unstarted.
void startRoutineFromCall(void*, Object* owner, Routine routine) {
    if (auto* b = dynamic_cast<Behaviour*>(owner)) b->startRoutine(std::move(routine));
}

std::string jsonKind(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "int";
    case Json::value_t::number_float:
        return "float";
    case Json::value_t::string:
        return "string";
    case Json::value_t::array:
        return "list";
    case Json::value_t::object:
        return "object";
    default:
        return "other";
    }
}

// The array and size tests let readers index elements without testing again. With limits 3 and 4
// the message says "3 or 4".
bool checkNumbers(const Json& j, std::size_t minCount, std::size_t maxCount, const char* what,
                  CheckContext& c) {
    bool ok = j.is_array() && j.size() >= minCount && j.size() <= maxCount;
    if (ok)
        for (const auto& v : j)
            ok = ok && v.is_number() && fitsFloat<float>(v);
    if (!ok) {
        std::string count = minCount == maxCount
                                ? std::to_string(minCount)
                                : std::to_string(minCount) + " or " + std::to_string(maxCount);
        c.error(std::string("expected a ") + what + " of " + count + " numbers, got " + jsonKind(j));
    }
    return ok;
}

std::string enumName(std::type_index type) {
    const EnumInfo* info = TypeRegistry::findEnum(type);
    return info ? info->name : demangle(type.name());
}

void checkEnum(const Json& j, std::type_index type, CheckContext& c) {
    const EnumInfo* info = TypeRegistry::findEnum(type);
    if (j.is_number_integer()) {
        // An integer passes unchecked when the enumeration is unregistered, whereas a name then
        // has nothing to be matched with and is an error.
        if (info && !info->nameOf(j.get<long long>()))
            c.error("no value " + std::to_string(j.get<long long>()) + " in " + info->name);
        return;
    }
    if (!j.is_string()) {
        c.error("expected a value name, got " + jsonKind(j));
        return;
    }
    if (!info) {
        c.error("the enumeration " + demangle(type.name()) + " has no registered value names");
        return;
    }
    if (!info->valueOf(j.get<std::string>())) {
        std::string names;
        for (auto& [n, v] : info->values)
            names += (names.empty() ? "" : ", ") + n;
        c.error("\"" + j.get<std::string>() + "\" is not a value of " + info->name + " (" + names + ")");
    }
}

// Relies on checkEnum having run: an unknown name quietly becomes 0 here.
long long readEnum(const Json& j, std::type_index type) {
    if (j.is_number_integer()) return j.get<long long>();
    const EnumInfo* info = TypeRegistry::findEnum(type);
    const long long* v = info ? info->valueOf(j.get<std::string>()) : nullptr;
    return v ? *v : 0;
}

Json writeEnum(long long value, std::type_index type) {
    const EnumInfo* info = TypeRegistry::findEnum(type);
    const std::string* n = info ? info->nameOf(value) : nullptr;
    // A value without a name is written as its number, which readEnum takes back unchanged.
    return n ? Json(*n) : Json(value);
}

void checkRecord(const Json& j, const TypeInfo& type, CheckContext& c) {
    if (!j.is_object()) {
        c.error("expected an object of " + type.name() + " fields, got " + jsonKind(j));
        return;
    }
    // The location grows by ".key" for each field, so nested records report a full path, and is
    // put back at the end for the caller's next check.
    std::string where = c.location;
    for (auto& [key, value] : j.items()) {
        const FieldInfo* f = type.findField(key);
        c.location = where + "." + key;
        if (!f)
            c.error("unknown field of " + type.name());
        else
            f->check(value, c);
    }
    c.location = where;
}

// Goes by the keys present in the data: fields left out keep their current values, and unknown
// keys are skipped.
void readRecord(const Json& j, void* self, const TypeInfo& type, ReadContext& c) {
    for (auto& [key, value] : j.items())
        if (const FieldInfo* f = type.findField(key)) f->read(self, value, c);
}

Json writeRecord(const void* self, const TypeInfo& type, WriteContext& c) {
    Json out = Json::object();
    for (const FieldInfo& f : type.fields())
        out[f.name] = f.write(self, c);
    return out;
}

} // namespace detail

void CheckContext::error(const std::string& message) {
    errors.push_back(location + ": " + message);
}

void Codec<Quaternion>::read(const Json& j, Quaternion& q, ReadContext&) {
    // Three numbers are Euler angles in degrees. Four are x, y, z, w, while the constructor takes
    // w first, hence j[3] in front.
    if (j.size() == 3)
        q = math::euler(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    else
        q = glm::normalize(
            Quaternion(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
}

Json Codec<Quaternion>::write(const Quaternion& q, WriteContext&) {
    Vector3 e = math::eulerAngles(q);
    return Json::array({e.x, e.y, e.z});
}

namespace {
// For "#ff8000" count is 3: ff gives 15 * 16 + 15 = 255, 80 gives 128, 00 gives 0, and alpha stays
// 255, so out becomes about (1, 0.5, 0, 1). On failure out is untouched.
bool parseHexColour(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    const std::size_t count = (s.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = s[1 + i * 2 + static_cast<std::size_t>(k)];
            int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                               : -1;
            if (d < 0) return false;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}
} // namespace

void Codec<Color>::check(const Json& j, CheckContext& c) {
    if (j.is_string()) {
        Color tmp;
        if (!parseHexColour(j.get<std::string>(), tmp))
            c.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    detail::checkNumbers(j, 3, 4, "colour", c);
}

void Codec<Color>::read(const Json& j, Color& v, ReadContext&) {
    if (j.is_string()) {
        // The result is ignored, so a malformed string leaves v as it was; check reports such
        // strings.
        parseHexColour(j.get<std::string>(), v);
        return;
    }
    // Alpha defaults to 1 when only three numbers are given.
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

Json Codec<Color>::write(const Color& v, WriteContext&) {
    return Json::array({v.r, v.g, v.b, v.a});
}

} // namespace engine
