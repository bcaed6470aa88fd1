#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/HingeJoint.h"

// A hinged part (a sign, a door) that breaks off `time` seconds after the level starts.
class HingeTest : public engine::Behaviour {
public:
    engine::Ref<physics::HingeJoint> hingeJoint;
    float time = 3;

    void BrakeHinge();

    void start() override { invoke("BrakeHinge", time); }

    static void describe(engine::TypeBuilder<HingeTest>& t) {
        t.field("hingeJoint", &HingeTest::hingeJoint)
            .field("time", &HingeTest::time)
            .method("BrakeHinge", &HingeTest::BrakeHinge);
    }
};
