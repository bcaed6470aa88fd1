/*
 * Moves a horse and reports the result to its animator. When an active navigation agent on the
 * object has a path, update sets the agent's speed and turning from the chosen gait and reads the
 * speed back; otherwise rideStep moves the object itself from the stored forward and turn input.
 * Both ways meet in speed_, from which currentGait works out the gait, so a change of driver
 * carries the speed over.
 */
#include "platform/packages/horse/Animal.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace horse {

void Gait::describe(engine::TypeBuilder<Gait>& t) {
    t.field("Name", &Gait::Name).field("speed", &Gait::speed).field("turnRate", &Gait::turnRate);
}

void Animal::awake() {
    animator_.bind(gameObject());
}

// The input goes too, so an animal enabled again starts from a standstill.
void Animal::onDisable() {
    speed_ = 0;
    forward_ = turn_ = 0;
    animator_.setFloat("Speed", 0);
    animator_.setInteger("Gait", -1);
}

void Animal::SetInput(float forward, float turn) {
    forward_ = std::clamp(forward, -1.0f, 1.0f);
    turn_ = std::clamp(turn, -1.0f, 1.0f);
}

const Gait* Animal::gait(int index) const {
    if (index < 0 || index >= static_cast<int>(gaits.size())) return nullptr;
    return &gaits[static_cast<std::size_t>(index)];
}

// Works on the size of the speed, so going backwards counts as a gait: at -1.5 the default gaits
// give 0 (Walk, 1.8). On a tie the lower index wins.
int Animal::currentGait() const {
    if (std::fabs(speed_) < 0.3f || gaits.empty()) return -1;
    int best = 0;
    for (int i = 1; i < static_cast<int>(gaits.size()); ++i)
        if (std::fabs(gaits[static_cast<std::size_t>(i)].speed - std::fabs(speed_)) <
            std::fabs(gaits[static_cast<std::size_t>(best)].speed - std::fabs(speed_)))
            best = i;
    return best;
}

void Animal::update() {
    const float dt = engine::time().deltaTime();
    if (dt <= 0) return;
    nav::NavMeshAgent* agent = gameObject().getComponent<nav::NavMeshAgent>();
    if (agent && agent->isActiveAndEnabled() && agent->hasPath()) {
        // Sprint turns a canter the follower asks for into a gallop.
        const int last = static_cast<int>(gaits.size()) - 1;
        // With four gaits and sprint on, aiGait 2 becomes 3, while 1 stays 1. An empty list makes
        // this -1, gait() returns null and the agent keeps its settings.
        const int wanted = sprintInput && aiGait >= 2 ? last : std::min(aiGait, last);
        if (const Gait* g = gait(wanted)) {
            agent->speed = g->speed;
            agent->angularSpeed = g->turnRate * 2.5f;
        }
        speed_ = glm::length(agent->velocity());
        turn_ = 0;
    } else {
        rideStep(dt);
    }
    animator_.setFloat("Speed", speed_);
    animator_.setInteger("Gait", currentGait());
    animator_.setFloat("Turn", turn_, 0.25f, dt);
}

void Animal::rideStep(float dt) {
    float target = 0;
    if (forward_ > 0.05f) {
        const int index = sprintInput ? 3 : (forward_ <= 0.5f ? 1 : 2);
        if (const Gait* g = gait(std::min(index, static_cast<int>(gaits.size()) - 1))) target = g->speed;
    } else if (forward_ < -0.05f) {
        target = -reverseSpeed;
    }
    // Slowing down is 1.6 times as quick as speeding up: at acceleration 7 and a 0.02 s frame the
    // speed changes by at most 0.14 up or 0.224 down. The clamp below keeps it from overshooting
    // the target.
    const float change = acceleration * dt * (std::fabs(target) < std::fabs(speed_) ? 1.6f : 1.0f);
    speed_ += std::clamp(target - speed_, -change, change);

    engine::Transform& t = transform();
    if (turn_ != 0) {
        // Standing gives -1, raised to 0 here, so a halted horse turns at the first gait's rate.
        const Gait* g = gait(std::max(0, currentGait()));
        const float rate = g ? g->turnRate : 90.0f;
        t.rotate(engine::Vector3(0, turn_ * rate * dt, 0), true);
    }
    if (std::fabs(speed_) < 1e-3f) return;
    const engine::Vector3 direction = t.forward() * (speed_ > 0 ? 1.0f : -1.0f);
    physics::RaycastHit wall;
    const float step = std::fabs(speed_) * dt;
    // The ray starts 0.8 above the horse's position and looks 1.1 past this step. A surface whose
    // normal.y is 0.6 or more (up to about 53 degrees of slope) is ground to climb, not a wall.
    if (character::raycastIgnoringOwner(t.position() + engine::Vector3(0, 0.8f, 0), direction, step + 1.1f,
                                        physics::LayerMask::defaultRaycastLayers, t, wall) &&
        wall.normal.y < 0.6f) {
        speed_ = 0;
        return;
    }
    t.setPosition(t.position() + direction * step);
    followGround();
}

// Looks from 0.9 above the horse's position to 2.1 below it; with no ground in that span the
// height stays as it was.
void Animal::followGround() {
    engine::Transform& t = transform();
    physics::RaycastHit ground;
    if (character::raycastIgnoringOwner(t.position() + engine::Vector3(0, 0.9f, 0), engine::Vector3(0, -1, 0),
                                        3.0f, physics::LayerMask::defaultRaycastLayers, t, ground))
        t.setPosition({t.position().x, ground.point.y, t.position().z});
}

void Animal::describe(engine::TypeBuilder<Animal>& t) {
    t.field("gaits", &Animal::gaits)
        .field("sprintInput", &Animal::sprintInput)
        .field("acceleration", &Animal::acceleration)
        .field("reverseSpeed", &Animal::reverseSpeed)
        .field("mountPoint", &Animal::mountPoint)
        .field("aiGait", &Animal::aiGait)
        .method("SetSprint", &Animal::SetSprint)
        .method("SprintOn", &Animal::SprintOn);
}

} // namespace horse
