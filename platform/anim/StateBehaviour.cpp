/*
 * Keeps a process-wide table from type name to field description and factory, filled by insert and
 * read by the other functions. check validates asset fields against the description and collects
 * messages, while create runs the factory, which calls back into readFields to fill the new
 * object. A type must be inserted before either can find it.
 */
#include "platform/anim/StateBehaviour.h"

#include "platform/engine/Codec.h"

#include <map>

namespace anim {

namespace {

struct Entry {
    const engine::TypeInfo* info = nullptr;
    std::function<std::unique_ptr<StateBehaviour>(const nlohmann::json&)> factory;
};

// The local static is built on first call, so registration does not depend on initialisation order
// between source files.
std::map<std::string, Entry, std::less<>>& table() {
    static std::map<std::string, Entry, std::less<>> t;
    return t;
}

// Fails every scene reference, since assets are shared and belong to no scene.
class FieldCheck final : public engine::CheckContext {
public:
    bool referenceExists(const engine::Json&, const engine::TypeInfo*, std::string& why) override {
        why = "a state behaviour cannot reference scene objects";
        return false;
    }
};

class FieldRead final : public engine::ReadContext {
public:
    engine::GameObject* resolveObject(const engine::Json&) override { return nullptr; }
};

} // namespace

void StateBehaviours::insert(std::string name, const engine::TypeInfo* info,
                             std::function<std::unique_ptr<StateBehaviour>(const nlohmann::json&)> factory) {
    // Inserting a name again replaces its earlier entry.
    table()[std::move(name)] = Entry{info, std::move(factory)};
}

bool StateBehaviours::known(const std::string& type) {
    return table().count(type) != 0;
}

void StateBehaviours::check(const std::string& type, const nlohmann::json& fields, const std::string& place,
                            std::vector<std::string>& errors) {
    auto it = table().find(type);
    if (it == table().end()) {
        errors.push_back(place + ": type: no state behaviour type \"" + type + "\"");
        return;
    }
    FieldCheck c;
    c.location = place;
    engine::detail::checkRecord(fields, *it->second.info, c);
    for (auto& e : c.errors)
        errors.push_back(std::move(e));
}

std::unique_ptr<StateBehaviour> StateBehaviours::create(const std::string& type,
                                                        const nlohmann::json& fields) {
    auto it = table().find(type);
    if (it == table().end()) return nullptr;
    std::unique_ptr<StateBehaviour> b = it->second.factory(fields);
    // Set after the factory returns, so typeName() is still empty inside the behaviour's
    // constructor.
    b->typeName_ = type;
    return b;
}

void StateBehaviours::readFields(const nlohmann::json& fields, void* self, std::type_index type) {
    const engine::TypeInfo* info = engine::TypeRegistry::find(type);
    // Without a description the object keeps its constructed defaults.
    if (!info) return;
    FieldRead read;
    engine::detail::readRecord(fields, self, *info, read);
}

} // namespace anim
