#pragma once

#include "platform/engine/Subsystem.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavTileStore.h"

#include <filesystem>
#include <future>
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
// The mesh is built from every enabled NavMeshSurface when a scene loads, taking the tiles of the
// scene's bake (scenes/NAME.nav in the bake folder, written by `sundown bake`) whose geometry is
// unchanged; a missing or stale bake is built from the geometry with one warning, so the mesh is
// never out of date, only slower to make. Builds are also cached in memory by their geometry.
//
// When a surface or obstacle is switched on or off during play, the tiles it touches are built
// again on a worker thread while the old mesh stays in use; the new tiles go in at the end of the
// next frame (the main thread waits only if the worker is not done by then), in place, so agents
// keep walking. Once a frame, after lateUpdate, the crowd advances by the scaled frame time and the
// agents' transforms follow it.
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
    // Builds the mesh from the loaded scenes now, on this thread (a rebuild in progress on the worker
    // is finished first). False (and an error in the log) when there is walkable geometry but it
    // cannot be built; the previous mesh then stays. No surface at all clears the mesh and is not an
    // error.
    bool rebuild();
    // Where the scenes' baked meshes are read from (NAME.nav for scene NAME); empty for none. Set to
    // the content folder's scenes/ when the system is installed.
    void setBakeFolder(std::filesystem::path folder) { bakeFolder_ = std::move(folder); }
    const std::filesystem::path& bakeFolder() const { return bakeFolder_; }
    // How the last build went (tiles with geometry, how many Recast built).
    const NavBuildStats& lastBuildStats() const { return lastStats_; }
    // Whether a rebuild is running on the worker; finishPendingRebuild waits for it and puts it in.
    bool rebuildPending() const { return pending_.valid(); }
    void finishPendingRebuild();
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
    struct PendingResult {
        std::shared_ptr<NavMeshTiles> tiles;
        NavMeshBuildSettings settings;
        NavBuildStats stats;
        std::string error;
    };

    bool ensureBuilt();
    void startPendingRebuild();
    NavTileStore storeForBuild() const;
    void loadBake(const engine::Scene& scene);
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
    std::filesystem::path bakeFolder_;
    // The loaded scene's bake, and whether that scene comes from a file (so a bake is expected).
    std::shared_ptr<const NavMeshTiles> bake_;
    std::string bakeScene_;
    std::string bakeProblem_;
    bool bakeExpected_ = false;
    bool bakeWarned_ = false;
    NavBuildStats lastStats_;
    std::future<PendingResult> pending_;
    long long pendingFrame_ = 0;
};

// Adds the navigation system to an engine (once; a second call returns the first system).
NavigationSystem& install(engine::Engine& engine);

// Queries on the current engine's navigation mesh; nothing found when no system is installed.
std::optional<NavMeshHit> samplePosition(const engine::Vector3& point, float maxDistance);
NavMeshPath calculatePath(const engine::Vector3& from, const engine::Vector3& to);

} // namespace nav
