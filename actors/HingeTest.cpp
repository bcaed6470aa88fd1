/*
 * Destroys the joint that holds a part, if it still exists.
 */
#include "actors/HingeTest.h"

#include "platform/engine/GameObject.h"

void HingeTest::BrakeHinge() {
    if (hingeJoint) engine::destroy(hingeJoint.get());
}
