/*
 * Keeps a scene object's components, active state and tag, and finds objects or calls their
 * methods by name. Activation and attaching update the object first and then hand the rest to the
 * engine, a step they skip when no engine exists. Tag changes keep one process-wide table in step,
 * and the tag look-ups read that table instead of scanning scenes. The message calls share one
 * delivery routine, which works on snapshots because receivers may change components or the
 * hierarchy while it runs.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace engine {

// The transform is wired up by hand rather than through attach, so neither onAttached nor the
// engine's componentAdded runs for it. Being pushed here makes it the first component, and
// transform_ stays valid when the vector grows because the vector holds pointers.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->type_ = &typeOf<Transform>();
    components_.push_back(std::move(transform));
}

namespace {

// Must equal the initial value of tag_ in the header. setTag takes any other tag to mean that the
// object is already in the table, and uses the look-up result without checking it.
constexpr const char* untagged = "Untagged";

// Every tagged object by its tag, so that a tag look-up costs what it finds rather than the
// scene's size. Main thread only, as all object work is.
std::unordered_map<std::string, std::vector<GameObject*>>& taggedObjects() {
    // Never destroyed: objects of static scenes may go after it would.
    static auto* table = new std::unordered_map<std::string, std::vector<GameObject*>>();
    return *table;
}

} // namespace

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    auto& table = taggedObjects();
    if (tag_ != untagged) {
        auto it = table.find(tag_);
        auto& list = it->second;
        // Removal in constant time: the last entry takes the vacated slot and has its own tagSlot_
        // updated. With [a, b, c], removing a leaves [c, b] and c's slot becomes 0. If this object
        // is the last entry, it is assigned to itself and then popped. The list's order is
        // therefore arbitrary, and look-ups have to sort.
        list[tagSlot_] = list.back();
        list[tagSlot_]->tagSlot_ = tagSlot_;
        list.pop_back();
        if (list.empty()) table.erase(it);
    }
    tag_ = std::move(tag);
    if (tag_ != untagged) {
        auto& list = table[tag_];
        tagSlot_ = list.size();
        list.push_back(this);
    }
}

GameObject::~GameObject() {
    // Components go in reverse order of adding; the transform last.
    while (!components_.empty())
        components_.pop_back();
    // The table holds raw pointers, so the object has to leave it before its memory goes. Coming
    // after the components, this also covers a tag set while they were being destroyed.
    setTag(untagged);
}

GameObject& GameObject::create(std::string name) {
    return Engine::current().activeScene().createObject(std::move(name));
}

std::string GameObject::path() const {
    std::string p = name_;
    // Prepends one ancestor at a time: "Resume" becomes "PausePanel/Resume", then
    // "Canvas/PausePanel/Resume".
    for (const Transform* t = transform_->parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

// Records the object's own flag, then involves the engine only if the effective state has to
// change. Switching on an object below an inactive parent changes activeSelf_ alone. A root has no
// parent to ask, so whether its scene is loaded decides instead.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!Engine::exists()) return;
    Engine& engine = Engine::current();
    if (active) {
        const Transform* parent = transform_->parent();
        bool parentActive = parent ? parent->gameObject().activeInHierarchy() : scene_->isLoaded();
        if (parentActive) engine.activate(*this);
    } else if (activeInHierarchy_) {
        engine.deactivate(*this);
    }
}

void GameObject::parentChanged() {
    if (!Engine::exists()) return;
    const Transform* parent = transform_->parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy() : scene_->isLoaded();
    // An object is effectively active only if its own flag and its new surroundings both allow it.
    // Moving an active object below an inactive parent deactivates it; moving it between two
    // active parents calls nothing, so its callbacks do not run again.
    bool shouldBeActive = activeSelf_ && parentActive;
    if (shouldBeActive && !activeInHierarchy_)
        Engine::current().activate(*this);
    else if (!shouldBeActive && activeInHierarchy_)
        Engine::current().deactivate(*this);
}

Component& GameObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    // The reference is taken before the pointer is moved into the list, and stays valid because
    // the component itself does not move.
    Component& ref = *component;
    ref.gameObject_ = this;
    ref.type_ = &type;
    components_.push_back(std::move(component));
    // Owner, type and list entry are all set by now, so the hook can use them. The engine hears of
    // the component only after the hook has returned.
    ref.onAttached();
    if (Engine::exists()) Engine::current().componentAdded(ref);
    return ref;
}

Component* GameObject::addComponentByName(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::find(typeName);
    if (!type || !type->canCreate()) {
        Log::logError("addComponent: no component type named \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return &attach(type->create(), *type);
}

namespace {

void deliver(GameObject& object, Name method, const Value& argument) {
    // A snapshot: a receiver may add or remove components.
    std::vector<Ref<Component>> receivers;
    // Only behaviours receive messages; the transform and other plain components are passed over.
    for (const auto& c : object.components())
        if (dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        // An earlier receiver may have destroyed this one since the snapshot was taken.
        if (!c) continue;
        const MethodInfo* m = c->type().findMethod(method);
        if (!m) continue;
        // A mismatched argument is logged and skips this receiver only; the remaining ones still
        // get the message. A behaviour without the method is passed over silently.
        if (!m->accepts(argument.kind())) {
            Log::logError("sendMessage: " + c->type().name() + "." + method.str() + " takes " +
                          (m->argument == Value::Kind::None ? std::string("no argument")
                                                            : std::string(Value::kindName(m->argument))) +
                          ", not " + Value::kindName(argument.kind()));
            continue;
        }
        Engine::callMethod(*c, *m, argument);
    }
}

// Parent first, then each child's subtree in turn. The object is checked again after its own
// delivery, since a receiver may have destroyed it. Children are collected after that delivery, so
// those added by the object's own receivers are included, while those added to it during the loop
// are not.
void broadcast(GameObject& object, Name method, const Value& argument) {
    Ref<GameObject> self(&object);
    deliver(object, method, argument);
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* t : object.transform().children())
        children.emplace_back(&t->gameObject());
    for (auto& child : children)
        if (child) broadcast(*child, method, argument);
}

} // namespace

void GameObject::sendMessage(std::string_view method) {
    sendMessage(method, Value());
}
void GameObject::sendMessage(std::string_view method, const Value& argument) {
    Name name = Name::lookup(method);
    if (!name.empty()) deliver(*this, name, argument);
}

void GameObject::sendMessageUpwards(std::string_view method) {
    sendMessageUpwards(method, Value());
}
void GameObject::sendMessageUpwards(std::string_view method, const Value& argument) {
    Name name = Name::lookup(method);
    if (name.empty()) return;
    // The chain, starting with this object, is fixed before the first delivery, so a receiver that
    // re-parents something does not change who is called.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = transform_; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    for (auto& g : chain)
        if (g) deliver(*g, name, argument);
}

void GameObject::broadcastMessage(std::string_view method) {
    broadcastMessage(method, Value());
}
void GameObject::broadcastMessage(std::string_view method, const Value& argument) {
    Name name = Name::lookup(method);
    if (!name.empty()) broadcast(*this, name, argument);
}

namespace {
template <class Pred> std::vector<GameObject*> findAll(Pred pred, bool firstOnly) {
    std::vector<GameObject*> out;
    for (Scene* scene : Engine::current().loadedScenes())
        for (GameObject* g : scene->allObjects())
            if (g->activeInHierarchy() && pred(*g)) {
                out.push_back(g);
                if (firstOnly) return out;
            }
    return out;
}
} // namespace

GameObject* GameObject::find(std::string_view name) {
    // A slash makes the text a path, which each loaded scene resolves itself. If a scene's match
    // is inactive, the search moves on to the next scene.
    if (name.find('/') != std::string_view::npos) {
        for (Scene* scene : Engine::current().loadedScenes())
            if (GameObject* g = scene->find(name); g && g->activeInHierarchy()) return g;
        return nullptr;
    }
    auto found = findAll([&](GameObject& g) { return g.name() == name; }, true);
    return found.empty() ? nullptr : found.front();
}

namespace {

// Where an object stands in the order a walk of the loaded scenes meets it: its scene's place
// among them, then its place among the roots and among its siblings down to it.
std::vector<std::size_t> walkOrderOf(const GameObject& g, const std::vector<Scene*>& scenes) {
    // Built from the object up to its root, then the scene, and finally reversed. The second child
    // of the third root in the first scene collects 1, 2, 0 and ends as {0, 2, 1}. Vectors compare
    // element by element and a prefix sorts first, so a parent {0, 2} comes before its child.
    std::vector<std::size_t> key;
    for (const Transform* t = &g.transform(); t; t = t->parent())
        key.push_back(t->siblingIndex());
    key.push_back(
        static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), &g.scene()) - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

// The active tagged objects of the loaded scenes, in the order a walk of those scenes meets them.
std::vector<GameObject*> activeWithTag(std::string_view tag,
                                       const std::unordered_map<std::string, std::vector<GameObject*>>& table,
                                       bool firstOnly) {
    std::vector<GameObject*> out;
    auto it = table.find(std::string(tag));
    if (it == table.end()) return out;
    const std::vector<Scene*> scenes = Engine::current().loadedScenes();
    std::vector<std::pair<std::vector<std::size_t>, GameObject*>> found;
    // The table covers tagged objects wherever they are, so inactive ones and those outside the
    // loaded scenes are filtered out here.
    for (GameObject* g : it->second)
        if (g->activeInHierarchy() && std::find(scenes.begin(), scenes.end(), &g->scene()) != scenes.end())
            found.emplace_back(walkOrderOf(*g, scenes), g);
    // One result needs only the smallest key, which a single pass finds without sorting.
    if (firstOnly && !found.empty()) {
        out.push_back(std::min_element(found.begin(), found.end())->second);
        return out;
    }
    std::sort(found.begin(), found.end());
    for (auto& f : found)
        out.push_back(f.second);
    return out;
}

} // namespace

GameObject* GameObject::findWithTag(std::string_view tag) {
    // Untagged objects are not in the table, so this one tag costs a scan of the loaded scenes.
    if (tag == untagged) {
        auto found = findAll([&](GameObject& g) { return g.tag() == tag; }, true);
        return found.empty() ? nullptr : found.front();
    }
    auto found = activeWithTag(tag, taggedObjects(), true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    if (tag == untagged) return findAll([&](GameObject& g) { return g.tag() == tag; }, false);
    return activeWithTag(tag, taggedObjects(), false);
}

// Null is ignored, but a real object needs a current engine, which does the work.
void destroy(Object* object, float seconds) {
    if (object) Engine::current().destroy(*object, seconds);
}

void destroyImmediate(Object* object) {
    if (object) Engine::current().destroyNow(*object);
}

void dontDestroyOnLoad(GameObject& object) {
    Engine::current().moveToPersistent(object);
}

} // namespace engine
