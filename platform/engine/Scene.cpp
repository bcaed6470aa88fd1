/*
 * Keeps a scene's objects in two lists: objects_ owns them in arbitrary order, roots_ gives the
 * order of the top level. Each object stores its index in both, which makes removal cheap but
 * obliges every method that moves an entry to rewrite that index. Traversals start at roots_ and
 * follow the transforms, skipping the null gaps that removed roots leave.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Children first, later siblings before earlier ones, so no transform outlives its parent's list.
    const std::vector<GameObject*> order = allObjects();
    // With the list empty, a removeRoot call during the teardown returns early. Entries of
    // objects_ are reset, not erased, so each sceneSlot_ stays right until the loop ends.
    roots_.clear();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        objects_[(*it)->sceneSlot_].reset();
    objects_.clear();
}

const std::vector<GameObject*>& Scene::rootObjects() const {
    if (rootGaps_) compactRoots();
    return roots_;
}

void Scene::compactRoots() const {
    std::size_t kept = 0;
    for (GameObject* root : roots_)
        if (root) {
            // For [A, null, B] this moves B from slot 2 to slot 1.
            root->rootSlot_ = kept;
            roots_[kept++] = root;
        }
    roots_.resize(kept);
    rootGaps_ = 0;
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
    // Comes last, once the object is owned and linked to its parent.
    if (loaded_ && parentActive && Engine::exists()) Engine::current().activate(ref);
    return ref;
}

GameObject* Scene::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (!root || root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // If the rest of the path fails here, later roots of the same name are still tried.
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    std::vector<Transform*> stack;
    // Pushed in reverse so the stack pops them in order: root A with children B and C, then root
    // D, gives A, B, C, D.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        if (*it) stack.push_back(&(*it)->transform());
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
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    const std::size_t slot = object.sceneSlot_;
    if (object.scene_ != this || slot >= objects_.size() || objects_[slot].get() != &object) return nullptr;
    std::unique_ptr<GameObject> out = std::move(objects_[slot]);
    // The last object fills the hole; the test avoids moving an entry onto itself. roots_ is not
    // touched here.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    return out;
}

void Scene::addRoot(GameObject& object, std::size_t index) {
    // `index` counts roots without gaps, and the renumbering loop below dereferences every entry.
    if (index < roots_.size() && rootGaps_) compactRoots();
    if (index >= roots_.size()) {
        object.rootSlot_ = roots_.size();
        roots_.push_back(&object);
        return;
    }
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), &object);
    for (std::size_t i = index; i < roots_.size(); ++i)
        roots_[i]->rootSlot_ = i;
}

void Scene::removeRoot(GameObject& object) {
    const std::size_t slot = object.rootSlot_;
    object.rootSlot_ = static_cast<std::size_t>(-1);
    if (slot >= roots_.size() || roots_[slot] != &object) return;
    roots_[slot] = nullptr;
    ++rootGaps_;
    // Amortised O(1): the gaps are closed once they are half the list.
    if (rootGaps_ > 16 && rootGaps_ * 2 > roots_.size()) compactRoots();
}

} // namespace engine
