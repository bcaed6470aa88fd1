// The on-foot fight's cost in the game's frame, headless, each against a baseline in the same run:
// - 40 outlaws on foot seeing, chasing and shooting at the player (who runs a wide circle among
//   them) over the navigation mesh, plus the
//   train (a locomotive and two wagons on their track) and 10 flickering lights, against the same
//   scene with the outlaws standing idle (their AI off);
// - one step of a particle system holding a burst of 2,000 particles, against a step of an empty one.

#include "actors/Lightflicker.h"
#include "actors/PathWay.h"
#include "actors/RegisterActorsTypes.h"
#include "actors/TrainManager.h"
#include "actors/TrainWayPointFollow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/character/Health.h"
#include "platform/packages/fpkit/CharacterDamage.h"
#include "platform/packages/fpkit/NpcAI.h"
#include "platform/packages/fpkit/NpcAttack.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct Fight {
    explicit Fight(bool fighting) {
        registerActorsTypes();
        physics::install(world.engine());
        nav::install(world.engine());

        auto& level = world.create("Level");
        level.addComponent<nav::NavMeshSurface>();
        auto& floor = world.create("Floor", &level);
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<physics::BoxCollider>().size = {160, 1, 160};
        // A few walls to see around.
        for (int i = 0; i < 6; ++i) {
            auto& wall = world.create("Wall", &level);
            wall.transform().setPosition({-25.0f + 10.0f * static_cast<float>(i), 1.5f, 12});
            wall.addComponent<physics::BoxCollider>().size = {4, 3, 0.5f};
        }

        auto& player = world.create("Player");
        this->player = &player;
        player.setTag("Player");
        player.addComponent<physics::CapsuleCollider>().center = {0, 0.9f, 0};
        player.addComponent<character::Health>().isImmortal = true;

        for (int i = 0; i < 40; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 40.0f;
            const float radius = 18.0f + 14.0f * static_cast<float>(i % 3);
            auto& outlaw = world.create("Outlaw");
            outlaw.setTag("Enemy");
            outlaw.transform().setPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
            outlaw.addComponent<physics::CapsuleCollider>().center = {0, 0.9f, 0};
            outlaw.addComponent<nav::NavMeshAgent>();
            auto& ai = outlaw.addComponent<fpkit::NpcAI>();
            ai.target = &player;
            ai.targetToDamage = &player;
            ai.fieldOfView = 360;
            ai.sightRange = 60;
            ai.attackRange = 22;
            ai.setEnabled(fighting);
            auto& gun = outlaw.addComponent<fpkit::NpcAttack>();
            gun.taggedDamage = {{"Player", 10}, {"Action", 10}, {"Enemy", 30}};
            outlaw.addComponent<fpkit::CharacterDamage>();
        }

        auto& track = world.create("Track");
        auto& path = track.addComponent<PathWay>();
        path.isCircular = true;
        for (int i = 0; i < 24; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 24.0f;
            world.create("Node", &track)
                .transform()
                .setPosition({70 * std::cos(angle), 0, 70 * std::sin(angle)});
        }
        auto& train = world.create("Train");
        auto& manager = train.addComponent<TrainManager>();
        for (int i = 0; i < 3; ++i) {
            auto& car = world.create("Car", &train);
            car.transform().setPosition({70, 0, -8.0f * static_cast<float>(i)});
            car.addComponent<physics::BoxCollider>().size = {2.4f, 3, 7};
            car.addComponent<physics::Rigidbody>().isKinematic = true;
            auto& follower = car.addComponent<TrainWayPointFollow>();
            follower.path = &path;
            manager.wagons.emplace_back(&car);
        }
        for (int i = 0; i < 10; ++i) {
            auto& lamp = world.create("Lantern");
            lamp.transform().setPosition({-20.0f + 4.0f * static_cast<float>(i), 2, -6});
            lamp.addComponent<render::Light>().type = render::LightType::Point;
            lamp.addComponent<Lightflicker>();
        }
        // Past the start-up frames: paths found, the first bursts under way.
        world.runFor(2.0f);
    }
    // The player runs a wide circle, so the outlaws keep turning, chasing and losing sight.
    void movePlayer() {
        clock += 1.0f / 60.0f;
        player->transform().setPosition({30 * std::cos(clock * 0.15f), 0, 30 * std::sin(clock * 0.15f)});
    }
    engine::testing::World world;
    engine::GameObject* player = nullptr;
    float clock = 0;
};

void runFight(benchmark::State& state, bool fighting) {
    Fight fight(fighting);
    for (auto _ : state) {
        fight.movePlayer();
        fight.world.step(1.0f / 60.0f);
    }
    // What the outlaws were doing at the end: attacking, chasing, and the shots they had fired.
    int attacking = 0, chasing = 0, shots = 0;
    for (auto* ai : fight.world.engine().findObjectsOfType<fpkit::NpcAI>()) {
        attacking += ai->state() == fpkit::NpcState::Attacking;
        chasing += ai->state() == fpkit::NpcState::Chasing;
        shots += ai->gameObject().getComponent<fpkit::NpcAttack>()->shotsFired();
    }
    state.counters["attacking"] = attacking;
    state.counters["chasing"] = chasing;
    state.counters["shots"] = shots;
}

void BM_Baseline_IdleNpcsTrainAndLights(benchmark::State& state) {
    runFight(state, false);
}
BENCHMARK(BM_Baseline_IdleNpcsTrainAndLights)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FortyNpcsFightingTrainAndLights(benchmark::State& state) {
    runFight(state, true);
}
BENCHMARK(BM_FortyNpcsFightingTrainAndLights)->Unit(benchmark::kMicrosecond)->UseRealTime();

struct Cloud {
    explicit Cloud(int burst) {
        registerActorsTypes();
        auto& g = world.create("Burst");
        system = &g.addComponent<render::ParticleSystem>();
        system->playOnAwake = false;
        system->maxParticles = 4000;
        // Long-lived, so the cloud stays 2,000 strong however many steps run.
        system->startLifetime = {1e6f, 1e6f};
        system->gravityModifier = 0.2f;
        system->drag = 0.5f;
        system->spreadAngle = 180;
        system->seed = 7;
        world.step(0.01f);
        if (burst > 0) system->Emit(burst);
    }
    engine::testing::World world;
    render::ParticleSystem* system = nullptr;
};

void BM_Baseline_EmptyParticleSystemStep(benchmark::State& state) {
    Cloud cloud(0);
    for (auto _ : state)
        cloud.system->simulate(1.0f / 60.0f);
}
BENCHMARK(BM_Baseline_EmptyParticleSystemStep)->Unit(benchmark::kMicrosecond);

void BM_ParticleBurstOf2000Step(benchmark::State& state) {
    Cloud cloud(2000);
    for (auto _ : state) {
        cloud.system->simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(cloud.system->particleCount());
    }
    state.counters["particles"] = static_cast<double>(cloud.system->particleCount());
}
BENCHMARK(BM_ParticleBurstOf2000Step)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
