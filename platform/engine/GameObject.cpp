/*
 * Builds objects around their Transform, keeps their active state in step with the parent chain,
 * delivers messages by method name and searches the loaded scenes. An object records its own flag
 * and owns its components, while the running Engine carries out activation, deactivation and
 * destruction. Message sends resolve the name once and then work from lists of Refs, each tested
 * before use, because a receiver may change the hierarchy or the components while the send is
 * under way.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine {

// The transform is wired by hand and not through attach, so neither onAttached nor componentAdded
// is called for it here. Being pushed first, it is components_[0].
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->type_ = &typeOf<Transform>();
    components_.push_back(std::move(transform));
}

// Without the explicit loop the order would be left to the vector, whose destructor promises none.
GameObject::~GameObject() {
    // Components go in reverse order of adding; the transform last.
    while (!components_.empty())
        components_.pop_back();
}

GameObject& GameObject::create(std::string name) {
    return Engine::current().activeScene().createObject(std::move(name));
}

// Climbs from this object and prepends each ancestor: "Resume" becomes "PausePanel/Resume", then
// "Canvas/PausePanel/Resume".
std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_->parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

// Changes only the object's own flag; the engine is called just when the effective state has to
// follow. Switching on an object under an inactive parent therefore records the flag and stops
// there.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!Engine::exists()) return;
    Engine& engine = Engine::current();
    if (active) {
        const Transform* parent = transform_->parent();
        // A root has no parent to ask, so its scene being loaded counts as the active parent.
        bool parentActive = parent ? parent->gameObject().activeInHierarchy() : scene_->isLoaded();
        if (parentActive) engine.activate(*this);
    } else if (activeInHierarchy_) {
        engine.deactivate(*this);
    }
}

// Compares the state the object should have with the one it has and calls the engine only on a
// difference, so a move between two active parents causes neither an activation nor a
// deactivation.
void GameObject::parentChanged() {
    if (!Engine::exists()) return;
    const Transform* parent = transform_->parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy() : scene_->isLoaded();
    bool shouldBeActive = activeSelf_ && parentActive;
    if (shouldBeActive && !activeInHierarchy_)
        Engine::current().activate(*this);
    else if (!shouldBeActive && activeInHierarchy_)
        Engine::current().deactivate(*this);
}

// The reference is taken before the move, which leaves the pointer null. Owner and type are set
// before onAttached runs, so that hook can already use both.
Component& GameObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& ref = *component;
    ref.gameObject_ = this;
    ref.type_ = &type;
    components_.push_back(std::move(component));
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

// Only behaviours receive messages. One without the method is passed over silently; one whose
// method takes another kind of argument is logged, and the remaining receivers still get their
// call.
void deliver(GameObject& object, Name method, const Value& argument) {
    // A snapshot: a receiver may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object.components())
        if (dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c) continue;
        const MethodInfo* m = c->type().findMethod(method);
        if (!m) continue;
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

// Goes depth first, the object before its children. The children are listed only after the
// object's own receivers have run, so a child added by one of them is reached too.
void broadcast(GameObject& object, Name method, const Value& argument) {
    Ref<GameObject> self(&object);
    deliver(object, method, argument);
    // A receiver may have destroyed the object, and its transform must not be touched then.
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
    // An empty result ends the send quietly, with nothing logged.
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
    // re-parents something doesn't change who is called.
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
// Results follow the order of the loaded scenes and, within each, of allObjects. The pointers are
// not owning, and firstOnly ends the walk at the first match.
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
    // A slash makes the name a path for the scene to resolve. An inactive match doesn't end the
    // search; the next loaded scene is tried.
    if (name.find('/') != std::string_view::npos) {
        for (Scene* scene : Engine::current().loadedScenes())
            if (GameObject* g = scene->find(name); g && g->activeInHierarchy()) return g;
        return nullptr;
    }
    auto found = findAll([&](GameObject& g) { return g.name() == name; }, true);
    return found.empty() ? nullptr : found.front();
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    auto found = findAll([&](GameObject& g) { return g.tag() == tag; }, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    return findAll([&](GameObject& g) { return g.tag() == tag; }, false);
}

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
