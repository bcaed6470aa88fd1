// Physics costs on a level-sized world, each read against a brute-force loop over the same boxes in
// the same run:
// - a closest-hit ray of 50 m among 1,000 static boxes (target: 10 us a ray), against testing the ray
//   against every box;
// - one fixed step with 2,000 static boxes and 30 dynamic bodies in motion (target: 0.4 ms), against
//   a step without a broadphase: every static box's bounds recomputed from its transform and every
//   dynamic body tested against every static box (and, as argument 1, the same step with every static
//   box's bounds refreshed each step, as Bullet does by default).

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::Vector3;

struct Box {
    Vector3 center, half;
};

// Crates, rocks and buildings scattered over a 200 x 200 m level standing on y = 0.
std::vector<Box> level(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> spot(-100, 100), size(0.5f, 4.0f);
    std::vector<Box> boxes;
    for (int i = 0; i < count; ++i) {
        Vector3 half(size(random), size(random), size(random));
        boxes.push_back({Vector3(spot(random), half.y, spot(random)), half});
    }
    return boxes;
}

struct Ray {
    Vector3 origin, direction;
};

std::vector<Ray> rays(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-100, 100), angle(0, 6.2831853f), height(0.5f, 3.0f);
    std::vector<Ray> out;
    for (int i = 0; i < count; ++i) {
        float a = angle(random);
        out.push_back({Vector3(spot(random), height(random), spot(random)),
                       glm::normalize(Vector3(std::cos(a), -0.02f, std::sin(a)))});
    }
    return out;
}

class PhysicsWorld {
public:
    explicit PhysicsWorld(const std::vector<Box>& boxes) : system(physics::install(w.engine())) {
        engine::Log::setQuiet(true);
        physics::registerPhysicsTypes();
        for (const Box& b : boxes)
            add(b);
    }
    engine::GameObject& add(const Box& b) {
        engine::GameObject& g = w.create("Box");
        g.transform().setPosition(b.center);
        g.addComponent<physics::BoxCollider>().size = b.half * 2.0f;
        return g;
    }
    engine::testing::World w;
    physics::PhysicsSystem& system;
};

constexpr float rayLength = 50;

// Slab test of one ray against one box: the entry distance, or infinity.
float hitDistance(const Ray& r, const Box& b, float maxDistance) {
    float near = 0, far = maxDistance;
    for (int k = 0; k < 3; ++k) {
        float inverse = 1.0f / r.direction[k];
        float t0 = (b.center[k] - b.half[k] - r.origin[k]) * inverse;
        float t1 = (b.center[k] + b.half[k] - r.origin[k]) * inverse;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::numeric_limits<float>::infinity();
    }
    // Like the physics rays, a box the ray starts inside is not a hit.
    return near > 0 ? near : std::numeric_limits<float>::infinity();
}

void BM_Baseline_RaycastEveryBox(benchmark::State& state) {
    std::vector<Box> boxes = level(1000, 1);
    std::vector<Ray> list = rays(1024);
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = list[i++ & 1023];
        float best = std::numeric_limits<float>::infinity();
        for (const Box& b : boxes)
            best = std::min(best, hitDistance(r, b, rayLength));
        hits += best <= rayLength;
        benchmark::DoNotOptimize(best);
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Baseline_RaycastEveryBox);

void BM_Raycast50m_1000Statics(benchmark::State& state) {
    PhysicsWorld world(level(1000, 1));
    world.w.step(0.02f);
    std::vector<Ray> list = rays(1024);
    std::size_t i = 0, hits = 0;
    physics::RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = list[i++ & 1023];
        hits += physics::Physics::raycast(r.origin, r.direction, hit, rayLength);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast50m_1000Statics);

// 30 crates dropped over the middle of the level, woken every step so none rests.
std::vector<Box> crates() {
    std::vector<Box> out;
    for (int i = 0; i < 30; ++i)
        out.push_back({Vector3(static_cast<float>(i % 6) * 1.5f - 4, 1 + static_cast<float>(i / 6) * 1.2f,
                               static_cast<float>(i % 5) * 1.5f - 3),
                       Vector3(0.4f)});
    return out;
}

void BM_Baseline_StepWithoutBroadphase(benchmark::State& state) {
    std::vector<Box> statics = level(1999, 2);
    statics.push_back({Vector3(0, -0.5f, 0), Vector3(100, 0.5f, 100)});
    PhysicsWorld world(statics);
    std::vector<engine::GameObject*> objects;
    for (engine::Scene* scene : world.w.engine().loadedScenes())
        for (engine::GameObject* g : scene->allObjects())
            objects.push_back(g);
    std::vector<Box> moving = crates();
    std::vector<Box> bounds(objects.size());
    for (auto _ : state) {
        std::size_t overlaps = 0;
        for (std::size_t k = 0; k < objects.size(); ++k) {
            const engine::Transform& t = objects[k]->transform();
            Vector3 half = statics[k].half * glm::abs(t.lossyScale());
            engine::Quaternion q = t.rotation();
            glm::mat3 m = glm::mat3_cast(q);
            Vector3 extent = glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z;
            bounds[k] = {t.position(), extent};
        }
        for (Box& d : moving) {
            for (const Box& s : bounds) {
                Vector3 gap = glm::abs(d.center - s.center) - (d.half + s.half);
                overlaps += gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
            }
            d.center.y += 1e-6f;
        }
        benchmark::DoNotOptimize(overlaps);
    }
}
BENCHMARK(BM_Baseline_StepWithoutBroadphase)->Unit(benchmark::kMicrosecond);

void BM_FixedStep_2000Statics_30Dynamic(benchmark::State& state) {
    std::vector<Box> statics = level(1999, 2);
    statics.push_back({Vector3(0, -0.5f, 0), Vector3(100, 0.5f, 100)});
    PhysicsWorld world(statics);
    std::vector<physics::Rigidbody*> bodies;
    for (const Box& b : crates())
        bodies.push_back(&world.add(b).addComponent<physics::Rigidbody>());
    // Argument 1: Bullet's default of refreshing every object's bounds each step, statics included.
    world.system.bullet().world.setForceUpdateAllAabbs(state.range(0) == 1);
    for (int i = 0; i < 25; ++i)
        world.system.fixedStep(0.02f);
    int n = 0;
    for (auto _ : state) {
        // Keep the pile stirred so the bodies stay awake.
        if (++n % 50 == 0)
            for (physics::Rigidbody* b : bodies)
                b->addForce({0, 6, 0}, physics::ForceMode::VelocityChange);
        for (physics::Rigidbody* b : bodies)
            b->wakeUp();
        world.system.fixedStep(0.02f);
    }
}
BENCHMARK(BM_FixedStep_2000Statics_30Dynamic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
