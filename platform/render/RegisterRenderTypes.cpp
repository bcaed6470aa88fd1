/*
 * Registers the render enumerations and types by name with the engine's reflection. One call does
 * it all, the enumerations before the types.
 */
#include "platform/render/RegisterRenderTypes.h"

#include "platform/render/BillboardList.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneEnvironment.h"

namespace render {

void registerRenderTypes() {
    // Each pair ties a text name to an enumerator. A new enumerator needs its own pair here, and
    // changing a string changes the name its value is known by.
    engine::registerEnum<LightType>("LightType",
                                    {{"Directional", LightType::Directional}, {"Point", LightType::Point}});
    engine::registerEnum<PrimitiveMesh>("PrimitiveMesh", {{"Box", PrimitiveMesh::Box},
                                                          {"Sphere", PrimitiveMesh::Sphere},
                                                          {"Capsule", PrimitiveMesh::Capsule},
                                                          {"Cylinder", PrimitiveMesh::Cylinder},
                                                          {"Plane", PrimitiveMesh::Plane}});
    engine::registerEnum<BillboardShape>(
        "BillboardShape",
        {{"Square", BillboardShape::Square}, {"Soft", BillboardShape::Soft}, {"Disc", BillboardShape::Disc}});
    engine::registerEnum<CameraClear>("CameraClear", {{"SolidColor", CameraClear::SolidColor},
                                                      {"DepthOnly", CameraClear::DepthOnly},
                                                      {"Nothing", CameraClear::Nothing}});
    engine::registerType<Camera>("Camera");
    engine::registerType<Light>("Light");
    // Renderer has a protected constructor, so it is registered as a type although it can't be
    // created on its own.
    engine::registerType<Renderer>("Renderer");
    engine::registerType<MeshRenderer>("MeshRenderer");
    engine::registerType<SceneEnvironment>("SceneEnvironment");
    // The element type of ParticleSystem's bursts list, registered in its own right beside the
    // system that holds it.
    engine::registerType<ParticleBurst>("ParticleBurst");
    engine::registerType<ParticleSystem>("ParticleSystem");
}

} // namespace render
