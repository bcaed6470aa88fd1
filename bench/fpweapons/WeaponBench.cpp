// The first-person kit's hot paths.
//
// A weapon's per-frame step (target: at most 1 µs): a revolver in hand, ready, with no button held,
// its update() called once per iteration; baseline in the same run: an empty behaviour's update()
// called the same way.
//
// A shotgun burst (target: at most 0.2 ms): raycastfire.fire() with `projectilecount` 12 and the
// hip spread, in a range of 500 static box colliders; baseline in the same run: the same twelve
// rays cast straight through the physics query with nothing done on a hit.

#include "fpweapons/ClipTimer.h"
#include "fpweapons/KitSupport.h"
#include "fpweapons/RegisterFpweaponsTypes.h"
#include "fpweapons/camerarotate.h"
#include "fpweapons/playercontroller.h"
#include "fpweapons/playerrotate.h"
#include "fpweapons/raycastfire.h"
#include "fpweapons/revolver.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/Camera.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

class EmptyBehaviour : public engine::Behaviour {
public:
    void update() override {}
};

// The first-person rig on a floor: player, camera, firer, and a revolver in hand.
struct Rig {
    Rig() {
        physics::install(w.engine());
        physics::registerPhysicsTypes();
        registerFpweaponsTypes();
        kit::seedRandom(7);
        engine::GameObject& floor = w.create("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<physics::BoxCollider>().size = {200, 1, 200};
        player = &w.create("playerController");
        player->setActive(false);
        player->setLayer(8);
        player->addComponent<physics::CharacterMover>().center = {0, 1, 0};
        player->addComponent<playerrotate>();
        player->addComponent<weaponselector>();
        auto& control = player->addComponent<playercontroller>();
        view = &w.create("Main Camera", player);
        view->transform().setLocalPosition({0, 1.75f, 0});
        view->addComponent<render::Camera>();
        view->addComponent<camerarotate>();
        control.mycamera = &view->transform();
        control.recoilCamera = view;
        firerObject = &w.create("Firer", view);
        firer = &firerObject->addComponent<raycastfire>();
        firer->mask = ~((1 << 8) | (1 << 2));
    }
    void wake() {
        player->setActive(true);
        for (int i = 0; i < 30; ++i)
            w.step(0.02f);
    }

    engine::testing::World w;
    engine::GameObject* player = nullptr;
    engine::GameObject* view = nullptr;
    engine::GameObject* firerObject = nullptr;
    raycastfire* firer = nullptr;
};

void BM_Baseline_EmptyBehaviourUpdate(benchmark::State& state) {
    Rig rig;
    engine::GameObject& g = rig.w.create("Empty", rig.view);
    engine::Behaviour* b = &g.addComponent<EmptyBehaviour>();
    rig.wake();
    for (auto _ : state) {
        b->update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Baseline_EmptyBehaviourUpdate)->Unit(benchmark::kNanosecond);

void BM_WeaponPerFrameStep(benchmark::State& state) {
    Rig rig;
    engine::GameObject& g = rig.w.create("Revolver", rig.view);
    auto& clips = g.addComponent<ClipTimer>();
    clips.setClip("ready", 0.2f);
    clips.setClip("fire", 0.5f);
    auto& gun = g.addComponent<revolver>();
    gun.rayfirer = rig.firerObject;
    gun.player = rig.player;
    gun.recoilCamera = rig.view;
    gun.readyAnim = "ready";
    gun.fireAnim = "fire";
    gun.currentammo = 6;
    rig.player->getComponent<weaponselector>()->weapons.emplace_back(&g);
    rig.wake();
    engine::Behaviour* b = &gun;
    for (auto _ : state) {
        b->update();
        benchmark::ClobberMemory();
    }
    if (gun.faulty()) state.SkipWithError("the revolver switched itself off");
}
BENCHMARK(BM_WeaponPerFrameStep)->Unit(benchmark::kNanosecond);

// 500 static boxes: twenty rows of twenty-five posts and boards down a 100 m range.
void buildRange(Rig& rig) {
    for (int row = 0; row < 20; ++row)
        for (int i = 0; i < 25; ++i) {
            engine::GameObject& g = rig.w.create("Board");
            g.transform().setPosition(
                {-12.0f + i, 1.0f + 0.3f * static_cast<float>(i % 3), 4.0f + 5.0f * row});
            g.addComponent<physics::BoxCollider>().size = {0.6f, 0.9f, 0.06f};
        }
}

void BM_Baseline_TwelveRawRays(benchmark::State& state) {
    Rig rig;
    buildRange(rig);
    rig.wake();
    const engine::Vector3 origin = rig.firerObject->transform().position();
    std::vector<engine::Vector3> directions;
    for (int i = 0; i < 12; ++i)
        directions.push_back(glm::normalize(
            engine::Vector3(0.1f * std::sin(static_cast<float>(i)), 0.1f * std::cos(1.7f * i), 1)));
    physics::RaycastHit hit;
    for (auto _ : state) {
        int hits = 0;
        for (const engine::Vector3& d : directions)
            hits += physics::Physics::raycast(origin, d, hit, 100, rig.firer->mask) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Baseline_TwelveRawRays)->Unit(benchmark::kMicrosecond);

void BM_ShotgunBurst12Rays_500Statics(benchmark::State& state) {
    Rig rig;
    buildRange(rig);
    rig.wake();
    rig.firer->projectilecount = 12;
    rig.firer->inaccuracy = 0.1f;
    rig.firer->range = 100;
    for (auto _ : state) {
        rig.firer->fire();
        benchmark::ClobberMemory();
    }
    state.counters["hits/burst"] =
        benchmark::Counter(static_cast<double>(rig.firer->hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ShotgunBurst12Rays_500Statics)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
