/*
 * Turns scene geometry into a navigation mesh and moves agents over it with a Detour crowd.
 * Geometry is gathered on the calling thread, then built either at once (rebuild, build) or by a
 * worker whose result a later frame takes in. The crowd keeps a pointer to the Detour mesh, so it
 * is dropped before a build and set up again afterwards, and each agent's crowdIndex_ is valid
 * only for the crowd that issued it. Each frame, updateAgents places agents that are off the crowd
 * or were moved, sends changed parameters, advances the crowd and copies its positions back to the
 * transforms.
 */
#include "platform/nav/NavigationSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/nav/NavBakeFile.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"

#if defined(SUNDOWN_NAV_WITH_PHYSICS)
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#endif

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

namespace nav {

namespace {

// Which system belongs to which engine. Components reach their system through this rather than the
// engine's subsystem table, so they stay safe while an engine is being torn down.
std::unordered_map<const engine::Engine*, NavigationSystem*>& systems() {
    // A function-local static is constructed on first use, so an engine created during static
    // initialisation elsewhere still finds the table ready.
    static std::unordered_map<const engine::Engine*, NavigationSystem*> table;
    return table;
}

// Agents closer than this to their destination (or their stopping distance) have arrived.
constexpr float arrivalTolerance = 0.05f;
// Agents wider than this are treated as this wide by the crowd.
constexpr float widestCrowdRadius = 10.0f;
// The transform moved by more than this since the system placed it: something else moved it.
constexpr float movedTolerance = 0.001f;

// Guards place(): a NaN or infinite coordinate would make the nearest-polygon search meaningless.
bool finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Adds the shapes of one object's components, one entry per component.
void shapesOf(const engine::GameObject& object, std::vector<NavTriangles>& out) {
    // A component that is both NavGeometry and a collider contributes once, through the
    // NavGeometry branch. Shapes stay separate because gatherBlocking passes them on as individual
    // obstacles, while gatherWalkable merges them.
    for (const auto& component : object.components()) {
        if (!component || component->isDestroying()) continue;
        NavTriangles shape;
        if (const auto* geometry = dynamic_cast<const NavGeometry*>(component.get())) {
            // Only a Behaviour can be switched off, so geometry on any other kind of component
            // counts as long as it is not being destroyed.
            if (const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
                behaviour && !behaviour->enabled())
                continue;
            geometry->appendTriangles(shape.vertices, shape.indices);
        }
#if defined(SUNDOWN_NAV_WITH_PHYSICS)
        else if (const auto* collider = dynamic_cast<const physics::Collider*>(component.get())) {
            // Trigger volumes are not solid, and what moves (a body pushed by physics, a character
            // mover) is not level geometry.
            if (!collider->enabled() || collider->isTrigger || collider->isMover()) continue;
            // A kinematic body is not pushed by physics, so its colliders still count as level
            // geometry; a collider with no body at all counts too.
            if (const physics::Rigidbody* body = collider->attachedRigidbody(); body && !body->isKinematic)
                continue;
            collider->appendTriangles(shape.vertices, shape.indices);
        }
#endif
        if (!shape.empty()) out.push_back(std::move(shape));
    }
}

// Tells gatherWalkable where to stop. An obstacle or agent is left out whatever its enabled state,
// even on the surface root itself. A nested surface is left out only while enabled, because
// gatherGeometry then visits it as a root of its own and its triangles would otherwise be added
// twice.
bool leftOutOfSurface(const engine::GameObject& object, const engine::GameObject& surfaceRoot) {
    if (object.getComponent<NavMeshObstacle>() || object.getComponent<NavMeshAgent>()) return true;
    if (&object != &surfaceRoot)
        if (const auto* inner = object.getComponent<NavMeshSurface>(); inner && inner->enabled()) return true;
    return false;
}

// Walks depth first and returns before recursing, so an inactive, dying or left-out object takes
// its whole subtree with it. surfaceRoot is handed down unchanged so that only the starting object
// is exempt from the nested-surface test.
void gatherWalkable(const engine::GameObject& object, const engine::GameObject& surfaceRoot,
                    NavTriangles& out) {
    if (!object.activeInHierarchy() || object.isDestroying() || leftOutOfSurface(object, surfaceRoot)) return;
    std::vector<NavTriangles> shapes;
    shapesOf(object, shapes);
    for (const auto& s : shapes)
        out.append(s);
    for (const engine::Transform* child : object.transform().children())
        gatherWalkable(child->gameObject(), surfaceRoot, out);
}

// Unlike gatherWalkable, this descends through nested surfaces and obstacles; only agents,
// inactive objects and dying objects cut off a branch.
void gatherBlocking(const engine::GameObject& object, std::vector<NavTriangles>& out) {
    if (!object.activeInHierarchy() || object.isDestroying() || object.getComponent<NavMeshAgent>()) return;
    shapesOf(object, out);
    for (const engine::Transform* child : object.transform().children())
        gatherBlocking(child->gameObject(), out);
}

engine::Vector3 toVector(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// Out-of-range field values (a negative speed, a radius wider than the crowd searches) are clamped
// rather than handed to Detour.
dtCrowdAgentParams NavigationSystem::parametersOf(const NavMeshAgent& agent) const {
    // Both ranges grow with the radius but have a floor. A radius of 0.5 gives a collision range
    // of 4 and an optimisation range of 15; a radius of 0.1 would give 0.8 and 3, so the floors of
    // 1 and 5 apply.
    dtCrowdAgentParams params{};
    params.radius = std::clamp(agent.radius, 0.01f, crowdMaxRadius_);
    params.height = std::max(0.01f, agent.height);
    params.maxAcceleration = std::max(0.0f, agent.acceleration);
    params.maxSpeed = std::max(0.0f, agent.speed);
    params.collisionQueryRange = std::max(params.radius * 8.0f, 1.0f);
    params.pathOptimizationRange = std::max(params.radius * 30.0f, 5.0f);
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Type 0 selects the avoidance settings that resetCrowd writes to slot 0, and filter 0 is the
    // one requestDestination searches with. Change these indices together.
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    return params;
}

// False once the crowd already has the widest radius allowed. Without that second test an agent of
// radius 12 would ask for a new crowd every frame.
bool NavigationSystem::needsWiderCrowd(const NavMeshAgent& agent) const {
    return agent.radius > crowdMaxRadius_ && crowdMaxRadius_ < widestCrowdRadius;
}

void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavigationSystem::NavigationSystem(engine::Engine& engine) : engine_(engine) {
    systems()[&engine] = this;
}

// Agents may outlive the system, so their back pointers and crowd indices are cleared here. The
// table entry is removed only if it still names this system, since a later one for the same engine
// would have overwritten it.
NavigationSystem::~NavigationSystem() {
    if (pending_.valid()) pending_.wait();
    for (NavMeshAgent* agent : agents_) {
        agent->system_ = nullptr;
        agent->crowdIndex_ = -1;
    }
    auto it = systems().find(&engine_);
    if (it != systems().end() && it->second == this) systems().erase(it);
}

// Engine::exists() is asked first so that Engine::current() is not called without an engine. An
// engine that has no system in the table also gives null.
NavigationSystem* NavigationSystem::current() {
    if (!engine::Engine::exists()) return nullptr;
    auto it = systems().find(&engine::Engine::current());
    return it == systems().end() ? nullptr : it->second;
}

NavigationSystem& install(engine::Engine& engine) {
    if (auto* existing = engine.subsystem<NavigationSystem>()) return *existing;
    NavigationSystem& system = engine.addSubsystem<NavigationSystem>(engine);
    system.setBakeFolder(engine.assets().contentDir() / "scenes");
    return system;
}

std::optional<NavMeshHit> samplePosition(const engine::Vector3& point, float maxDistance) {
    NavigationSystem* system = NavigationSystem::current();
    return system ? system->samplePosition(point, maxDistance) : std::nullopt;
}

NavMeshPath calculatePath(const engine::Vector3& from, const engine::Vector3& to) {
    NavigationSystem* system = NavigationSystem::current();
    return system ? system->calculatePath(from, to) : NavMeshPath{};
}

// May build on the calling thread when no mesh exists yet. When one does exist, the caller gets
// the present mesh while the changed one is built on the worker.
NavMesh& NavigationSystem::navMesh() {
    ensureBuilt();
    return mesh_;
}

std::optional<NavMeshHit> NavigationSystem::samplePosition(const engine::Vector3& point, float maxDistance) {
    return navMesh().samplePosition(point, maxDistance);
}

NavMeshPath NavigationSystem::calculatePath(const engine::Vector3& from, const engine::Vector3& to) {
    return navMesh().calculatePath(from, to);
}

// Leaves settings untouched when there is no enabled surface. Surfaces whose settings differ still
// contribute their geometry; only their settings are ignored.
NavBuildInput NavigationSystem::gatherGeometry(NavMeshBuildSettings& settings) const {
    NavBuildInput input;
    bool haveSettings = false;
    for (NavMeshSurface* surface : engine_.findObjectsOfType<NavMeshSurface>()) {
        if (!surface->enabled()) continue;
        if (!haveSettings) {
            settings = surface->settings();
            haveSettings = true;
        } else if (!(surface->settings() == settings)) {
            engine::Log::logWarning(
                "NavMeshSurface on " + surface->gameObject().path() +
                ": its settings differ from the first surface's; the first surface's are used");
        }
        gatherWalkable(surface->gameObject(), surface->gameObject(), input.walkable);
    }
    // Obstacles only cut into walkable ground, so with none there is nothing to collect, and
    // callers test walkable.empty() to recognise this case.
    if (input.walkable.empty()) return input;
    for (NavMeshObstacle* obstacle : engine_.findObjectsOfType<NavMeshObstacle>())
        if (obstacle->enabled() && obstacle->carve) gatherBlocking(obstacle->gameObject(), input.obstacles);
    return input;
}

// Geometry given through build() is protected here: while explicitBuild_ is set, a dirty flag does
// not start a scene rebuild. The result says whether a mesh can be used now, not whether it is
// current.
bool NavigationSystem::ensureBuilt() {
    if (dirty_ && !explicitBuild_) {
        // Without a mesh there is nothing to walk on meanwhile, so the first one is built at once.
        if (!mesh_.isBuilt()) return rebuild();
        // With a worker already running, dirty_ stays set, so a change made during the build
        // starts another one after the first has been collected.
        if (!pending_.valid()) startPendingRebuild();
    }
    return mesh_.isBuilt();
}

// Offers two sources of finished tiles: the scene's bake and the mesh in use. The second lets a
// rebuild after a small change during play keep tiles that were themselves built from geometry.
NavTileStore NavigationSystem::storeForBuild() const {
    NavTileStore store;
    store.add(bake_);
    store.add(mesh_.tiles());
    return store;
}

void NavigationSystem::startPendingRebuild() {
    // Cleared before gathering, so that a markDirty() arriving while the worker runs is not lost.
    dirty_ = false;
    NavMeshBuildSettings settings;
    NavBuildInput input = gatherGeometry(settings);
    if (input.walkable.empty()) {
        dropCrowd();
        mesh_.clear();
        return;
    }
    // lateFrame compares against this number so the result is never taken in during the frame that
    // started it.
    pendingFrame_ = engine_.time().frameCount();
    // The captures are evaluated here, on the calling thread, and the task owns them, so the
    // worker never reads scene objects or members of this system.
    pending_ = std::async(
        std::launch::async, [input = std::move(input), settings, store = storeForBuild()]() -> PendingResult {
            PendingResult result;
            result.settings = settings;
            // Standard exceptions become an error text, so pending_.get() does not rethrow them on
            // the main thread and finishPendingRebuild can log them like any other failed build.
            try {
                result.tiles = buildNavMeshTiles(input, settings, result.error, &store, &result.stats);
            } catch (const std::exception& e) {
                result.tiles = nullptr;
                result.error = std::string("navigation build failed: ") + e.what();
            }
            return result;
        });
}

// Blocks in get() until the worker is done, and get() also leaves pending_ invalid, which allows
// the next rebuild to start. Without tiles the present mesh and crowd are left alone.
void NavigationSystem::finishPendingRebuild() {
    if (!pending_.valid()) return;
    PendingResult result = pending_.get();
    if (!result.tiles) {
        engine::Log::logError("Navigation mesh not rebuilt: " + result.error);
        return;
    }
    bool replaced = false;
    std::string error;
    if (!mesh_.adopt(result.tiles, result.settings, replaced, &error)) {
        engine::Log::logError("Navigation mesh not rebuilt: " + error);
        resetCrowd();
        return;
    }
    lastStats_ = result.stats;
    // Tiles exchanged inside the same mesh leave the crowd's pointer good and agents keep their
    // paths. A replaced mesh needs a new crowd.
    if (replaced) resetCrowd();
}

// Everything about the previous scene's bake is reset first, so its tiles and its warning state do
// not carry over. A failure here is only remembered in bakeProblem_; rebuild() reports it if tiles
// really had to be built.
void NavigationSystem::loadBake(const engine::Scene& scene) {
    bake_.reset();
    bakeScene_ = scene.name();
    bakeProblem_.clear();
    bakeWarned_ = false;
    bakeExpected_ = false;
    if (bakeFolder_.empty()) return;
    std::error_code ec;
    // A scene without a .json file in this folder is taken to be made in code, so no bake is
    // expected and no warning is given.
    bakeExpected_ = std::filesystem::is_regular_file(bakeFolder_ / (scene.name() + ".json"), ec);
    const std::filesystem::path path = bakeFolder_ / (scene.name() + ".nav");
    if (!std::filesystem::exists(path, ec)) {
        bakeProblem_ = "there is no bake";
        return;
    }
    std::string error;
    bake_ = NavBakeFile::read(path, error);
    if (!bake_) bakeProblem_ = "its bake cannot be used (" + error + ")";
}

bool NavigationSystem::rebuild() {
    // The worker's result is waited for and thrown away, because the geometry is gathered afresh
    // below and that older result must not be put in over it later.
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    dirty_ = false;
    explicitBuild_ = false;
    NavMeshBuildSettings settings;
    NavBuildInput input = gatherGeometry(settings);
    if (input.walkable.empty()) {
        if (mesh_.isBuilt()) {
            dropCrowd();
            mesh_.clear();
        }
        return false;
    }
    // The crowd holds on to the old mesh, so it goes first; it is set up again on whichever mesh
    // stands after the build.
    dropCrowd();
    std::string error;
    const NavTileStore store = storeForBuild();
    lastStats_ = {};
    const bool built = mesh_.build(input, settings, &cache_, &error, &store, &lastStats_);
    if (!built) engine::Log::logError("Navigation mesh not built: " + error);
    // Warns at most once per loadBake. If three of forty tiles had to be built, the message says
    // "built 3 of 40"; if all came from stored tiles, built is 0 and nothing is logged.
    if (built && bakeExpected_ && !bakeWarned_ && lastStats_.built > 0) {
        bakeWarned_ = true;
        if (bakeProblem_.empty()) bakeProblem_ = "its bake is out of date";
        engine::Log::logWarning("Navigation of scene '" + bakeScene_ + "': " + bakeProblem_ + "; built " +
                                std::to_string(lastStats_.built) + " of " + std::to_string(lastStats_.tiles) +
                                " tiles from its geometry (run `sundown bake` to bake it ahead)");
    }
    resetCrowd();
    return built;
}

// Builds without a tile store, so neither the bake nor the old mesh is consulted, only the cache.
// On failure dirty_ and explicitBuild_ keep their values, and the crowd is set up again on
// whichever mesh stands.
bool NavigationSystem::build(const NavBuildInput& input, const NavMeshBuildSettings& settings,
                             std::string* error) {
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    std::string why;
    dropCrowd();
    const bool built = mesh_.build(input, settings, &cache_, &why);
    if (built) {
        dirty_ = false;
        explicitBuild_ = true;
    } else if (error) {
        *error = why;
    }
    resetCrowd();
    return built;
}

// The bake has to be read before rebuild(), which hands it to the builder through storeForBuild().
void NavigationSystem::sceneLoaded(engine::Scene& scene) {
    // A new scene gets its mesh at once, before its first frame.
    loadBake(scene);
    explicitBuild_ = false;
    rebuild();
}

void NavigationSystem::sceneUnloading(engine::Scene&) {
    // A rebuild of the scene going away is of no use.
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    explicitBuild_ = false;
    dirty_ = true;
}

// Indices are cleared together with the crowd; a stale one would refer to some other agent's slot
// in the next crowd.
void NavigationSystem::dropCrowd() {
    for (NavMeshAgent* agent : agents_)
        agent->crowdIndex_ = -1;
    crowd_.reset();
}

// Puts every registered agent into a new crowd, which loses their current velocity and corridor.
// Without a mesh it ends with no crowd, and all agents wait with index -1 for updateAgents to
// place them.
void NavigationSystem::resetCrowd() {
    dropCrowd();
    if (!mesh_.isBuilt()) return;
    // The radius only grows: starting at 2, an agent of radius 3 raises it to 3, and it stays
    // there after that agent has gone.
    for (NavMeshAgent* agent : agents_)
        crowdMaxRadius_ = std::min(widestCrowdRadius, std::max(crowdMaxRadius_, agent->radius));
    // Doubling keeps resets rare: the 65th agent takes the capacity from 64 to 128.
    while (crowdCapacity_ < static_cast<int>(agents_.size()))
        crowdCapacity_ *= 2;
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(crowdCapacity_, crowdMaxRadius_, mesh_.detourMesh())) {
        crowd_.reset();
        engine::Log::logError("Navigation crowd could not be set up");
        return;
    }
    // Avoidance of moderate quality: good enough for riders and townsfolk, cheap enough for a crowd.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    for (NavMeshAgent* agent : agents_) {
        // An agent with no mesh nearby stays registered and is tried again each frame. One that
        // has arrived keeps its place but is not sent off again.
        if (!place(*agent, agent->transform().position())) continue;
        if (agent->hasDestination_ && !agent->arrived_) requestDestination(*agent);
    }
}

void NavigationSystem::addAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    agent.system_ = this;
    // While a scene is being activated the mesh is usually out of date; the agent is placed when
    // it is next built.
    if ((dirty_ && !explicitBuild_) || !crowd_) return;
    if (static_cast<int>(agents_.size()) > crowdCapacity_ || needsWiderCrowd(agent)) {
        // The crowd has a fixed size and search radius; make a bigger one with everyone in it.
        resetCrowd();
        return;
    }
    place(agent, agent.transform().position());
}

// unplace comes first because it needs the crowd index to free the slot for another agent.
void NavigationSystem::removeAgent(NavMeshAgent& agent) {
    unplace(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
    agent.system_ = nullptr;
}

// Also used to move an agent already in the crowd. It snaps the object's transform to the mesh,
// and the new slot has no target, so callers follow with requestDestination when the agent is
// still under way.
bool NavigationSystem::place(NavMeshAgent& agent, const engine::Vector3& position) {
    if (!crowd_ || !finite(position)) return false;
    const engine::Vector3 extents = mesh_.searchExtents();
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can report success with a zero reference when no polygon lies within the extents, so
    // both results are tested.
    if (dtStatusFailed(
            mesh_.detourQuery()->findNearestPoly(&position.x, &extents.x, &filter, &ref, nearest)) ||
        !ref)
        return false;
    // The old slot is given up only after a polygon has been found, so a failed search leaves the
    // agent where it was in the crowd.
    unplace(agent);
    const dtCrowdAgentParams params = parametersOf(agent);
    const int index = crowd_->addAgent(nearest, &params);
    if (index < 0) return false;
    agent.crowdIndex_ = index;
    agent.sentSpeed_ = agent.speed;
    agent.sentAcceleration_ = agent.acceleration;
    agent.sentRadius_ = agent.radius;
    agent.sentHeight_ = agent.height;
    agent.placedAt_ = toVector(nearest);
    agent.transform().setPosition(agent.placedAt_);
    // A new slot knows nothing of an earlier stop, so a zero velocity is requested to hold the
    // agent still.
    if (agent.stopped_) {
        const float still[3] = {0, 0, 0};
        crowd_->requestMoveVelocity(index, still);
    }
    return true;
}

void NavigationSystem::unplace(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// Snaps the destination to the nearest polygon but leaves destination_ itself as given. For a
// stopped agent it returns true without asking the crowd to move.
bool NavigationSystem::requestDestination(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0) return false;
    const engine::Vector3 extents = mesh_.searchExtents();
    const dtQueryFilter* filter = crowd_->getFilter(0);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(
            mesh_.detourQuery()->findNearestPoly(&agent.destination_.x, &extents.x, filter, &ref, nearest)) ||
        !ref)
        return false;
    agent.arrived_ = false;
    agent.partial_ = false;
    if (agent.stopped_) return true;
    return crowd_->requestMoveTarget(agent.crowdIndex_, ref, nearest);
}

// The sent values are the raw fields, not the clamped ones. A speed of -1 is sent as 0 but
// remembered as -1, so it compares equal next frame and is not sent again.
void NavigationSystem::syncParameters(NavMeshAgent& agent) {
    if (agent.speed == agent.sentSpeed_ && agent.acceleration == agent.sentAcceleration_ &&
        agent.radius == agent.sentRadius_ && agent.height == agent.sentHeight_)
        return;
    const dtCrowdAgentParams params = parametersOf(agent);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    agent.sentSpeed_ = agent.speed;
    agent.sentAcceleration_ = agent.acceleration;
    agent.sentRadius_ = agent.radius;
    agent.sentHeight_ = agent.height;
}

void NavigationSystem::lateFrame(float) {
    // A rebuild started in an earlier frame goes in now, at the same frame on every machine.
    if (pending_.valid() && engine_.time().frameCount() > pendingFrame_) finishPendingRebuild();
    // The engine's scaled delta: agents stand still while the time scale is 0.
    updateAgents(engine_.time().deltaTime());
}

// Placing and parameter changes happen even for a delta of 0, so agents still reach the mesh while
// time is stopped; only the crowd step and followCrowd are skipped.
void NavigationSystem::updateAgents(float deltaTime) {
    if (!ensureBuilt() || !crowd_ || agents_.empty()) return;
    bool grow = false;
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) {
            // Not on the mesh yet (it was built after the agent arrived, or the agent was off it).
            if (place(*agent, agent->transform().position()) && agent->hasDestination_ && !agent->arrived_)
                requestDestination(*agent);
            continue;
        }
        const engine::Vector3 now = agent->transform().position();
        // Something else moved the object, so the crowd is told to continue from there. If no mesh
        // is near, the agent keeps its old slot and followCrowd brings the object back at the next
        // step.
        if (glm::length(now - agent->placedAt_) > movedTolerance) {
            if (place(*agent, now) && agent->hasDestination_ && !agent->arrived_) requestDestination(*agent);
            continue;
        }
        if (needsWiderCrowd(*agent)) grow = true;
        syncParameters(*agent);
    }
    // Left until after the loop because resetCrowd places every agent again; one reset serves
    // however many agents have grown.
    if (grow) resetCrowd();
    if (!(deltaTime > 0)) return;
    crowd_->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0) followCrowd(*agent, deltaTime);
}

void NavigationSystem::followCrowd(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent.crowdIndex_);
    if (!crowdAgent || !crowdAgent->active) return;
    // Until the crowd has a valid path its corners and partial flag say nothing about this
    // destination, so arrival is not judged yet.
    if (agent.hasDestination_ && !agent.arrived_ && !agent.stopped_ &&
        crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID) {
        agent.partial_ = crowdAgent->partial;
        // Brake in time to come to rest at the stopping distance rather than beyond it.
        const float speed = glm::length(toVector(crowdAgent->vel));
        // Stopping distance from v²/2a: at speed 4 and acceleration 8 that is 16 / 16 = 1, so with
        // a stoppingDistance of 0 the agent starts braking 1.05 before the end. Zero acceleration
        // would divide by zero.
        const float braking = agent.acceleration > 0 ? speed * speed / (2 * agent.acceleration) : 0.0f;
        const float stopAt = std::max(agent.stoppingDistance, arrivalTolerance) + braking;
        if (remainingDistance(agent) <= stopAt) {
            agent.arrived_ = true;
            crowd_->resetMoveTarget(agent.crowdIndex_);
        }
    }
    engine::Transform& transform = agent.transform();
    // Recorded along with the transform so that the next updateAgents does not mistake this move
    // for an outside one.
    agent.placedAt_ = toVector(crowdAgent->npos);
    transform.setPosition(agent.placedAt_);
    const engine::Vector3 velocity = toVector(crowdAgent->vel);
    const engine::Vector3 flat(velocity.x, 0, velocity.z);
    // Height is ignored so that agents stay upright on slopes. The length test keeps a nearly
    // still agent from turning about and avoids normalising a zero vector.
    if (agent.updateRotation && glm::length(flat) > 0.01f) {
        const engine::Quaternion target = engine::math::lookRotation(glm::normalize(flat));
        transform.setRotation(engine::math::rotateTowards(transform.rotation(), target,
                                                          std::max(0.0f, agent.angularSpeed) * deltaTime));
    }
}

// Gives 0 also for an agent without a destination or a crowd slot, so 0 alone does not mean it has
// arrived. Before the path is valid it gives the straight distance.
float NavigationSystem::remainingDistance(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0 || !agent.hasDestination_ || agent.arrived_) return 0;
    const dtCrowdAgent* a = const_cast<dtCrowd*>(crowd_.get())->getAgent(agent.crowdIndex_);
    const engine::Vector3 position = toVector(a->npos);
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::length(agent.destination_ - position);
    // Through the corners the crowd steers by, then straight on to the end of the corridor.
    float total = 0;
    engine::Vector3 from = position;
    bool reachedEnd = false;
    for (int i = 0; i < a->ncorners; ++i) {
        const engine::Vector3 corner = toVector(&a->cornerVerts[i * 3]);
        total += glm::length(corner - from);
        from = corner;
        if (a->cornerFlags[i] & DT_STRAIGHTPATH_END) reachedEnd = true;
    }
    // The crowd keeps only the next few corners, so a long path is underestimated here. Corners 3
    // and then 4 apart with the corridor's target 5 further on give 12.
    if (!reachedEnd) total += glm::length(toVector(a->corridor.getTarget()) - from);
    return total;
}

} // namespace nav
