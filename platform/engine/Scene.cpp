/*
 * Keeps the objects of a scene in one owning list, objects_, while roots_ and the transforms'
 * child lists hold plain pointers that give the hierarchy and its order. createObject adds to the
 * owning list first, then links the object, and activates it last. release gives up ownership
 * only; it leaves roots_ and the parent links alone.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Children first, so no transform outlives its parent's list.
    roots_.clear();
    while (!objects_.empty())
        objects_.pop_back();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *object;
    adopt(std::move(object));
    if (parent) {
        ref.transform().parent_ = &parent->transform();
        parent->transform().children_.push_back(&ref.transform());
    } else {
        addRoot(ref);
    }
    bool parentActive = !parent || parent->activeInHierarchy();
    // Comes last, so awake code run by the activation sees the object already linked in its scene
    // and under its parent.
    if (loaded_ && parentActive && Engine::exists()) Engine::current().activate(ref);
    return ref;
}

GameObject* Scene::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // If the rest is not found here, the search goes on with further roots of the same name.
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    std::vector<Transform*> stack;
    // Pushed in reverse because the stack pops the last entry first: roots A and B, with A1 under
    // A, come out as A, A1, B.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        stack.push_back(&(*it)->transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        out.push_back(&t->gameObject());
        const auto& children = t->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    return out;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    objects_.erase(it);
    return out;
}

// The default index is the largest size_t, so it appends.
void Scene::addRoot(GameObject& object, std::size_t index) {
    if (index >= roots_.size())
        roots_.push_back(&object);
    else
        roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), &object);
}

void Scene::removeRoot(GameObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
}

} // namespace engine
