// The animation step on a crowd: 200 models of 15 parts, each with a controller of two layers (a
// locomotion layer whose models are half of the time cross-fading between two clips, and an upper
// body layer masked to 7 parts at weight 0.6), evaluated once per frame (target: 0.5 ms a frame).
// Baseline in the same run: the same clips sampled and written to the same parts with no
// controller: per model, every curve of the base clip and the upper clip sampled at the model's
// time and written straight to its transform through pointers resolved beforehand.

#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/testing/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int models = 200;
constexpr int partsPerModel = 15;

// Parts: Hips at the root, a chain of 14 below it in a small tree.
const char* const partPaths[partsPerModel] = {
    "Hips",
    "Hips/Spine",
    "Hips/Spine/Chest",
    "Hips/Spine/Chest/Neck",
    "Hips/Spine/Chest/Neck/Head",
    "Hips/Spine/Chest/ArmL",
    "Hips/Spine/Chest/ArmL/ForearmL",
    "Hips/Spine/Chest/ArmL/ForearmL/HandL",
    "Hips/Spine/Chest/ArmR",
    "Hips/Spine/Chest/ArmR/ForearmR",
    "Hips/Spine/Chest/ArmR/ForearmR/HandR",
    "Hips/LegL",
    "Hips/LegL/ShinL",
    "Hips/LegR",
    "Hips/LegR/ShinR",
};

// Every part's rotation keyed five times a second, plus the hips' position.
std::shared_ptr<anim::AnimationClip> makeClip(const std::string& name, float amplitude, float length) {
    auto clip = std::make_shared<anim::AnimationClip>(name);
    for (int p = 0; p < partsPerModel; ++p) {
        anim::TransformCurve c;
        c.path = partPaths[p];
        c.property = anim::CurveProperty::Rotation;
        for (int k = 0; k <= static_cast<int>(length * 5); ++k) {
            const float t = static_cast<float>(k) / 5;
            engine::Quaternion q = engine::math::euler(amplitude * std::sin(t * 6.28f / length + p), 0, 0);
            c.times.push_back(t);
            c.values.emplace_back(q.x, q.y, q.z, q.w);
        }
        clip->curve(std::move(c));
    }
    clip->position("Hips", {{0, {0, 1, 0}}, {length / 2, {0, 1.05f, 0}}, {length, {0, 1, 0}}});
    clip->setLoop(true).finish();
    return clip;
}

const char* const controllerJson = R"({ "format": 1,
  "parameters": [ { "name": "Speed", "type": "float" } ],
  "layers": [
    { "name": "Base", "states": [
      { "name": "Idle", "clip": "BenchIdle",
        "transitions": [ { "to": "Walk", "duration": 0.5, "conditions": [ { "parameter": "Speed", "mode": "greater", "threshold": 0.5 } ] } ] },
      { "name": "Walk", "clip": "BenchWalk",
        "transitions": [ { "to": "Idle", "duration": 0.5, "conditions": [ { "parameter": "Speed", "mode": "less", "threshold": 0.5 } ] } ] } ] },
    { "name": "Upper", "weight": 0.6, "mask": ["Hips/Spine/Chest"], "states": [ { "name": "Aim", "clip": "BenchAim" } ] } ] })";

struct Crowd {
    engine::testing::World world;
    std::vector<engine::GameObject*> roots;
    std::vector<anim::AnimationController*> controllers;
    std::shared_ptr<anim::AnimationClip> idle, walk, aim;

    Crowd() {
        engine::Log::setQuiet(true);
        anim::registerAnimTypes();
        anim::AnimationSystem& system = anim::install(world.engine());
        idle = makeClip("BenchIdle", 5, 2);
        walk = makeClip("BenchWalk", 30, 1);
        aim = makeClip("BenchAim", 10, 1.5f);
        system.library().addClip(idle);
        system.library().addClip(walk);
        system.library().addClip(aim);
        std::string error;
        system.library().addController("Bench", controllerJson, error);
        for (int m = 0; m < models; ++m) {
            engine::GameObject& root = world.create("Model" + std::to_string(m));
            for (const char* path : partPaths) {
                std::string p = path;
                auto slash = p.rfind('/');
                engine::Transform* parent = slash == std::string::npos
                                                ? &root.transform()
                                                : root.transform().find(p.substr(0, slash));
                world.create(p.substr(slash == std::string::npos ? 0 : slash + 1), &parent->gameObject());
            }
            auto& a = root.addComponent<anim::AnimationController>();
            a.setController("Bench");
            roots.push_back(&root);
            controllers.push_back(&a);
        }
    }
};

void ControllerStep(benchmark::State& state) {
    Crowd crowd;
    int frame = 0;
    for (auto _ : state) {
        // Every model changes its mind every 40 frames, staggered: about half are mid-fade at any time.
        for (int m = 0; m < models; ++m)
            crowd.controllers[static_cast<std::size_t>(m)]->setFloat(0, ((frame + m) / 40) % 2 ? 1.0f : 0.0f);
        for (anim::AnimationController* c : crowd.controllers)
            c->evaluate(1.0f / 60);
        ++frame;
    }
    state.counters["models"] = models;
}

void SamplingBaseline(benchmark::State& state) {
    Crowd crowd;
    // Resolved once, like the controller's binding.
    std::vector<engine::Transform*> parts;
    for (engine::GameObject* root : crowd.roots)
        for (const char* path : partPaths)
            parts.push_back(root->transform().find(path));
    float time = 0;
    for (auto _ : state) {
        time += 1.0f / 60;
        for (int m = 0; m < models; ++m) {
            engine::Transform* const* mine = &parts[static_cast<std::size_t>(m * partsPerModel)];
            const float t = time + 0.01f * static_cast<float>(m);
            for (const anim::AnimationClip* clip : {crowd.walk.get(), crowd.aim.get()}) {
                const float local = clip->wrap(t);
                for (std::size_t c = 0; c < clip->curves().size(); ++c) {
                    const anim::TransformCurve& curve = clip->curves()[c];
                    const engine::Vector4 v = curve.sample(local);
                    engine::Transform* part = mine[c % partsPerModel];
                    if (curve.property == anim::CurveProperty::Rotation)
                        part->setLocalRotation(engine::Quaternion(v.w, v.x, v.y, v.z));
                    else
                        part->setLocalPosition({v.x, v.y, v.z});
                }
            }
        }
    }
    state.counters["models"] = models;
}

BENCHMARK(SamplingBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(ControllerStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
