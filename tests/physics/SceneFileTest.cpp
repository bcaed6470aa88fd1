/*
 * Loads physics components from scene text and checks that fields, enum names, layer names and
 * references between objects arrive in the components, then runs the scene to see that they work
 * together. A second test feeds one wrong value at a time and expects the load to fail with a
 * message that names the object and the offending part. Both register a small behaviour with a
 * mask field first, because the scene text refers to types by name.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

using engine::Vector3;

namespace {

// A game component with a layer mask field, as the weapons and the first-person player have.
class MaskHolder : public engine::Behaviour {
public:
    physics::LayerMask mask;
    // The string is the key used in scene text, tied here to the member it fills. A list of layer
    // names under that key becomes the mask's bits.
    static void describe(engine::TypeBuilder<MaskHolder>& t) { t.field("mask", &MaskHolder::mask); }
};

} // namespace

TEST_F(PhysicsTest, EveryPhysicsFieldLoadsByNameFromASceneFile) {
    engine::registerType<MaskHolder>("MaskHolder");
    std::string errors;
    // The scene covers the different kinds of value: numbers, vectors, flags, enum names, layer
    // lists and a reference by object name. If loading fails, the test must stop, as the lookups
    // below use their results without checking for null.
    ASSERT_TRUE(w.loadScene(R"({ "format": 1, "objects": [
        { "name": "Floor", "layer": "Ground",
          "components": [ { "type": "MeshCollider", "primitive": "Plane" } ] },
        { "name": "Post", "position": [0, 5, 0],
          "components": [ { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] },
                          { "type": "Rigidbody", "isKinematic": true } ] },
        { "name": "Gate", "position": [0, 5, 1],
          "components": [ { "type": "BoxCollider", "size": [0.1, 2, 2], "center": [0, 0, 0] },
                          { "type": "Rigidbody", "mass": 3, "drag": 0.5, "angularDrag": 1,
                            "constraints": "FreezeRotationX" },
                          { "type": "HingeJoint", "connectedBody": "Post", "anchor": [0, 0, -1],
                            "axis": [0, 1, 0], "breakForce": 5000 } ] },
        { "name": "Sensor", "position": [10, 1, 0],
          "components": [ { "type": "SphereCollider", "radius": 4, "isTrigger": true },
                          { "type": "Rigidbody", "useGravity": false, "isKinematic": true,
                            "constraints": "FreezeAll" } ] },
        { "name": "Rider", "position": [20, 0, 0],
          "components": [ { "type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": "Z" },
                          { "type": "CharacterMover", "height": 1.6, "radius": 0.4, "stepOffset": 0.25,
                            "slopeLimit": 50, "skinWidth": 0.03, "center": [0, 0.8, 0] },
                          { "type": "MaskHolder", "mask": ["Default", "Enemy"] } ] }
    ] })",
                            &errors))
        << errors;

    auto* gate = w.scene().find("Gate");
    auto* body = gate->getComponent<physics::Rigidbody>();
    // 3, 0.5 and 5000 have exact float values, so plain equality is enough for them.
    EXPECT_EQ(body->mass, 3);
    EXPECT_EQ(body->drag, 0.5f);
    EXPECT_EQ(body->constraints, physics::Constraints::FreezeRotationX);
    auto* hinge = gate->getComponent<physics::HingeJoint>();
    // The text gives only the object name "Post"; loading must turn it into that object's
    // Rigidbody.
    EXPECT_EQ(hinge->connectedBody.get(), w.scene().find("Post")->getComponent<physics::Rigidbody>());
    EXPECT_EQ(hinge->breakForce, 5000);
    EXPECT_EQ(w.scene().find("Floor")->layer(), physics::Layers::Ground);
    EXPECT_EQ(w.scene().find("Floor")->getComponent<physics::MeshCollider>()->primitive,
              physics::MeshPrimitive::Plane);
    EXPECT_EQ(w.scene().find("Sensor")->getComponent<physics::Rigidbody>()->constraints,
              physics::Constraints::FreezeAll);
    auto* rider = w.scene().find("Rider");
    EXPECT_EQ(rider->getComponent<physics::CapsuleCollider>()->direction, physics::Axis::Z);
    EXPECT_EQ(rider->getComponent<physics::CharacterMover>()->center, Vector3(0, 0.8f, 0));
    // The list of names must give the same bits as a mask built in code.
    EXPECT_EQ(rider->getComponent<MaskHolder>()->mask.value,
              physics::LayerMask::getMask({"Default", "Enemy"}));

    // The gate stands at z = 1 with its anchor at -1, which puts the hinge at z = 0, on the
    // kinematic post. Over this one second the joint has to carry the gate, or it would sink away
    // from y = 5.
    fixedSteps(50);
    EXPECT_TRUE(hinge->isHolding());
    EXPECT_NEAR(gate->transform().position().y, 5.0f, 0.1f);
    // The ray starts at y = 3 and reaches down to -2, crossing the floor at y = 0. The mask lets
    // only "Ground" count, so the layer name from the scene text must have reached the collider
    // too.
    EXPECT_TRUE(physics::Physics::raycast({0, 3, 3}, {0, -1, 0}, 5, physics::LayerMask::getMask({"Ground"})));
}

TEST_F(PhysicsTest, SceneFileWithBadPhysicsValuesIsRefusedWithThePlace) {
    engine::registerType<MaskHolder>("MaskHolder");
    struct Case {
        const char* component;
        const char* expected;
    };
    // Each row has one fault: an unknown enum name, a vector with two numbers, a reference to an
    // object that does not exist, an unknown layer, and a mask given as a string instead of a
    // list. The second column is the part the message must mention, which for the unknown layer is
    // the name itself.
    const Case cases[] = {
        {R"({ "type": "Rigidbody", "constraints": "FreezeEverything" })", "constraints"},
        {R"({ "type": "CapsuleCollider", "direction": "W" })", "direction"},
        {R"({ "type": "BoxCollider", "size": [1, 2] })", "size"},
        {R"({ "type": "HingeJoint", "connectedBody": "Nobody" })", "connectedBody"},
        {R"({ "type": "MaskHolder", "mask": ["Default", "Martians"] })", "Martians"},
        {R"({ "type": "MaskHolder", "mask": "Default" })", "mask"},
    };
    for (const Case& c : cases) {
        // A fresh string per case keeps an earlier message from satisfying the checks below.
        std::string errors;
        // The fragment is wrapped in an otherwise valid scene, so the component is the only reason
        // to refuse it. The object's name, "Thing", must then appear in the message.
        std::string text = std::string(R"({ "format": 1, "objects": [ { "name": "Thing", "components": [ )") +
                           c.component + " ] } ] }";
        EXPECT_FALSE(w.loadScene(text, &errors)) << c.component;
        EXPECT_NE(errors.find("Thing"), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
    }
}
