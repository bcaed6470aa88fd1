#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Value;

// A node of a scene: name, tag, layer, active flag, and components, the first of which is always
// its Transform. Created through Scene::createObject or GameObject::create; owned by its scene.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object at the root of the active scene.
    static GameObject& create(std::string name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    // Slash-separated names from the scene root ("Canvas/PausePanel").
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation walks the subtree in hierarchy order: awake and onEnable on the way in, onDisable
    // and routine stops on the way out.
    void setActive(bool active);

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Adds a component of a registered type by its name; null (and a logged error) if unknown.
    Component* addComponentByName(std::string_view typeName);
    // Loader use: attaches a component created from its description.
    Component& addComponentFromClone(std::unique_ptr<Component> component, const TypeInfo& type) {
        return attach(std::move(component), type);
    }

    // Calls a reflected method by name on every behaviour of this object (and its ancestors or its
    // descendants). No receiver is not an error.
    void sendMessage(std::string_view method);
    void sendMessage(std::string_view method, const Value& argument);
    void sendMessageUpwards(std::string_view method);
    void sendMessageUpwards(std::string_view method, const Value& argument);
    void broadcastMessage(std::string_view method);
    void broadcastMessage(std::string_view method, const Value& argument);

    // The first active object with this name or tag in any loaded scene, or null.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    explicit GameObject(std::string name);

    Component& attach(std::unique_ptr<Component> component, const TypeInfo& type);
    // After a re-parent: activates or deactivates to match the new parent chain.
    void parentChanged();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    // Where the scene keeps this object: its place among the scene's objects, and among its roots
    // (npos when it has a parent).
    std::size_t sceneSlot_ = 0;
    std::size_t rootSlot_ = static_cast<std::size_t>(-1);
    // Where the tag look-ups keep this object among those of its tag (untagged objects are not kept).
    std::size_t tagSlot_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys an object (with its children) or a component at the end of this frame, or after the
// given number of seconds of scaled time.
void destroy(Object* object, float seconds = 0);
// Destroys at once; for tools and tests, never from inside a callback of the object itself.
void destroyImmediate(Object* object);
// Moves a root object (and its subtree) to the scene that survives scene loads.
void dontDestroyOnLoad(GameObject& object);
// A copy of an object and its subtree, with references inside the subtree pointing at the copies.
GameObject& instantiate(const GameObject& original);
GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

} // namespace engine

#include "platform/engine/GameObject.inl"
