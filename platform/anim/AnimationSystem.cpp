/*
 * Keeps lists of raw pointers to enabled controllers and clip players and evaluates them from two
 * engine callbacks, fixedStep and lateFrame. Each callback passes over both lists and takes just
 * the items whose update mode belongs to it. Evaluating an item may add or remove others, so
 * removal during a step leaves a null hole, and the outermost step sweeps the holes out at its
 * end. The lists own nothing, so an item must be removed before it is destroyed.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace anim {

AnimationSystem* AnimationSystem::find() {
    return engine::Engine::exists() ? engine::Engine::current().subsystem<AnimationSystem>() : nullptr;
}

AnimationSystem& install(engine::Engine& engine) {
    if (auto* existing = engine.subsystem<AnimationSystem>()) return *existing;
    return engine.addSubsystem<AnimationSystem>();
}

namespace {

template <class T> void addTo(std::vector<T*>& list, T& item) {
    // Adding an item twice has no effect, so it is not evaluated twice in a step.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

} // namespace

void AnimationSystem::add(AnimationController& controller) {
    addTo(controllers_, controller);
}

void AnimationSystem::add(ClipPlayer& player) {
    addTo(players_, player);
}

// Erasing during a step would shift later items down and make the index loop skip one. An item
// removed and added again in the same step goes to the end of the list, as its old place is now
// null.
template <class T> static void removeFrom(std::vector<T*>& list, T& item, bool stepping, bool& holes) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    if (stepping) {
        *it = nullptr;
        holes = true;
    } else {
        list.erase(it);
    }
}

void AnimationSystem::remove(AnimationController& controller) {
    removeFrom(controllers_, controller, stepping_ > 0, holes_);
}

void AnimationSystem::remove(ClipPlayer& player) {
    removeFrom(players_, player, stepping_ > 0, holes_);
}

std::size_t AnimationSystem::controllerCount() const {
    // Holes left by a removal during a step are not counted.
    return static_cast<std::size_t>(
        std::count_if(controllers_.begin(), controllers_.end(), [](auto* c) { return c != nullptr; }));
}

template <class T>
void AnimationSystem::step(std::vector<T*>& list, bool physics, float delta, float unscaled) {
    // Items enabled during the step wait for the next one.
    const std::size_t count = list.size();
    // Indexing is needed here: an add during evaluate() may reallocate the vector and would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        T* item = list[i];
        if (!item) continue;
        const bool fixed = item->updateMode == UpdateMode::AnimatePhysics;
        if (fixed != physics) continue;
        item->evaluate(item->updateMode == UpdateMode::UnscaledTime ? unscaled : delta);
    }
}

void AnimationSystem::fixedStep(float fixedDelta) {
    // A counter rather than a flag, so a nested step cannot compact the lists while an outer one
    // is still walking them.
    ++stepping_;
    step(controllers_, true, fixedDelta, fixedDelta);
    step(players_, true, fixedDelta, fixedDelta);
    --stepping_;
    if (stepping_ == 0 && holes_) {
        holes_ = false;
        std::erase(controllers_, nullptr);
        std::erase(players_, nullptr);
    }
}

void AnimationSystem::lateFrame(float deltaTime) {
    // At half speed with a real frame of 0.02 s, deltaTime is 0.01; UnscaledTime items get 0.02
    // and the others 0.01.
    const float unscaled = engine::Engine::current().time().unscaledDeltaTime();
    ++stepping_;
    step(controllers_, false, deltaTime, unscaled);
    step(players_, false, deltaTime, unscaled);
    --stepping_;
    if (stepping_ == 0 && holes_) {
        holes_ = false;
        std::erase(controllers_, nullptr);
        std::erase(players_, nullptr);
    }
}

} // namespace anim
