#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/FrameProfile.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subsystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Value.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;
struct MethodInfo;
class DelayedCalls;
class Routines;

struct EngineSettings {
    std::filesystem::path contentDir = Assets::defaultContentDir();
    // Where the preference file lives; empty keeps preferences in memory only.
    std::filesystem::path preferencesDir;
    // True when addresses are really opened (the window); headless runs only record them.
    bool opensAddresses = false;
};

// The runtime: the loaded scenes, the lifecycle of their behaviours and the frame loop. One engine is
// current at a time; the game reaches its services through the free functions below.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // One frame of the given real length, in the order of the frame loop:
    // scene load, time, start, fixed steps, input, delayed calls, update, routines, lateUpdate and
    // packages, drawing and onGUI, end-of-frame routines and deferred destroys.
    void step(float realDelta);

    Time& time() { return time_; }
    Input& input() { return input_; }
    Application& application() { return application_; }
    Preferences& preferences() { return *preferences_; }
    SceneManager& scenes() { return scenes_; }
    Assets& assets() { return assets_; }
    const EngineSettings& settings() const { return settings_; }

    Scene& activeScene() { return *active_; }
    // The scene that survives scene loads.
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes();

    template <class S, class... Args> S& addSubsystem(Args&&... args) {
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *s;
        subsystemsByType_[typeid(S)] = s.get();
        subsystems_.push_back(std::move(s));
        return ref;
    }
    template <class S> S* subsystem() const {
        auto it = subsystemsByType_.find(typeid(S));
        return it == subsystemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // The components of type T (or derived from it) on active objects of the loaded scenes, in the
    // order they were attached. They cost in proportion to the number of components of the type, not
    // to the size of the scenes. The first is null when there is none; the form that fills `out`
    // (cleared first) allocates nothing once `out` has room.
    template <class T> T* findObjectOfType() const;
    template <class T> std::vector<T*> findObjectsOfType() const;
    template <class T> void findObjectsOfType(std::vector<T*>& out) const;
    // Every live component that is a `type` on an active object (or on any object of a loaded scene).
    std::vector<Component*> findComponents(const class TypeInfo& type, bool includeInactive = false) const;

    // Lifecycle plumbing, used by GameObject, Behaviour and the scene loader.
    void activate(GameObject& object);
    void deactivate(GameObject& object);
    void componentAdded(Component& component);
    void behaviourEnabledChanged(Behaviour& behaviour);
    void destroy(Object& object, float seconds);
    void destroyNow(Object& object);
    void moveToPersistent(GameObject& object);
    void runInScene(Scene& scene); // activates a freshly created scene's roots
    DelayedCalls& delayedCalls() { return *delayedCalls_; }
    Routines& routines() { return *routines_; }
    // Calls a reflected method on a behaviour, catching and logging anything it throws.
    static void callMethod(Object& target, const MethodInfo& method, const Value& argument);
    static void callMethod(Component& target, const MethodInfo& method, const Value& argument);
    // `self` as the method's class expects it (TypeInfo::self).
    static void callMethod(void* self, const MethodInfo& method, const Value& argument);
    void broadcastApplicationPause(bool paused);
    void broadcastApplicationFocus(bool focused);

    // The update phase alone, for benchmarks.
    void runUpdatePhaseForBenchmark();

    // While on, every frame is timed phase by phase and subsystem by subsystem (see FrameProfile).
    void setProfiling(bool on);
    bool profiling() const { return profiling_; }
    FrameProfile& profile() { return profile_; }

    // Creates an empty scene, makes it active and runs it (tests, tools).
    Scene& createScene(std::string name, int buildIndex = -1);
    // Unloads the active scene and makes `scene` (built but not yet run) active, then runs it.
    void replaceActiveScene(std::unique_ptr<Scene> scene);
    // Where templates live once read: a scene that is never loaded, so its objects never run.
    Scene& templateScene() { return *templateScene_; }
    std::map<std::string, Ref<GameObject>>& templates() { return templates_; }

private:
    // Whether a filed component is one the look-ups answer with.
    static bool findable(const Component& component, bool includeInactive);
    template <class T> void forEachFound(const TypeInfo& type, bool includeInactive, T&& visit) const;

    enum ListKind { UpdateList, FixedList, LateList, GuiList };
    struct Entry {
        int order;
        std::uint32_t rank;
        std::uint64_t serial;
        Behaviour* behaviour;
        ObjectRegistry::Handle handle;
    };
    // The frame loop reads one pointer per behaviour; the order the list is kept in is read from the
    // behaviours when it is sorted.
    struct ListKey {
        int order = 0;
        std::uint32_t rank = 0;
        std::uint64_t serial = 0;
    };
    struct CallbackList {
        std::vector<Behaviour*> entries;
        // The key of the last behaviour put on the list, which may have left it since.
        ListKey last;
        std::size_t holes = 0;
        bool unsorted = false;
    };
    struct Pending {
        Ref<Object> target;
        double at;
    };

    void applySceneLoad();
    void unloadScene(Scene& scene);
    void runStartPhase();
    void runFixedSteps();
    void runDelayedDestroys();
    void flushDestroys();
    void finalizeDestroy(Object& object);
    void destroyObjectTree(GameObject& object);
    // Puts a started behaviour on the per-frame lists its class has callbacks for.
    void addToLists(Behaviour& b);
    void listAdd(ListKind kind, Behaviour& b);
    void listRemove(ListKind kind, Behaviour& b);
    void tidy(CallbackList& list, ListKind kind);
    // The per-frame lists' order: execution order, then class, then creation.
    static ListKey listKey(const Behaviour& b);
    void runList(ListKind kind);
    template <class F> void runEntries(CallbackList& list, F call);
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b);
    void queueStart(Behaviour& b);
    void destroyComponent(Component& component);
    // The last of a behaviour before it is freed: onDestroy, its routines, its place in the lists.
    void retireBehaviour(Behaviour& b);
    void stepAsyncLoad();
    // Runs `work` and, while profiling, adds its time to `slot`.
    template <class F> void timed(std::size_t slot, F&& work);
    void stepFrame(float realDelta);
    // Calls one hook of every subsystem, each timed on its own while profiling.
    template <class F> void forEachSubsystem(F&& hook);

    EngineSettings settings_;
    // Before the scenes, so that it outlives every component.
    mutable ComponentIndex componentIndex_;
    Time time_;
    Input input_;
    Application application_;
    std::unique_ptr<Preferences> preferences_;
    SceneManager scenes_;
    Assets assets_;
    std::unique_ptr<DelayedCalls> delayedCalls_;
    std::unique_ptr<Routines> routines_;
    std::vector<std::unique_ptr<Scene>> scenes_loaded_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    CallbackList lists_[4];
    std::vector<Entry> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Pending> delayedDestroys_;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemsByType_;
    struct AsyncLoad;
    std::unique_ptr<AsyncLoad> asyncLoad_;
    std::unique_ptr<Scene> templateScene_;
    std::map<std::string, Ref<GameObject>> templates_;
    Engine* previous_ = nullptr;
    bool profiling_ = false;
    FrameProfile profile_;
    std::vector<std::size_t> subsystemSlots_;
    // Time of timed work nested in the slot being timed now.
    FrameProfile::Clock::duration nestedTime_{};
};

// The current engine's services.
inline Time& time() {
    return Engine::current().time();
}
inline Input& input() {
    return Engine::current().input();
}
inline Application& application() {
    return Engine::current().application();
}
inline Preferences& preferences() {
    return Engine::current().preferences();
}
inline SceneManager& sceneManager() {
    return Engine::current().scenes();
}
inline Assets& assets() {
    return Engine::current().assets();
}
template <class T> T* findObjectOfType() {
    return Engine::current().findObjectOfType<T>();
}
template <class T> std::vector<T*> findObjectsOfType() {
    return Engine::current().findObjectsOfType<T>();
}

} // namespace engine

#include "platform/engine/Engine.inl"
