#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/character/AnimatorParameters.h"

#include <string>
#include <vector>

namespace horse {

// One way of going: how fast and how sharply.
struct Gait {
    std::string Name;
    // Metres a second.
    float speed = 0;
    // Degrees a second at full rein.
    float turnRate = 90;

    static void describe(engine::TypeBuilder<Gait>& t);
};

// A horse: its gaits (walk, trot, canter, gallop), the sprint switch, and its movement. Ridden, it
// takes a forward and a rein input (SetInput): forward up to half goes at a trot, more at a canter,
// and with sprint on at a gallop; back walks it backwards; the rein turns it at the gait's rate. It
// speeds up and slows down at `acceleration`, keeps to the ground below it and stops at walls.
// While a navigation agent on its object is enabled (a horse AI follower drives it), the agent
// moves it instead, at the speed of the gait the follower asks for (`aiGait`). Either way it keeps
// the animator parameters "Speed", "Gait" (-1 standing, else the gait's index) and "Turn".
class Animal : public engine::Behaviour {
public:
    std::vector<Gait> gaits{
        {"Walk", 1.8f, 130}, {"Trot", 4.0f, 110}, {"Canter", 7.5f, 85}, {"Gallop", 11.5f, 65}};
    bool sprintInput = false;
    float acceleration = 7.0f;
    float reverseSpeed = 1.5f;
    // Where a rider sits.
    engine::Ref<engine::Transform> mountPoint;
    // The gait a horse AI follower asks for (index into gaits).
    int aiGait = 2;

    // The rider's forward (-1..1) and rein (-1 left .. 1 right).
    void SetInput(float forward, float turn);
    // Turns the sprint input on or off.
    void SetSprint(bool on) { sprintInput = on; }
    void SprintOn() { sprintInput = true; }

    float currentSpeed() const { return speed_; }
    // -1 while standing, else the index of the gait nearest the current speed.
    int currentGait() const;
    const Gait* gait(int index) const;
    character::AnimatorParameters& animator() { return animator_; }

    void awake() override;
    void onDisable() override;
    void update() override;

    static void describe(engine::TypeBuilder<Animal>& t);

private:
    void rideStep(float dt);
    void followGround();

    character::AnimatorParameters animator_;
    float forward_ = 0;
    float turn_ = 0;
    float speed_ = 0;
};

} // namespace horse
