#pragma once

#include "platform/engine/Subsystem.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtCrowd;
struct dtCrowdAgentParams;

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace nav {

class NavMeshAgent;

// The navigation of one engine: the mesh of the loaded scenes and the crowd of agents walking on it.
//
// The mesh is built from every enabled NavMeshSurface when a scene loads, and again (at the next
// query or frame) whenever a surface or obstacle is switched on or off. Builds are cached in memory
// by their geometry. Once a frame, after lateUpdate, the crowd advances by the scaled frame time and
// the agents' transforms follow it.
class NavigationSystem : public engine::Subsystem {
public:
    explicit NavigationSystem(engine::Engine& engine);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The system of the current engine, or null when none is installed.
    static NavigationSystem* current();

    // The mesh, built first if anything has changed.
    NavMesh& navMesh();
    // Builds the mesh from the loaded scenes now. False (and an error in the log) when there is
    // walkable geometry but it cannot be built; the previous mesh then stays. No surface at all
    // clears the mesh and is not an error.
    bool rebuild();
    // Builds the mesh from given geometry instead of the scenes, until the next scene change.
    bool build(const NavBuildInput& input, const NavMeshBuildSettings& settings,
               std::string* error = nullptr);
    // The scenes' navigation geometry has changed; the mesh is built again when next needed.
    void markDirty() { dirty_ = true; }
    bool isDirty() const { return dirty_; }
    NavMeshCache& cache() { return cache_; }

    std::optional<NavMeshHit> samplePosition(const engine::Vector3& point, float maxDistance);
    NavMeshPath calculatePath(const engine::Vector3& from, const engine::Vector3& to);

    // Advances the crowd by `deltaTime` seconds and moves the agents' objects (the frame loop calls
    // this with the scaled frame time; nothing moves for 0).
    void updateAgents(float deltaTime);
    std::size_t agentCount() const { return agents_.size(); }

    // What the scene gives to a build: walkable geometry under the enabled surfaces, blocking
    // shapes of the carving obstacles, and the first surface's settings. Empty walkable geometry
    // when there is no surface.
    NavBuildInput gatherGeometry(NavMeshBuildSettings& settings) const;

    void lateFrame(float deltaTime) override;
    void sceneLoaded(engine::Scene& scene) override;
    void sceneUnloading(engine::Scene& scene) override;

private:
    friend class NavMeshAgent;

    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    bool ensureBuilt();
    void resetCrowd();
    void dropCrowd();
    // Puts an agent into the crowd at the mesh point nearest `position`; false when none is near.
    bool place(NavMeshAgent& agent, const engine::Vector3& position);
    void unplace(NavMeshAgent& agent);
    bool requestDestination(NavMeshAgent& agent);
    void syncParameters(NavMeshAgent& agent);
    dtCrowdAgentParams parametersOf(const NavMeshAgent& agent) const;
    bool needsWiderCrowd(const NavMeshAgent& agent) const;
    void followCrowd(NavMeshAgent& agent, float deltaTime);
    float remainingDistance(const NavMeshAgent& agent) const;

    engine::Engine& engine_;
    NavMesh mesh_;
    NavMeshCache cache_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    int crowdCapacity_ = 64;
    float crowdMaxRadius_ = 2.0f;
    std::vector<NavMeshAgent*> agents_;
    bool dirty_ = true;
    bool explicitBuild_ = false;
};

// Adds the navigation system to an engine (once; a second call returns the first system).
NavigationSystem& install(engine::Engine& engine);

// Queries on the current engine's navigation mesh; nothing found when no system is installed.
std::optional<NavMeshHit> samplePosition(const engine::Vector3& point, float maxDistance);
NavMeshPath calculatePath(const engine::Vector3& from, const engine::Vector3& to);

} // namespace nav
