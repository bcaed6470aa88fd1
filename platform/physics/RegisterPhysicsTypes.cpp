/*
 * Fills the engine's reflection registry with the physics names that scene files use. One function
 * does it in sequence: project layers first, then the enumerations with their named values, then
 * the component types. Each string is paired by hand with its C++ value or class, so renaming an
 * identifier leaves the registered name alone, while changing a string stops it matching files
 * written with the old one.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/Axis.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Constraints.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Layers.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics {

void registerPhysicsTypes() {
    Layers::defineProjectLayers();
    // An enumerator has a name here only if it is listed, so a new force mode needs its own pair
    // as well.
    engine::registerEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                                  {"Acceleration", ForceMode::Acceleration},
                                                  {"Impulse", ForceMode::Impulse},
                                                  {"VelocityChange", ForceMode::VelocityChange}});
    // The combined values are registered beside the single axes, so a whole group such as
    // FreezeRotation can be given by one name.
    engine::registerEnum<Constraints>("Constraints", {{"None", Constraints::None},
                                                      {"FreezePositionX", Constraints::FreezePositionX},
                                                      {"FreezePositionY", Constraints::FreezePositionY},
                                                      {"FreezePositionZ", Constraints::FreezePositionZ},
                                                      {"FreezeRotationX", Constraints::FreezeRotationX},
                                                      {"FreezeRotationY", Constraints::FreezeRotationY},
                                                      {"FreezeRotationZ", Constraints::FreezeRotationZ},
                                                      {"FreezePosition", Constraints::FreezePosition},
                                                      {"FreezeRotation", Constraints::FreezeRotation},
                                                      {"FreezeAll", Constraints::FreezeAll}});
    engine::registerEnum<Axis>("Axis", {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
    engine::registerEnum<MeshPrimitive>(
        "MeshPrimitive",
        {{"None", MeshPrimitive::None}, {"Box", MeshPrimitive::Box}, {"Plane", MeshPrimitive::Plane}});

    // Collider gets an entry of its own besides the concrete shapes below; a new component type
    // needs a line here to be known by name.
    engine::registerType<Collider>("Collider");
    engine::registerType<BoxCollider>("BoxCollider");
    engine::registerType<SphereCollider>("SphereCollider");
    engine::registerType<CapsuleCollider>("CapsuleCollider");
    engine::registerType<MeshCollider>("MeshCollider");
    engine::registerType<CharacterMover>("CharacterMover");
    engine::registerType<Rigidbody>("Rigidbody");
    engine::registerType<HingeJoint>("HingeJoint");
}

} // namespace physics
