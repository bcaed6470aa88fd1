/*
 * Turns scene and template JSON into game objects and copies live ones. Validator first replaces
 * template instances by their full trees, then indexes all objects, then checks them, collecting
 * errors instead of stopping at the first. Builder relies on that: it creates all objects in one
 * pass and reads component fields in a second, so a reference may point to an object further down
 * the file. Templates are built on first use into a scene the engine keeps for them, and clone
 * copies a tree in the same two steps, passing each field through JSON.
 */
#include "platform/engine/SceneLoader.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Scene.h"

#include <deque>
#include <filesystem>
#include <set>
#include <unordered_map>

namespace engine {

namespace {

// Keys allowed once templates are expanded; checkObject reports others, and overrides without a
// component are limited to these too. "$instance" is the mark that expansion puts on the root of
// an expanded template.
const std::set<std::string, std::less<>> objectKeys = {"name",       "id",       "tag",      "layer",
                                                       "active",     "position", "rotation", "scale",
                                                       "components", "children", "$instance"};
// Keys allowed on an instance before expansion. "template" and "overrides" are used up by it and
// so are missing from objectKeys: "overrides" on an object without "template" is reported as an
// unknown key.
const std::set<std::string, std::less<>> instanceKeys = {"template", "name",      "id",         "tag",
                                                         "layer",    "active",    "position",   "rotation",
                                                         "scale",    "overrides", "components", "children"};

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A string field of an object, or `otherwise` when the object has no such string. Used wherever a
// field is read before the object has been checked, so a wrong type is reported, not thrown.
std::string textOf(const Json& object, const char* key, const char* otherwise = "") {
    if (!object.is_object()) return otherwise;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string(otherwise);
}

bool isTextIfPresent(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_string();
}

// The reference as a path from the scene root, given the path of the nearest template root.
std::string absolutePath(std::string_view reference, const std::string& base) {
    // With the base "Levels/Door", "." gives "Levels/Door", "./Hinge" gives "Levels/Door/Hinge",
    // and "Canvas/Title" is returned unchanged.
    if (reference == ".") return base;
    if (startsWith(reference, "./")) return base + "/" + std::string(reference.substr(2));
    return std::string(reference);
}

// Paths are looked up by view, so a reference need not be copied to be found.
struct PathHash {
    using is_transparent = void;
    // The standard guarantees that a string and a view of the same characters hash alike; lookup
    // by view depends on that and on the transparent std::equal_to<> of PathMap.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V> using PathMap = std::unordered_map<std::string, V, PathHash, std::equal_to<>>;

// Finds a reference, relative ones ("./x") from the nearest template root.
template <class V>
const V* findPath(const PathMap<V>& map, std::string_view reference, const std::string& base) {
    // Only a relative reference has to build a new string; others are looked up as they are.
    auto it = reference == "." || startsWith(reference, "./") ? map.find(absolutePath(reference, base))
                                                              : map.find(reference);
    return it == map.end() ? nullptr : &it->second;
}

// Lives as long as one Validator. templateRoot is what fills it, for templates named in
// references; loadTemplate only reads it.
struct TemplateCache {
    std::map<std::string, Json, std::less<>> roots; // expanded template root objects
};

// One indexed object. `json` points into the scene's own tree, so that tree must not change
// between index and checkAll. `base` is where "./" references start, and `types` holds the
// registered component types against which references to this object are tested.
struct ObjectInfo {
    const Json* json = nullptr;
    std::string path;
    std::string base;
    std::vector<const TypeInfo*> types;
};

// Must be run as expand, index, checkAll. Indexing everything before the first check lets a field
// refer to an object that comes later. One Validator serves one file, whose name starts its
// messages.
class Validator final : public CheckContext {
public:
    Validator(const Assets& assets, std::string file) : assets_(assets), file_(std::move(file)) {}

    // Replaces template instances in `objects` by their expanded trees, recursively.
    void expand(Json& objects, int depth, std::vector<std::string>& stack, const std::string& parentPath) {
        if (!objects.is_array()) return;
        for (Json& object : objects) {
            if (!object.is_object()) continue;
            // An instance may leave its name to the template, which has not been read yet, so
            // paths in messages from this pass can contain "?".
            const std::string name = textOf(object, "name", "?");
            std::string path = parentPath.empty() ? name : parentPath + "/" + name;
            if (depth > SceneLoader::maximumDepth) {
                fail(path,
                     "objects nest deeper than " + std::to_string(SceneLoader::maximumDepth) + " levels");
                return;
            }
            // Instances are expanded before their children are visited. The template's own
            // children arrive already expanded; the walk below is for those the instance added.
            if (object.contains("template")) expandInstance(object, stack, path);
            if (object.contains("children")) expand(object["children"], depth + 1, stack, path);
        }
    }

    void index(const Json& objects, const std::string& parentPath, const std::string& base, int depth) {
        if (!objects.is_array()) {
            fail(parentPath.empty() ? "(scene)" : parentPath,
                 "\"objects\"/\"children\" must be a list of objects");
            return;
        }
        for (const Json& object : objects) {
            if (!object.is_object() || !object.contains("name") || !object["name"].is_string()) {
                fail(parentPath.empty() ? "(scene)" : parentPath, "every object needs a \"name\" string");
                continue;
            }
            std::string name = object["name"].get<std::string>();
            std::string path = parentPath.empty() ? name : parentPath + "/" + name;
            if (name.find('/') != std::string::npos) fail(path, "object names may not contain '/'");
            if (depth > SceneLoader::maximumDepth) {
                fail(path,
                     "objects nest deeper than " + std::to_string(SceneLoader::maximumDepth) + " levels");
                continue;
            }
            // The return leaves only this level of the recursion; the callers go on to their next
            // object and arrive here again. tooMany_ keeps that from repeating the message.
            if (infos_.size() >= SceneLoader::maximumObjects) {
                if (!tooMany_)
                    fail(path, "more than " + std::to_string(SceneLoader::maximumObjects) + " objects");
                tooMany_ = true;
                return;
            }
            // An instance is its own base, other objects take their parent's, and a plain root
            // starts one. Under the root "Levels", an instance "Door" has the base "Levels/Door"
            // and so does its child "Hinge", while a plain child "Sign" has "Levels".
            std::string myBase = object.contains("$instance") ? path : base.empty() ? rootOf(path) : base;
            ObjectInfo info{&object, path, myBase, {}};
            if (object.contains("components") && object["components"].is_array())
                for (const Json& c : object["components"])
                    if (c.is_object() && c.contains("type") && c["type"].is_string())
                        if (const TypeInfo* t = TypeRegistry::find(c["type"].get<std::string>()))
                            info.types.push_back(t);
            // The number of the entry pushed below. When siblings share a name, the path keeps
            // meaning the first, and buildObjects makes the same choice.
            if (!byPath_.count(path)) byPath_[path] = infos_.size();
            // Unlike paths, ids must be unique. An id on a child inside a template is copied with
            // each instance, so placing that template twice is reported unless an override changes
            // the id.
            if (object.contains("id")) {
                if (!object["id"].is_string())
                    fail(path, "\"id\" must be a string");
                else if (!byId_.emplace(object["id"].get<std::string>(), infos_.size()).second)
                    fail(path, "the id \"" + object["id"].get<std::string>() + "\" is used twice");
            }
            infos_.push_back(std::move(info));
            if (object.contains("children")) index(object["children"], path, myBase, depth + 1);
        }
    }

    void checkAll() {
        for (const ObjectInfo& info : infos_) {
            // Checking a field can lead back into referenceExists, which takes the base for
            // relative references from here.
            current_ = &info;
            checkObject(info);
        }
        current_ = nullptr;
    }

    // Accepts three forms: "template:" and a name, "@" and an id, or a path. On failure `why`
    // holds the reason. With a null componentType it is enough that the object exists; otherwise
    // one of its components must pass isA for that type.
    bool referenceExists(const Json& reference, const TypeInfo* componentType, std::string& why) override {
        if (!reference.is_string()) {
            why = "expected a reference (object path or @id), got " + detail::jsonKind(reference);
            return false;
        }
        const std::string& text = reference.get_ref<const std::string&>();
        const std::vector<const TypeInfo*>* types = nullptr;
        std::vector<const TypeInfo*> templateTypes;
        if (startsWith(text, "template:")) {
            std::string name = text.substr(9);
            // The first reference to a template reads and expands it here, so faults found in its
            // file land in this scene's error list. Only the components on the template's root
            // count for the type test.
            const Json* root = templateRoot(name);
            if (!root) {
                why = "no template named \"" + name + "\"";
                return false;
            }
            if (root->contains("components"))
                for (const Json& c : (*root)["components"])
                    if (c.contains("type") && c["type"].is_string())
                        if (const TypeInfo* t = TypeRegistry::find(c["type"].get<std::string>()))
                            templateTypes.push_back(t);
            types = &templateTypes;
        } else if (startsWith(text, "@")) {
            auto it = byId_.find(text.substr(1));
            if (it == byId_.end()) {
                why = "no object with the id \"" + text.substr(1) + "\"";
                return false;
            }
            types = &infos_[it->second].types;
        } else {
            static const std::string none;
            // Relative paths need the object being checked; without one the base is empty.
            const std::size_t* found = findPath(byPath_, text, current_ ? current_->base : none);
            if (!found) {
                why = "no object at \"" + text + "\"";
                return false;
            }
            types = &infos_[*found].types;
        }
        if (componentType) {
            for (const TypeInfo* t : *types)
                if (t->isA(*componentType)) return true;
            why = "\"" + text + "\" has no " + componentType->name() + " component";
            return false;
        }
        return true;
    }

    // Gives lines such as "scenes/Menu.json: Canvas/Title: unknown key "colour"".
    void fail(const std::string& path, const std::string& message) {
        errors.push_back(file_ + ": " + path + ": " + message);
    }

private:
    static std::string rootOf(const std::string& path) { return path.substr(0, path.find('/')); }

    const Json* templateRoot(const std::string& name) {
        auto it = cache_.roots.find(name);
        if (it != cache_.roots.end()) return &it->second;
        // The stack starts empty because a reference begins a chain of its own and is not
        // contained in the object that holds it.
        std::vector<std::string> stack;
        Json root;
        if (!loadTemplate(name, root, stack)) return nullptr;
        // The pointer stays good while more templates are added, since a std::map does not move
        // its elements. A failed load is not remembered, so the next reference to that name tries
        // and reports again.
        return &cache_.roots.emplace(name, std::move(root)).first->second;
    }

    // Reads and expands a template's root object. Errors go to the list with the template's file.
    bool loadTemplate(const std::string& name, Json& out, std::vector<std::string>& stack) {
        // The name becomes part of a file path below, so an empty name, a slash or ".." is
        // refused.
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
            errors.push_back(file_ + ": template name \"" + name + "\" is not a plain name");
            return false;
        }
        // The stack holds the templates now being expanded. If A contains B and B contains A, the
        // second A arrives while the stack is [A, B], and the recursion ends here.
        if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
            errors.push_back(file_ + ": template \"" + name + "\" contains itself");
            return false;
        }
        if (auto it = cache_.roots.find(name); it != cache_.roots.end()) {
            // Handed out as a copy, because the caller merges its own settings into it.
            out = it->second;
            return true;
        }
        std::string error;
        auto json =
            assets_.loadJson("templates/" + name + ".json", error,
                             JsonLimits{SceneLoader::maximumFileBytes, SceneLoader::maximumJsonDepth});
        if (!json) {
            errors.push_back(file_ + ": template \"" + name + "\": " + error);
            return false;
        }
        if (!json->is_object() || !json->contains("object") || !(*json)["object"].is_object() ||
            !json->contains("format") || (*json)["format"] != SceneLoader::formatVersion) {
            errors.push_back("templates/" + name + ".json: expected { \"format\": 1, \"object\": { … } }");
            return false;
        }
        out = (*json)["object"];
        stack.push_back(name);
        // Wrapped in a list because expand works on lists and the template's root may itself be an
        // instance. Depth starts again at 1 here; index later measures the full depth of what was
        // placed in the scene.
        Json wrapper = Json::array({out});
        expand(wrapper, 1, stack, "");
        // Only the containing chain stays on the stack, so two siblings may use the same template.
        stack.pop_back();
        out = wrapper[0];
        out["$instance"] = true;
        return true;
    }

    void expandInstance(Json& instance, std::vector<std::string>& stack, const std::string& path) {
        if (!instance["template"].is_string()) {
            fail(path, "\"template\" must be a template name");
            // The object stays in the tree for the later passes. Without this, checkObject would
            // report "template" once more as an unknown key.
            instance.erase("template");
            return;
        }
        for (auto& [key, value] : instance.items())
            if (!instanceKeys.count(key)) fail(path, "unknown key \"" + key + "\" on a template instance");
        std::string name = instance["template"].get<std::string>();
        Json expanded;
        if (!loadTemplate(name, expanded, stack)) {
            instance.erase("template");
            return;
        }
        // Settings given on the instance replace those of the template's root; the ones it leaves
        // out keep the template's value.
        for (const char* key : {"name", "id", "tag", "layer", "active", "position", "rotation", "scale"})
            if (instance.contains(key)) expanded[key] = instance[key];
        for (const char* list : {"components", "children"}) {
            if (!instance.contains(list) || !instance[list].is_array()) continue;
            // Indexing creates the entry as null if the template has no such list, and the first
            // push_back turns null into an array. The instance's items follow the template's own.
            Json& into = expanded[list];
            if (!into.is_null() && !into.is_array()) {
                fail(path, std::string("the template's \"") + list + "\" is not a list to add to");
                continue;
            }
            for (const Json& c : instance[list])
                into.push_back(c);
        }
        // Applied after the merge, so an override can also reach components and children the
        // instance just added. An added child that is itself an instance is not expanded yet, so
        // objects inside it cannot be reached from here.
        if (instance.contains("overrides")) applyOverrides(instance["overrides"], expanded, path);
        expanded["$instance"] = true;
        instance = std::move(expanded);
    }

    // Applies the overrides in list order, so a later one wins over an earlier one for the same
    // field. A malformed entry is reported and skipped, and the rest still apply. Values are not
    // judged here; checkObject sees them in the merged tree.
    void applyOverrides(const Json& overrides, Json& root, const std::string& path) {
        if (!overrides.is_array()) {
            fail(path, "\"overrides\" must be a list");
            return;
        }
        for (const Json& o : overrides) {
            if (!o.is_object() || !o.contains("field") || !o["field"].is_string() || !o.contains("value")) {
                fail(path,
                     "an override needs \"field\" and \"value\" (and optional \"path\", \"component\")");
                continue;
            }
            if (!isTextIfPresent(o, "path") || !isTextIfPresent(o, "component")) {
                fail(path, "override: \"path\" and \"component\" must be strings");
                continue;
            }
            Json* target = &root;
            std::string sub = textOf(o, "path");
            std::string walked;
            // Takes one name per round: "Body/Arm" looks for "Body" under the root, then for "Arm"
            // under that, and leaves `walked` as "/Body/Arm". The first child of a name is taken,
            // an empty path means the root, and a missing name leaves target null and ends the
            // loop.
            while (!sub.empty() && target) {
                auto slash = sub.find('/');
                std::string part = sub.substr(0, slash);
                sub = slash == std::string::npos ? std::string() : sub.substr(slash + 1);
                walked += "/" + part;
                Json* next = nullptr;
                if (target->contains("children") && (*target)["children"].is_array())
                    for (Json& c : (*target)["children"])
                        if (c.is_object() && c.contains("name") && c["name"] == part) {
                            next = &c;
                            break;
                        }
                target = next;
            }
            std::string field = o["field"].get<std::string>();
            if (!target) {
                fail(path, "override: the template has no object at \"" + textOf(o, "path") + "\"");
                continue;
            }
            if (!o.contains("component")) {
                // Whole lists cannot be replaced by an override; components and children are
                // changed one field at a time or added to on the instance.
                if (!objectKeys.count(field) || field == "components" || field == "children") {
                    fail(path, "override: \"" + field + "\" is not an object setting");
                    continue;
                }
                (*target)[field] = o["value"];
                continue;
            }
            std::string type = textOf(o, "component");
            Json* component = nullptr;
            if (target->contains("components") && (*target)["components"].is_array())
                for (Json& c : (*target)["components"])
                    if (c.is_object() && c.contains("type") && c["type"] == type) {
                        component = &c;
                        break;
                    }
            if (!component) {
                fail(path + walked, "override: no " + type + " component to override");
                continue;
            }
            (*component)[field] = o["value"];
        }
    }

    // Checks a single object and leaves its children alone, since checkAll visits each indexed
    // object. Most faults are noted and the check goes on, so one run can list several.
    void checkObject(const ObjectInfo& info) {
        const Json& object = *info.json;
        for (auto& [key, value] : object.items())
            if (!objectKeys.count(key)) fail(info.path, "unknown key \"" + key + "\"");
        // Built once per object and extended in place per field: no allocation per field.
        location.assign(file_).append(": ").append(info.path);
        const std::size_t objectPlace = location.size();
        auto place = [&](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
            // Cutting back to the object's part drops the previous field's name:
            // "scenes/Menu.json: Canvas: position" becomes "scenes/Menu.json: Canvas: scale" with
            // no leftovers.
            location.resize(objectPlace);
            location.append(": ").append(a).append(b).append(c);
        };
        if (object.contains("tag") && !object["tag"].is_string()) fail(info.path, "\"tag\" must be a string");
        if (object.contains("active") && !object["active"].is_boolean())
            fail(info.path, "\"active\" must be true or false");
        if (object.contains("layer")) {
            const Json& l = object["layer"];
            // The order of the tests matters: get<int> may run only after fitsInteger. Otherwise
            // 4294967299 could be narrowed to 3 and pass as a valid layer.
            if (l.is_string() ? Layers::nameToLayer(l.get<std::string>()) < 0
                              : !(l.is_number_integer() && detail::fitsInteger<int>(l) && l.get<int>() >= 0 &&
                                  l.get<int>() < Layers::count))
                fail(info.path, "\"layer\" must be a layer name or an index 0..31, not " + l.dump());
        }
        if (object.contains("position")) {
            place("position");
            detail::checkNumbers(object["position"], 3, 3, "position", *this);
        }
        if (object.contains("scale")) {
            place("scale");
            detail::checkNumbers(object["scale"], 3, 3, "scale", *this);
        }
        if (object.contains("rotation")) {
            place("rotation");
            detail::checkNumbers(object["rotation"], 3, 4, "rotation", *this);
        }
        if (!object.contains("components")) return;
        if (!object["components"].is_array()) {
            fail(info.path, "\"components\" must be a list");
            return;
        }
        for (const Json& c : object["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                fail(info.path, "every component needs a \"type\" string");
                continue;
            }
            std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::find(typeName);
            if (!type || !type->isComponent()) {
                fail(info.path, "unknown component type \"" + typeName + "\"");
                continue;
            }
            // Builder calls create() on each listed type without testing the result, so types that
            // cannot be created must be turned away here.
            if (!type->canCreate()) {
                fail(info.path, "\"" + typeName + "\" cannot be added from scene data");
                continue;
            }
            for (auto& [key, value] : c.items()) {
                // "type" and "enabled" belong to the loader, and readFields skips them too, so a
                // reflected field with either name cannot be set from a scene file. "enabled" is
                // accepted on any component, but buildObjects applies it to behaviours alone.
                if (key == "type") continue;
                place(typeName, ".", key);
                if (key == "enabled") {
                    if (!value.is_boolean()) error("expected bool, got " + detail::jsonKind(value));
                    continue;
                }
                const FieldInfo* f = type->findField(key);
                if (!f) {
                    error("unknown field");
                    continue;
                }
                // Caught per field, so one check that throws costs one message and the remaining
                // fields are still looked at.
                try {
                    f->check(value, *this);
                } catch (const std::exception& e) {
                    error(std::string("could not be checked: ") + e.what());
                }
            }
        }
    }

    const Assets& assets_;
    std::string file_;
    TemplateCache cache_;
    // Grows during index, so byPath_ and byId_ store positions in it rather than pointers, which a
    // reallocation would invalidate.
    std::vector<ObjectInfo> infos_;
    PathMap<std::size_t> byPath_;
    std::unordered_map<std::string, std::size_t> byId_;
    // Null outside checkAll. It points into infos_, which no longer grows by then.
    const ObjectInfo* current_ = nullptr;
    bool tooMany_ = false;
};

// Resolves references while a built scene's fields are read.
class Builder final : public ReadContext {
public:
    // Call buildObjects first and readFields after it, once every object exists. The JSON passed
    // to buildObjects has to outlive readFields, because the pending entries point into it.
    explicit Builder(Scene& scene) : scene_(scene) {}

    GameObject* resolveObject(const Json& reference) override {
        if (!reference.is_string()) return nullptr;
        const std::string& text = reference.get_ref<const std::string&>();
        // May build the template on the spot through a Builder of its own. The result is the
        // shared template object, not a copy; instantiate makes copies.
        if (startsWith(text, "template:")) return SceneLoader::templateObject(text.substr(9));
        if (startsWith(text, "@")) {
            auto it = byId_.find(text.substr(1));
            return it == byId_.end() ? nullptr : it->second;
        }
        // Null for a path that is not found. `base_` was set by readFields for the component being
        // read.
        GameObject* const* found = findPath(byPath_, text, *base_);
        return found ? *found : nullptr;
    }

    // Relies on validated data: names, types and value kinds are used without tests. Objects are
    // made parents first and in file order, which also sets the order of siblings.
    void buildObjects(const Json& objects, GameObject* parent, const std::string& parentPath,
                      const std::string& base) {
        for (const Json& j : objects) {
            // One pass over the object's keys; the file has been validated already.
            const Json *id = nullptr, *tag = nullptr, *layer = nullptr, *active = nullptr,
                       *position = nullptr, *rotation = nullptr, *scale = nullptr, *components = nullptr,
                       *children = nullptr;
            bool instance = false;
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& key = it.key();
                if (key == "id")
                    id = &*it;
                else if (key == "tag")
                    tag = &*it;
                else if (key == "layer")
                    layer = &*it;
                else if (key == "active")
                    active = &*it;
                else if (key == "position")
                    position = &*it;
                else if (key == "rotation")
                    rotation = &*it;
                else if (key == "scale")
                    scale = &*it;
                else if (key == "components")
                    components = &*it;
                else if (key == "children")
                    children = &*it;
                else if (key == "$instance")
                    instance = true;
            }
            const std::string& name = j["name"].get_ref<const std::string&>();
            std::string path = parentPath.empty() ? name : parentPath + "/" + name;
            // Each branch is an lvalue, so this binds to a string in bases_ or to the parent's
            // base and copies nothing. The empty base passed at the top level is never bound, so
            // no pointer to that temporary reaches pending_.
            const std::string& myBase = instance       ? bases_.emplace_back(path)
                                        : base.empty() ? bases_.emplace_back(path.substr(0, path.find('/')))
                                                       : base;
            // In a scene that is not loaded yet, createObject activates nothing, so the settings
            // below are made on an object that is still asleep.
            GameObject& g = scene_.createObject(name, parent);
            if (id) byId_[id->get<std::string>()] = &g;
            if (tag) g.setTag(tag->get<std::string>());
            if (layer)
                g.setLayer(layer->is_string() ? Layers::nameToLayer(layer->get<std::string>())
                                              : layer->get<int>());
            if (active) g.setActive(active->get<bool>());
            Transform& t = g.transform();
            ReadContext& self = *this;
            if (position) {
                Vector3 p;
                Codec<Vector3>::read(*position, p, self);
                t.setLocalPosition(p);
            }
            if (rotation) {
                Quaternion q;
                Codec<Quaternion>::read(*rotation, q, self);
                t.setLocalRotation(q);
            }
            if (scale) {
                Vector3 v;
                Codec<Vector3>::read(*scale, v, self);
                t.setLocalScale(v);
            }
            if (components)
                for (const Json& c : *components) {
                    const TypeInfo* type = TypeRegistry::find(c["type"].get_ref<const std::string&>());
                    if (!type) continue;
                    Component* component = &g.addComponentFromClone(type->create(), *type);
                    if (auto* b = dynamic_cast<Behaviour*>(component); b && c.contains("enabled"))
                        b->setEnabled(c["enabled"].get<bool>());
                    // Fields wait until the whole tree exists, since a reference may name an
                    // object that has not been created yet.
                    pending_.push_back({component, &c, &myBase});
                }
            if (children) buildObjects(*children, &g, path, myBase);
            // Done last because the recursion above still reads `path`, which is moved from here.
            // try_emplace keeps the first object of a path, matching the index that references
            // were checked against.
            byPath_.try_emplace(std::move(path), &g);
        }
    }

    void readFields() {
        for (const Pending& p : pending_) {
            // "./" means something different for each component, depending on the template it came
            // from.
            base_ = p.base;
            const TypeInfo& type = p.component->type();
            void* self = type.self(p.component);
            for (auto& [key, value] : p.json->items()) {
                if (key == "type" || key == "enabled") continue;
                const FieldInfo* f = type.findField(key);
                if (!f) continue;
                // A field that throws is logged and the others are still read, so one bad value
                // does not stop the build.
                try {
                    f->read(self, value, *this);
                } catch (const std::exception& e) {
                    Log::logError(type.name() + "." + key + " on '" + p.component->gameObject().path() +
                                  "' could not be read: " + e.what());
                }
            }
        }
    }

private:
    // A component whose fields are still to be read. It owns nothing: the scene holds the
    // component, the caller holds the JSON, and bases_ holds the string.
    struct Pending {
        Component* component;
        const Json* json;
        const std::string* base;
    };
    Scene& scene_;
    PathMap<GameObject*> byPath_;
    std::unordered_map<std::string, GameObject*> byId_;
    std::vector<Pending> pending_;
    // Paths of template roots, kept while fields are read (a deque never moves its strings).
    std::deque<std::string> bases_;
    // Points to an empty string at first, so resolveObject can dereference it even before
    // readFields has run. Taking the address of a member declared further down is allowed, as it
    // is not read during construction.
    const std::string* base_ = &noBase_;
    std::string noBase_;
};

// One error per line, at most 50: with 53 errors the text has 50 of them and ends in "… and 3
// more".
std::string joinErrors(const std::vector<std::string>& errors) {
    std::string out;
    const std::size_t shown = std::min<std::size_t>(errors.size(), 50);
    for (std::size_t i = 0; i < shown; ++i)
        out += (i ? "\n" : "") + errors[i];
    if (errors.size() > shown) out += "\n… and " + std::to_string(errors.size() - shown) + " more";
    return out;
}

} // namespace

std::string SceneLoader::fileOf(const std::string& name) {
    return "scenes/" + name + ".json";
}

std::optional<std::string> SceneLoader::readText(const Assets& assets, const std::string& name,
                                                 std::string& error) {
    const std::string relative = fileOf(name);
    // Tested apart from the read so that a name assets.path does not accept gets its own message
    // rather than a read error.
    if (!assets.path(relative)) {
        error = relative + ": not a scene name";
        return std::nullopt;
    }
    return assets.readText(relative, error, maximumFileBytes);
}

std::unique_ptr<SceneData> SceneLoader::read(const Assets& assets, const std::string& name,
                                             std::string& error) {
    auto text = readText(assets, name, error);
    if (!text) return nullptr;
    auto data = parse(*text, fileOf(name), error);
    // parse was given the file path and used it for both fields. The scene's plain name goes in
    // here, while `file` keeps "scenes/….json" for messages.
    if (data) data->name = name;
    return data;
}

// Covers size and syntax only; the result must pass through validate before build may use it.
std::unique_ptr<SceneData> SceneLoader::parse(const std::string& text, const std::string& name,
                                              std::string& error) {
    auto data = std::make_unique<SceneData>();
    data->name = name;
    data->file = name;
    // Checked here as well as in readText, because text passed straight to parse has not been
    // through that limit.
    if (text.size() > maximumFileBytes) {
        error = name + ": the scene is larger than " + std::to_string(maximumFileBytes) + " bytes";
        return nullptr;
    }
    auto root = JsonFile::parse(text, name, error, JsonLimits{maximumFileBytes, maximumJsonDepth});
    if (!root) return nullptr;
    data->root = std::move(*root);
    return data;
}

// Takes the data over and rewrites its tree in place: afterwards templates are expanded and the
// environment block has become an object. On any error the data is dropped, null is returned and
// `error` holds the joined messages.
std::unique_ptr<SceneData> SceneLoader::validate(std::unique_ptr<SceneData> data, const Assets& assets,
                                                 std::string& error) {
    Validator v(assets, data->file);
    Json& root = data->root;
    if (!root.is_object()) {
        error = data->file + ": a scene file is a JSON object with \"format\" and \"objects\"";
        return nullptr;
    }
    if (!root.contains("format") || root["format"] != formatVersion) {
        error = data->file + ": \"format\" must be " + std::to_string(formatVersion);
        return nullptr;
    }
    for (auto& [key, value] : root.items())
        if (key != "format" && key != "objects" && key != "name" && key != "environment")
            v.fail("(scene)", "unknown key \"" + key + "\"");
    // A scene without "objects" is valid and empty. Creating the list here also lets the code
    // below index it freely.
    if (!root.contains("objects")) root["objects"] = Json::array();
    // The environment block (sky, ambient, fog, shadows) is the component of an object of its own,
    // checked and read like any other.
    if (root.contains("environment")) {
        if (!root["environment"].is_object()) {
            v.fail("(scene)", "\"environment\" must be an object of SceneEnvironment fields");
        } else if (root["objects"].is_array()) {
            Json settings = root["environment"];
            settings["type"] = "SceneEnvironment";
            // Placed first, so the path "Environment" means this object even if the scene has a
            // root of that name. The block becomes { "name": "Environment", "components": [ {
            // "type": "SceneEnvironment", … } ] }.
            root["objects"].insert(root["objects"].begin(),
                                   Json{{"name", "Environment"}, {"components", Json::array({settings})}});
        }
        root.erase("environment");
    }
    std::vector<std::string> stack;
    // Every field is checked before it is read; a JSON error from a read missed there still refuses
    // the scene rather than ending the program.
    std::string thrown;
    if (!JsonFile::read(data->file, thrown, [&] {
            // The tree must be final before index runs, since the entries index makes point into
            // it.
            v.expand(root["objects"], 1, stack, "");
            v.index(root["objects"], "", "", 1);
            v.checkAll();
        }))
        v.errors.push_back(thrown);
    if (!v.errors.empty()) {
        error = joinErrors(v.errors);
        return nullptr;
    }
    return data;
}

// Expects data that validate has returned; names and types are read without further tests. Fields
// that fail to read are logged and do not stop the build.
void SceneLoader::build(const SceneData& data, Scene& scene) {
    Builder builder(scene);
    builder.buildObjects(data.root["objects"], nullptr, "", "");
    builder.readFields();
}

void SceneLoader::replaceActive(Engine& engine, const SceneData& data, int buildIndex) {
    // The new scene is complete, fields included, before the engine gets it, so the old one stays
    // active for the whole build.
    auto scene = std::make_unique<Scene>(data.name, buildIndex);
    build(data, *scene);
    engine.replaceActiveScene(std::move(scene));
}

GameObject* SceneLoader::templateObject(const std::string& name) {
    Engine& engine = Engine::current();
    auto& templates = engine.templates();
    // An entry whose object is gone does not count, and the template is then built again.
    if (auto it = templates.find(name); it != templates.end() && it->second) return it->second.get();
    // A template is read as a one-object scene so it gets the same checks.
    std::string error;
    auto data = std::make_unique<SceneData>();
    data->name = "template " + name;
    data->file = "templates/" + name + ".json";
    // The instance needs a name before expansion replaces it with the template's own.
    data->root = {{"format", formatVersion},
                  {"objects", Json::array({Json{{"template", name}, {"name", name}}})}};
    data = validate(std::move(data), engine.assets(), error);
    if (!data) {
        Log::logError("template '" + name + "' could not be read: " + error);
        return nullptr;
    }
    // Keep the template's own root name.
    Scene& store = engine.templateScene();
    // The store collects all templates, so the new root is recognised by the count going up. Roots
    // are appended, which makes it the last one.
    std::size_t before = store.rootObjects().size();
    Builder builder(store);
    // Has to live until readFields is done, because the builder keeps pointers into it.
    Json objects = data->root["objects"];
    builder.buildObjects(objects, nullptr, "", "");
    builder.readFields();
    if (store.rootObjects().size() <= before) return nullptr;
    GameObject* root = store.rootObjects().back();
    templates[name] = Ref<GameObject>(root);
    return root;
}

namespace {

// Writes references for a copy within the running program: slot 12, generation 3 becomes
// "$h:12:3". The numbers name a live object, so the text means nothing once the program ends. A
// component is written as its game object.
class CloneWriter final : public WriteContext {
public:
    Json reference(const Object* target) override {
        if (!target) return nullptr;
        GameObject* g = detail::asGameObject(const_cast<Object*>(target));
        if (!g) return nullptr;
        auto h = g->handle();
        return "$h:" + std::to_string(h.slot) + ":" + std::to_string(h.generation);
    }
};

class CloneReader final : public ReadContext {
public:
    // Maps each object of the source tree to its copy. copyTree fills it completely before any
    // field is read.
    std::unordered_map<const GameObject*, GameObject*> copies;
    GameObject* resolveObject(const Json& reference) override {
        if (!reference.is_string()) return nullptr;
        std::string text = reference.get<std::string>();
        if (!startsWith(text, "$h:")) return nullptr;
        // The search starts at 3 to pass over the colon of the prefix. In "$h:12:3" it finds
        // position 5, giving slot "12" and generation "3".
        auto colon = text.find(':', 3);
        ObjectRegistry::Handle h{static_cast<std::uint32_t>(std::stoul(text.substr(3, colon - 3))),
                                 static_cast<std::uint32_t>(std::stoul(text.substr(colon + 1)))};
        auto* g = dynamic_cast<GameObject*>(ObjectRegistry::resolve(h));
        if (!g) return nullptr;
        auto it = copies.find(g);
        // A reference inside the copied tree moves to the matching copy; one that points outside
        // it goes on meaning the same object.
        return it == copies.end() ? g : it->second;
    }
};

void copyTree(const GameObject& original, Scene& scene, GameObject* parent, CloneReader& reader,
              std::vector<std::pair<const Component*, Component*>>& components, GameObject** rootOut) {
    GameObject& copy = scene.createObject(original.name(), parent);
    // Only the outermost call passes rootOut, so the children take the branch that keeps their own
    // active setting.
    if (rootOut && !*rootOut) {
        *rootOut = &copy;
        // Built inactive and switched on at the end, so awake sees every field.
        copy.setActive(false);
    } else {
        copy.setActive(original.activeSelf());
    }
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    copy.transform().setLocalPosition(original.transform().localPosition());
    copy.transform().setLocalRotation(original.transform().localRotation());
    copy.transform().setLocalScale(original.transform().localScale());
    reader.copies[&original] = &copy;
    const auto& list = original.components();
    // Starts at 1, so the component at index 0 is not copied here; position, rotation and scale
    // were set one by one above.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const Component* c = list[i].get();
        auto created = c->type().create();
        // A type that gives no instance is left off the copy with a warning, and no pair is
        // recorded for it, so clone does not look for its fields.
        if (!created) {
            Log::logWarning("instantiate: " + c->type().name() + " on '" + original.name() +
                            "' cannot be copied");
            continue;
        }
        Component& added = copy.addComponentFromClone(std::move(created), c->type());
        // The cast needs no test of its own, because `added` was created from the same type as
        // `c`.
        if (auto* b = dynamic_cast<const Behaviour*>(c))
            static_cast<Behaviour&>(added).setEnabled(b->enabled());
        components.emplace_back(c, &added);
    }
    for (Transform* child : original.transform().children())
        copyTree(child->gameObject(), scene, &copy, reader, components, nullptr);
}

} // namespace

// Copies the tree first and the fields second, so references among the copied objects can be moved
// to the copies. The returned root is inactive whatever the source was; the caller has to switch
// it on after its own changes.
GameObject& SceneLoader::clone(const GameObject& original, Scene& scene, Transform* parent) {
    CloneReader reader;
    CloneWriter writer;
    std::vector<std::pair<const Component*, Component*>> components;
    GameObject* root = nullptr;
    copyTree(original, scene, parent ? &parent->gameObject() : nullptr, reader, components, &root);
    for (auto& [from, to] : components) {
        const TypeInfo& type = from->type();
        const void* source = type.self(const_cast<Component*>(from));
        void* target = type.self(to);
        for (const FieldInfo& f : type.fields()) {
            try {
                // The value goes through JSON, so the copy gets a value of its own, while
                // references travel as handles that the reader turns back into objects.
                f.read(target, f.write(source, writer), reader);
            } catch (const std::exception& e) {
                Log::logError("instantiate: " + type.name() + "." + f.name +
                              " could not be copied: " + e.what());
            }
        }
    }
    // Never null: copyTree sets it with the first object it creates.
    return *root;
}

GameObject& instantiate(const GameObject& original) {
    Engine& engine = Engine::current();
    // Local values are copied and the copy has no parent. A source at local (1, 0, 0) under a
    // parent at (10, 0, 0) gives a copy at (1, 0, 0), not (11, 0, 0).
    GameObject& copy = SceneLoader::clone(original, engine.activeScene(), nullptr);
    copy.setName(original.name() + "(Clone)");
    // Last, so that components waking now see the final name. An inactive source gives a copy that
    // stays inactive.
    copy.setActive(original.activeSelf());
    return copy;
}

GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Engine& engine = Engine::current();
    // The parent decides the scene, since createObject requires both to be in the same one.
    Scene& scene = parent ? parent->gameObject().scene() : engine.activeScene();
    GameObject& copy = SceneLoader::clone(original, scene, parent);
    copy.setName(original.name() + "(Clone)");
    // Set after the copy hangs under its parent and before it is switched on, so it does not wake
    // at the source's local position.
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    copy.setActive(original.activeSelf());
    return copy;
}

} // namespace engine
