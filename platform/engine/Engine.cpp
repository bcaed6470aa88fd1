/*
 * Drives the frame and the life of scenes, objects and behaviours. A frame runs scene loads,
 * start, fixed steps, input, delayed calls, update, routines, late update and drawing, and frees
 * destroyed objects at its end. Enabling a behaviour for the first time queues its start, and
 * after that it joins the per-frame callback lists; disabling takes it off them. Callbacks may
 * destroy, disable or add things during a walk, so the walks hold handles, leave null holes in
 * lists and check state again after a call.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/EngineTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routines.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {
Engine* currentEngine = nullptr;

// Execution order first; within one order, behaviours of a class stay together (in the order the
// classes were registered) and go by creation order.
template <class E> bool listOrder(const E& a, const E& b) {
    // Rank is compared before serial: at equal order, a behaviour with rank 1 and serial 9 goes
    // before one with rank 2 and serial 3.
    if (a.order != b.order) return a.order < b.order;
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.serial < b.serial;
}

} // namespace

Engine::ListKey Engine::listKey(const Behaviour& b) {
    return {b.type().executionOrder(), b.type().rank(), b.serial_};
}

// A load spread over frames. `stage` is the next step to run: 0 reads the data, 1 validates it, 2
// waits for permission and swaps the scenes.
struct Engine::AsyncLoad {
    SceneManager::Request request;
    std::unique_ptr<SceneData> data;
    int stage = 0;
};

Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)), assets_(settings_.contentDir),
      delayedCalls_(std::make_unique<DelayedCalls>()), routines_(std::make_unique<Routines>(time_)) {
    // The engine that was current is kept so that the destructor can hand the role back to it.
    previous_ = currentEngine;
    currentEngine = this;
    registerEngineTypes();
    preferences_ = settings_.preferencesDir.empty() ? std::make_unique<Preferences>()
                                                    : std::make_unique<Preferences>(settings_.preferencesDir);
    application_.setOpensForReal(settings_.opensAddresses);
    application_.onPause = [this](bool paused) { broadcastApplicationPause(paused); };
    application_.onFocus = [this](bool focused) { broadcastApplicationFocus(focused); };
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    // Set by hand because this scene does not pass through runInScene(), and activate() skips root
    // objects of a scene that is not loaded.
    persistent->loaded_ = true;
    persistent_ = persistent.get();
    scenes_loaded_.push_back(std::move(persistent));
    templateScene_ = std::make_unique<Scene>("Templates", -1);
    auto first = std::make_unique<Scene>("Untitled", -1);
    first->loaded_ = true;
    active_ = first.get();
    scenes_.active_ = active_;
    scenes_loaded_.push_back(std::move(first));
}

Engine::~Engine() {
    // Behaviours hear about quitting while all scenes are still in place, before the first one is
    // unloaded.
    for (auto& s : scenes_loaded_)
        for (GameObject* object : s->allObjects())
            if (object->activeInHierarchy())
                for (auto& c : object->components())
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->live_)
                        guardedCall(*b, "onApplicationQuit", [&] { b->onApplicationQuit(); });
    // Scenes go in reverse order of loading, each with the full disable/destroy sequence.
    while (!scenes_loaded_.empty()) {
        Scene& s = *scenes_loaded_.back();
        unloadScene(s);
        // Callbacks of the scenes still to go may ask for the active scene.
        if (active_ == &s) active_ = scenes_.active_ = persistent_;
        // The persistent scene was added first, so it goes last. No scene is left to fall back on
        // then, and the pointers become null.
        if (persistent_ == &s) active_ = scenes_.active_ = persistent_ = nullptr;
        scenes_loaded_.pop_back();
    }
    templates_.clear();
    templateScene_.reset();
    // Saved after the scenes are gone, so that values set in onDisable or onDestroy are written
    // too.
    preferences_->saveIfDirty();
    // Subsystems must outlive the scenes, because unloadScene() calls their sceneUnloading hook.
    subsystems_.clear();
    currentEngine = previous_;
}

Engine& Engine::current() {
    if (!currentEngine) {
        Log::logError("no engine is running");
        // A reference cannot express "no engine", so the program ends here. Code that may run
        // without an engine asks exists() first.
        std::terminate();
    }
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

std::vector<Scene*> Engine::loadedScenes() {
    std::vector<Scene*> out;
    // The active scene first, then the rest in load order, persistent last.
    if (active_) out.push_back(active_);
    for (auto& s : scenes_loaded_)
        if (s.get() != active_ && s.get() != persistent_) out.push_back(s.get());
    if (persistent_ && persistent_ != active_) out.push_back(persistent_);
    return out;
}

Scene& Engine::createScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex);
    Scene& ref = *scene;
    // `ref` stays valid across the move, since only ownership changes hands. When this returns,
    // the old active scene is gone and the new one is active and loaded.
    replaceActiveScene(std::move(scene));
    return ref;
}

// ---- lifecycle ------------------------------------------------------------------------------------

void Engine::activate(GameObject& root) {
    // The stack holds handles instead of pointers because awake or onEnable may destroy objects
    // that are still waiting their turn.
    std::vector<Ref<GameObject>> stack{Ref<GameObject>(&root)};
    while (!stack.empty()) {
        GameObject* object = stack.back().get();
        stack.pop_back();
        if (!object || !object->activeSelf_ || object->activeInHierarchy_) continue;
        const Transform* parent = object->transform().parent();
        // A child needs an active parent and a root needs a loaded scene. This is tested when the
        // object is popped, as a callback may have deactivated the parent since it was pushed.
        if (parent ? !parent->gameObject().activeInHierarchy_ : !object->scene().isLoaded()) continue;
        object->activeInHierarchy_ = true;
        Ref<GameObject> self(object);
        // The size is read again on each pass, so components added by a callback are visited as
        // well.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(object->components_[i].get());
            if (!b || b->isDestroying()) continue;
            // awake runs even when the behaviour is disabled; only onEnable depends on `enabled_`.
            // The flag is set before the call, so a nested activation cannot run awake twice.
            if (!b->awoken_) {
                b->awoken_ = true;
                guardedCall(*b, "awake", [&] { b->awake(); });
            }
            // awake may have destroyed or deactivated its own object, and then neither `object`
            // nor `b` may be used further.
            if (!self || !object->activeInHierarchy_) break;
            if (b->enabled_ && !b->live_) enableBehaviour(*b);
            if (!self || !object->activeInHierarchy_) break;
        }
        if (!self || !object->activeInHierarchy_) continue;
        // Children are pushed in reverse so that they are popped in order: A, B, C go on as C, B,
        // A, and A's subtree is finished before B begins.
        const auto& children = object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(&(*it)->gameObject());
    }
}

void Engine::deactivate(GameObject& root) {
    std::vector<Ref<GameObject>> stack{Ref<GameObject>(&root)};
    while (!stack.empty()) {
        GameObject* object = stack.back().get();
        stack.pop_back();
        if (!object || !object->activeInHierarchy_) continue;
        // Cleared before the callbacks, so a nested deactivate() on this object does nothing and a
        // component added from onDisable is not woken.
        object->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(object->components_[i].get());
            if (!b) continue;
            if (b->live_) disableBehaviour(*b);
            // Deactivating the object stops routines even for a behaviour that was not live.
            // Disabling the behaviour alone goes through disableBehaviour(), which does not stop
            // them.
            if (!b->routines_.empty()) routines_->stopAll(*b);
        }
        const auto& children = object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(&(*it)->gameObject());
    }
}

void Engine::componentAdded(Component& component) {
    // Filed before awake, so the index already holds the component when its first callback runs.
    // Plain components are filed as well and need nothing more.
    componentIndex_.file(component, component.type());
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    b->serial_ = nextSerial_++;
    GameObject& object = component.gameObject();
    // On an inactive object the callbacks wait; activate() runs awake when the object becomes
    // active.
    if (!object.activeInHierarchy_) return;
    Ref<Behaviour> self(b);
    b->awoken_ = true;
    guardedCall(*b, "awake", [&] { b->awake(); });
    // `self` is tested first because awake may have destroyed the behaviour. `live_` is tested
    // because awake may have switched it off and on, which already enabled it.
    if (self && b->enabled_ && !b->live_ && object.activeInHierarchy_) enableBehaviour(*b);
}

void Engine::behaviourEnabledChanged(Behaviour& b) {
    // Compares the wanted state with the actual one, so setting `enabled_` to its present value
    // has no effect. Objects being destroyed are left to the destroy path.
    if (b.isDestroying()) return;
    if (b.enabled_ && !b.live_ && b.gameObject().activeInHierarchy_)
        enableBehaviour(b);
    else if (!b.enabled_ && b.live_)
        disableBehaviour(b);
}

void Engine::enableBehaviour(Behaviour& b) {
    // Set before onEnable, so that a behaviour disabling itself in that callback takes the normal
    // disable path. The check after the call then stops it from being queued or listed.
    b.live_ = true;
    Ref<Behaviour> self(&b);
    guardedCall(b, "onEnable", [&] { b.onEnable(); });
    if (!self || !b.live_) return;
    // The first enabling goes through the start queue, which holds back the per-frame callbacks
    // until start has run. A behaviour enabled again later goes straight onto the lists.
    if (!b.started_) {
        queueStart(b);
        return;
    }
    addToLists(b);
}

void Engine::disableBehaviour(Behaviour& b) {
    b.live_ = false;
    // Leaving the lists nulls the slots at once, so a behaviour disabled in the middle of an
    // update pass is skipped if its turn has not come yet.
    for (int k = 0; k < 4; ++k)
        if (b.listSlot_[k] >= 0) listRemove(static_cast<ListKind>(k), b);
    guardedCall(b, "onDisable", [&] { b.onDisable(); });
}

void Engine::queueStart(Behaviour& b) {
    // Disabling does not remove the queue entry, so one that is disabled and enabled again before
    // the start phase still has its place. runStartPhase() checks `live_` when its turn comes.
    if (b.startQueued_) return;
    b.startQueued_ = true;
    startQueue_.push_back({b.type().executionOrder(), b.type().rank(), b.serial_, &b, b.handle()});
}

void Engine::runStartPhase() {
    // Behaviours enabled while this runs start in the same phase.
    for (int round = 0; !startQueue_.empty() && round < 64; ++round) {
        std::vector<Entry> batch;
        // start may enable more behaviours, which land in the emptied queue and form the next
        // round. The limit of 64 rounds ends a chain in which each start creates another; what
        // remains waits for the next frame.
        batch.swap(startQueue_);
        std::stable_sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) {
            // Rank is left out here, unlike in the callback lists. With equal order, serials 5, 6
            // and 7 start in that order even if 5 and 7 share a class.
            return a.order != b.order ? a.order < b.order : a.serial < b.serial;
        });
        // Cleared for the whole batch up front, so that a behaviour switched off and on by an
        // earlier start can be queued again. If it has started by the next round, the `started_`
        // test skips it.
        for (const Entry& e : batch)
            if (e.behaviour) e.behaviour->startQueued_ = false;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // Looked up again by handle: an earlier start may have destroyed it outright.
            Behaviour* b = batch[i].behaviour
                               ? static_cast<Behaviour*>(ObjectRegistry::resolve(batch[i].handle))
                               : nullptr;
            if (!b) continue;
            if (!b->live_ || b->started_ || b->isDestroying()) continue;
            b->started_ = true;
            Ref<Behaviour> self(b);
            guardedCall(*b, "start", [&] { b->start(); });
            // A behaviour that start destroyed or disabled must stay off the callback lists.
            if (!self || !b->live_) continue;
            addToLists(*b);
        }
    }
}

// ---- per-frame callback lists -------------------------------------------------------------------

void Engine::addToLists(Behaviour& b) {
    const TypeInfo& t = b.type();
    if (t.hasUpdate()) listAdd(UpdateList, b);
    if (t.hasFixedUpdate()) listAdd(FixedList, b);
    if (t.hasLateUpdate()) listAdd(LateList, b);
    if (t.hasOnGUI()) listAdd(GuiList, b);
}

void Engine::listAdd(ListKind kind, Behaviour& b) {
    CallbackList& list = lists_[kind];
    const ListKey key = listKey(b);
    // Appending in order keeps the list sorted for free. Only a key below the last one, such as
    // serial 4 enabled again after serial 10 of the same class, asks tidy() for a sort.
    if (!list.entries.empty() && listOrder(key, list.last)) list.unsorted = true;
    list.last = key;
    // The stored slot lets listRemove() find the entry without searching, so it must be updated
    // whenever entries move.
    b.listSlot_[kind] = static_cast<int>(list.entries.size());
    list.entries.push_back(&b);
}

void Engine::listRemove(ListKind kind, Behaviour& b) {
    CallbackList& list = lists_[kind];
    int slot = b.listSlot_[kind];
    b.listSlot_[kind] = -1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= list.entries.size()) return;
    // A null is left instead of erasing, because erasing would shift the entries under a running
    // pass and make the slots of later behaviours wrong.
    list.entries[static_cast<std::size_t>(slot)] = nullptr;
    ++list.holes;
}

void Engine::tidy(CallbackList& list, ListKind kind) {
    if (list.holes == 0 && !list.unsorted) return;
    auto& v = list.entries;
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    if (list.unsorted)
        std::stable_sort(v.begin(), v.end(), [](const Behaviour* a, const Behaviour* b) {
            return listOrder(listKey(*a), listKey(*b));
        });
    // Closing holes and sorting both move entries, so slots are numbered again: in [A, null, B], B
    // goes from slot 2 to slot 1.
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i]->listSlot_[kind] = static_cast<int>(i);
    if (!v.empty()) list.last = listKey(*v.back());
    list.holes = 0;
    list.unsorted = false;
}

void Engine::runList(ListKind kind) {
    CallbackList& list = lists_[kind];
    // Tidying happens on both sides of the pass and not during it, since entries must keep their
    // places while runEntries() walks them by index.
    tidy(list, kind);
    switch (kind) {
    case UpdateList:
        runEntries(list, [](Behaviour* b) { b->update(); });
        break;
    case FixedList:
        runEntries(list, [](Behaviour* b) { b->fixedUpdate(); });
        break;
    case LateList:
        runEntries(list, [](Behaviour* b) { b->lateUpdate(); });
        break;
    case GuiList:
        runEntries(list, [](Behaviour* b) { b->onGUI(); });
        break;
    }
    tidy(list, kind);
}

template <class F> void Engine::runEntries(CallbackList& list, F call) {
    // Only classes with the callback are on a list, so the virtual call always lands in the class's
    // own; it also reads the object's first line ahead of the work, which keeps long walks fed.
    const std::size_t count = list.entries.size();
    // The count was taken before the walk, so behaviours added by a callback wait for the next
    // pass. Indexing also survives the vector growing during a call.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.entries[i];
        if (!b) continue;
        // An exception ends just that one callback; it is logged and the walk goes on with the
        // next entry.
        try {
            call(b);
        } catch (const std::exception& ex) {
            Log::logError("callback of " + b->type().name() + " on '" + b->gameObject().name() +
                          "' failed: " + ex.what());
        } catch (...) {
            Log::logError("callback of " + b->type().name() + " on '" + b->gameObject().name() + "' failed");
        }
    }
}

// ---- destroying -----------------------------------------------------------------------------------

void Engine::destroy(Object& object, float seconds) {
    if (object.destroying_) return;
    if (dynamic_cast<Transform*>(&object)) {
        Log::logError("destroy: a transform cannot be destroyed; destroy its game object instead");
        return;
    }
    // A delayed request does not mark the object, which lives on normally until then. Asked for at
    // time 10 with 2.5 seconds, it is due at the end of the first frame whose time reaches 12.5.
    if (seconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(&object), time_.time() + seconds});
        return;
    }
    // The mark is set at once but freeing waits for flushDestroys(), so a behaviour can ask for
    // its own destruction from inside a callback.
    object.destroying_ = true;
    if (auto* g = dynamic_cast<GameObject*>(&object)) {
        // The whole subtree reads as being destroyed at once.
        for (auto& c : g->components_)
            c->destroying_ = true;
        std::vector<Transform*> stack(g->transform().children().begin(), g->transform().children().end());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().destroying_ = true;
            for (auto& c : t->gameObject().components_)
                c->destroying_ = true;
            for (Transform* child : t->children())
                stack.push_back(child);
        }
    }
    // Only the top object is queued; finalizeDestroy() takes its subtree along.
    destroyQueue_.emplace_back(&object);
}

void Engine::destroyNow(Object& object) {
    if (dynamic_cast<Transform*>(&object)) {
        Log::logError("destroy: a transform cannot be destroyed; destroy its game object instead");
        return;
    }
    // Works even if the object is already queued: the queued handle then finds nothing in
    // flushDestroys(). The object is freed before this returns, so the caller must drop its
    // pointers to it.
    object.destroying_ = true;
    finalizeDestroy(object);
}

void Engine::runDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    double now = time_.time();
    // Due entries leave the list first, and are then queued like any immediate destroy. The flush
    // that follows in the same frame frees them.
    std::vector<Pending> due;
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->at <= now) {
            due.push_back(*it);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due)
        if (Object* o = p.target.get()) destroy(*o, 0);
}

void Engine::flushDestroys() {
    for (int round = 0; !destroyQueue_.empty() && round < 64; ++round) {
        std::vector<Ref<Object>> batch;
        // onDestroy callbacks may queue further objects, which the next round takes. After 64
        // rounds the rest stays queued for the next frame.
        batch.swap(destroyQueue_);
        // An object that was freed along with a parent earlier in the batch no longer resolves and
        // is skipped.
        for (auto& ref : batch)
            if (Object* o = ref.get()) finalizeDestroy(*o);
    }
}

void Engine::destroyComponent(Component& component) {
    GameObject& object = component.gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        // onDisable comes before onDestroy, and both run while the component is still attached to
        // its object.
        if (b->live_) disableBehaviour(*b);
        retireBehaviour(*b);
    }
    auto& list = object.components_;
    // Searched after the callbacks, because they may have changed the list. Erasing the owning
    // pointer frees the component.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void Engine::destroyObjectTree(GameObject& object) {
    // Children first; the object's own components in reverse order of adding.
    auto children = object.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        destroyObjectTree((*it)->gameObject());
    // With three components this visits index 2 and then 1; index 0 is left out. This step calls
    // onDestroy and detaches behaviours but frees nothing.
    for (std::size_t i = object.components_.size(); i-- > 1;) {
        // onDestroy may have removed other components, so the index is checked against the present
        // size.
        if (i >= object.components_.size()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get())) retireBehaviour(*b);
    }
}

void Engine::retireBehaviour(Behaviour& b) {
    // onDestroy goes to behaviours whose awake was reached. Clearing the flag first keeps a second
    // retirement from calling it again.
    if (b.awoken_) {
        b.awoken_ = false;
        guardedCall(b, "onDestroy", [&] { b.onDestroy(); });
    }
    if (!b.routines_.empty()) routines_->stopAll(b);
    // Pending starts are blanked so the queue holds no pointer to a freed behaviour. A batch
    // already taken by runStartPhase() is not reached from here; it relies on handles instead.
    if (b.startQueued_)
        for (Entry& e : startQueue_)
            if (e.behaviour == &b) e.behaviour = nullptr;
    for (int k = 0; k < 4; ++k)
        if (b.listSlot_[k] >= 0) listRemove(static_cast<ListKind>(k), b);
}

void Engine::finalizeDestroy(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        destroyComponent(*component);
        return;
    }
    auto* g = dynamic_cast<GameObject*>(&object);
    if (!g) return;
    Ref<GameObject> self(g);
    // The whole tree is disabled before any onDestroy runs in it, and memory is freed last. After
    // each stage `self` is tested, because a callback may have destroyed this object outright.
    if (g->activeInHierarchy_) deactivate(*g);
    if (!self) return;
    destroyObjectTree(*g);
    if (!self) return;
    // Unlink from the parent or the scene's roots, then free the subtree.
    Scene& scene = g->scene();
    if (Transform* parent = g->transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &g->transform()), siblings.end());
        g->transform().parent_ = nullptr;
    } else {
        scene.removeRoot(*g);
    }
    // The tree is collected in full before anything is released, as the walk reads transforms that
    // belong to the doomed objects.
    std::vector<GameObject*> doomed;
    std::vector<Transform*> stack{&g->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // A parent enters the list before its children, so emptying `owned` from the back frees
        // descendants first.
        doomed.push_back(&t->gameObject());
        for (Transform* c : t->children())
            stack.push_back(c);
    }
    std::vector<std::unique_ptr<GameObject>> owned;
    for (GameObject* d : doomed)
        owned.push_back(d->scene().release(*d));
    // Freed children before parents.
    while (!owned.empty())
        owned.pop_back();
}

void Engine::moveToPersistent(GameObject& object) {
    if (object.transform().parent()) {
        Log::logWarning("dontDestroyOnLoad only works for root objects; '" + object.name() +
                        "' has a parent");
        return;
    }
    Scene& from = object.scene();
    if (&from == persistent_) return;
    from.removeRoot(object);
    std::vector<Transform*> stack{&object.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // The scene owns objects one by one, so each object of the subtree has to change owner. A
        // child left behind would be freed with the old scene.
        persistent_->adopt(from.release(t->gameObject()));
        for (Transform* c : t->children())
            stack.push_back(c);
    }
    persistent_->addRoot(object);
}

// ---- scenes ---------------------------------------------------------------------------------------

void Engine::runInScene(Scene& scene) {
    // Must come before the activation below, since activate() refuses roots of a scene that is not
    // loaded.
    scene.loaded_ = true;
    auto roots = scene.rootObjects();
    // Handles are needed because the awake of one root may destroy another.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) activate(*r);
    // Subsystems are told after awake and onEnable have run for the scene's roots; start follows
    // later, in the start phase.
    forEachSubsystem([&](Subsystem& s) { s.sceneLoaded(scene); });
}

void Engine::unloadScene(Scene& scene) {
    // Subsystems go first, while the scene's objects are still alive and active.
    forEachSubsystem([&](Subsystem& s) { s.sceneUnloading(scene); });
    auto roots = scene.rootObjects();
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r && r->activeInHierarchy_) deactivate(*r);
    // A separate loop, so that all roots are disabled before the first onDestroy. The objects
    // themselves are freed when the caller drops the scene.
    for (auto& r : refs)
        if (r) destroyObjectTree(*r);
    scene.loaded_ = false;
}

void Engine::applySceneLoad() {
    auto& pending = scenes_.pending_;
    if (!pending) return;
    // A request with an operation is handed to stepAsyncLoad(), which runs right after this in the
    // same frame and performs the first stage.
    if (pending->operation) {
        asyncLoad_ = std::make_unique<AsyncLoad>();
        asyncLoad_->request = std::move(*pending);
        pending.reset();
        return;
    }
    SceneManager::Request request = std::move(*pending);
    // Cleared before loading, so a scene requested by a callback during this load is kept for the
    // next frame.
    pending.reset();
    std::string error;
    std::unique_ptr<SceneData> data = request.text ? SceneLoader::parse(*request.text, request.name, error)
                                                   : SceneLoader::read(assets_, request.name, error);
    // Reading and validating are finished before the active scene is touched, so a failure leaves
    // the current scene running.
    if (data) data = SceneLoader::validate(std::move(data), assets_, error);
    if (!data) {
        Log::logError("scene '" + request.name + "' was not loaded: " + error);
        return;
    }
    SceneLoader::replaceActive(*this, *data, request.buildIndex);
}

void Engine::stepAsyncLoad() {
    if (!asyncLoad_) return;
    AsyncLoad& load = *asyncLoad_;
    auto& op = *load.request.operation;
    std::string error;
    // One stage runs per frame, which spreads the work. With activation allowed from the
    // beginning, a load takes three frames and reports 0.3, 0.6 and then 1.0.
    switch (load.stage) {
    case 0:
        load.data = load.request.text ? SceneLoader::parse(*load.request.text, load.request.name, error)
                                      : SceneLoader::read(assets_, load.request.name, error);
        op.progress_ = 0.3f;
        break;
    case 1:
        if (load.data) load.data = SceneLoader::validate(std::move(load.data), assets_, error);
        op.progress_ = 0.6f;
        break;
    default:
        op.progress_ = 0.9f;
        // Returning without advancing `stage` brings each later frame back here until activation
        // is allowed.
        if (!op.allowSceneActivation) return;
        SceneLoader::replaceActive(*this, *load.data, load.request.buildIndex);
        op.progress_ = 1.0f;
        op.done_ = true;
        asyncLoad_.reset();
        return;
    }
    // Shared exit for a failed read or validation, so the last stage can rely on `load.data` being
    // present.
    if (!load.data) {
        Log::logError("scene '" + load.request.name + "' was not loaded: " + error);
        // Finished, unsuccessfully: the old scene stays.
        op.progress_ = 1.0f;
        op.done_ = true;
        asyncLoad_.reset();
        return;
    }
    ++load.stage;
}

void Engine::replaceActiveScene(std::unique_ptr<Scene> scene) {
    Scene* old = active_;
    Scene& ref = *scene;
    // The persistent scene can be the active one, but it must stay loaded when another scene takes
    // over.
    if (old && old != persistent_) {
        unloadScene(*old);
        scenes_loaded_.erase(std::remove_if(scenes_loaded_.begin(), scenes_loaded_.end(),
                                            [&](auto& s) { return s.get() == old; }),
                             scenes_loaded_.end());
    }
    scenes_loaded_.push_back(std::move(scene));
    // Set before the scene runs, so that awake callbacks asking for the active scene get the new
    // one.
    active_ = &ref;
    scenes_.active_ = active_;
    runInScene(ref);
}

// ---- the frame ------------------------------------------------------------------------------------

namespace {

// The engine's phases, in the order their profile slots are made.
enum ProfilePhase : std::size_t {
    SceneLoadPhase,
    StartPhase,
    FixedUpdatePhase,
    FixedRoutinesPhase,
    InputPhase,
    DelayedCallsPhase,
    UpdatePhase,
    RoutinesPhase,
    LateUpdatePhase,
    GuiPhase,
    EndOfFramePhase,
};
// Matched to ProfilePhase by position: a new phase needs an entry at the same place in both.
const char* const profilePhaseNames[] = {"scene load", "start",         "fixedUpdate", "fixed-step routines",
                                         "input",      "delayed calls", "update",      "routines",
                                         "lateUpdate", "onGUI",         "end of frame"};

std::string subsystemName(const Subsystem& s) {
    const char* mangled = typeid(s).name();
    int status = 0;
    // The demangled text is allocated with malloc, so it is copied into a string and released with
    // free. If demangling fails, the raw type name is used.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

} // namespace

void Engine::setProfiling(bool on) {
    profiling_ = on;
    if (!on) return;
    // timed() uses the ProfilePhase value as the slot number, so these slots have to be made
    // before those of the subsystems.
    for (const char* name : profilePhaseNames)
        profile_.slot(name);
}

template <class F> void Engine::timed(std::size_t slot, F&& work) {
    if (!profiling_) {
        work();
        return;
    }
    // Each slot gets its own time: what nested timed work took (a subsystem's part of a scene
    // load) goes to that work's slot alone.
    const auto started = FrameProfile::Clock::now();
    // Set to zero for this call, so that it gathers only the time of work nested directly inside
    // it.
    const auto outerNested = std::exchange(nestedTime_, FrameProfile::Clock::duration{});
    work();
    const auto elapsed = FrameProfile::Clock::now() - started;
    // If 10 ms elapsed and nested work took 4 ms, this slot gets 6 ms. The full 10 ms are then
    // reported to the enclosing call as nested time.
    profile_.add(slot, elapsed - nestedTime_);
    nestedTime_ = outerNested + elapsed;
}

template <class F> void Engine::forEachSubsystem(F&& hook) {
    if (!profiling_) {
        for (auto& s : subsystems_)
            hook(*s);
        return;
    }
    // Slots are matched to subsystems by index and made when first needed, which also covers
    // subsystems added after profiling was switched on.
    while (subsystemSlots_.size() < subsystems_.size())
        subsystemSlots_.push_back(profile_.slot(subsystemName(*subsystems_[subsystemSlots_.size()])));
    for (std::size_t i = 0; i < subsystems_.size(); ++i)
        timed(subsystemSlots_[i], [&] { hook(*subsystems_[i]); });
}

void Engine::step(float realDelta) {
    if (!profiling_) {
        stepFrame(realDelta);
        return;
    }
    const auto started = FrameProfile::Clock::now();
    stepFrame(realDelta);
    profile_.frameDone(FrameProfile::Clock::now() - started);
}

void Engine::stepFrame(float realDelta) {
    // Callbacks reach the engine through current(), so it must name this one during the frame. The
    // former engine is put back at the end, which lets several engines take turns.
    Engine* outer = currentEngine;
    currentEngine = this;
    // 1. Scene loads asked for last frame.
    timed(SceneLoadPhase, [&] {
        applySceneLoad();
        stepAsyncLoad();
    });
    // 2. Time.
    time_.beginFrame(realDelta);
    // 3. Start.
    timed(StartPhase, [&] { runStartPhase(); });
    // 4. Fixed steps.
    while (time_.nextFixedStep()) {
        // A frame may contain no fixed step or several. Within each, behaviours go first, then
        // subsystems, then routines waiting for the step.
        timed(FixedUpdatePhase, [&] { runList(FixedList); });
        forEachSubsystem([&](Subsystem& s) { s.fixedStep(time_.fixedDeltaTime()); });
        timed(FixedRoutinesPhase, [&] { routines_->runFixedStep(); });
    }
    time_.endFixedSteps();
    // 5. Input.
    timed(InputPhase, [&] { input_.beginFrame(time_.unscaledTime()); });
    forEachSubsystem([](Subsystem& s) { s.inputReady(); });
    // 6. Delayed calls.
    timed(DelayedCallsPhase, [&] { delayedCalls_->runDue(time_.time()); });
    // 7. Update.
    timed(UpdatePhase, [&] { runList(UpdateList); });
    // 8. Routines.
    timed(RoutinesPhase, [&] { routines_->runFramePhase(); });
    // 9. Late update and the packages.
    timed(LateUpdatePhase, [&] { runList(LateList); });
    forEachSubsystem([&](Subsystem& s) { s.lateFrame(time_.deltaTime()); });
    // 10. Drawing and the overlay.
    forEachSubsystem([](Subsystem& s) { s.draw(); });
    timed(GuiPhase, [&] { runList(GuiList); });
    forEachSubsystem([](Subsystem& s) { s.afterGUI(); });
    // 11. End of frame.
    timed(EndOfFramePhase, [&] {
        // Routines run before anything is freed, so they still find objects destroyed during this
        // frame. Delayed destroys come before the flush so that those now due go in the same
        // frame.
        routines_->runEndOfFrame();
        runDelayedDestroys();
        flushDestroys();
        // Comes after the flush, so preferences changed in onDestroy are saved in this frame.
        if (preferences_->dirty()) preferences_->saveIfDirty();
    });
    currentEngine = outer;
}

void Engine::runUpdatePhaseForBenchmark() {
    // Runs the update list alone, without advancing time, recording a profile or changing the
    // current engine.
    runList(UpdateList);
}

// ---- calls and notifications ----------------------------------------------------------------------

void Engine::callMethod(Object& target, const MethodInfo& method, const Value& argument) {
    auto* component = dynamic_cast<Component*>(&target);
    // The method takes an untyped pointer, so it must point at the right part of the object. A
    // component's type supplies it; a game object is passed as itself. For other objects it stays
    // null.
    void* self = component ? component->type().self(&target) : nullptr;
    if (!self) {
        if (auto* g = dynamic_cast<GameObject*>(&target)) self = g;
    }
    callMethod(self, method, argument);
}

void Engine::callMethod(Component& target, const MethodInfo& method, const Value& argument) {
    callMethod(target.type().self(&target), method, argument);
}

void Engine::callMethod(void* self, const MethodInfo& method, const Value& argument) {
    // Errors from the called method are logged under its name and go no further, so the caller
    // carries on with its remaining work.
    try {
        method.call(self, argument);
    } catch (const std::exception& e) {
        Log::logError("call of \"" + method.name.str() + "\" failed: " + e.what());
    } catch (...) {
        Log::logError("call of \"" + method.name.str() + "\" failed");
    }
}

void Engine::broadcastApplicationPause(bool paused) {
    // The search returns its own list, so components added by a callback do not disturb the loop.
    // `live_` is read at each one's turn, so a behaviour disabled by an earlier callback is passed
    // over.
    for (Component* c : findComponents(typeOf<Behaviour>()))
        if (auto* b = static_cast<Behaviour*>(c); b->live_)
            guardedCall(*b, "onApplicationPause", [&] { b->onApplicationPause(paused); });
}

void Engine::broadcastApplicationFocus(bool focused) {
    for (Component* c : findComponents(typeOf<Behaviour>()))
        if (auto* b = static_cast<Behaviour*>(c); b->live_)
            guardedCall(*b, "onApplicationFocus", [&] { b->onApplicationFocus(focused); });
}

std::vector<Component*> Engine::findComponents(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> out;
    // The result is a snapshot of plain pointers: it does not follow later additions, and a
    // pointer is good only until its component is freed.
    forEachFound(type, includeInactive, [&](Component* c) { out.push_back(c); });
    return out;
}

} // namespace engine
