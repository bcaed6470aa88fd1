#pragma once

#include "platform/render/Renderer.h"

#include <string>

namespace render {

// The built-in shapes, each about one unit across and centred on its object: a box of side 1, a
// sphere of diameter 1, a capsule 2 tall and 1 wide, a cylinder 2 tall and 1 wide, and a plane of
// 10 × 10 facing up.
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane };

// Draws a mesh at its object's transform with its materials: the mesh asset `meshAsset`
// (content/meshes/<meshAsset>.json, its vertex colours tinted by the material's main colour) when
// one is named, else the primitive `mesh`. A missing or bad mesh asset is logged once and draws
// nothing.
class MeshRenderer final : public Renderer {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    std::string meshAsset;
    // Whether it casts a shadow from the sun.
    bool castShadows = true;
    // Small scattered props (cacti, rocks, grass, tumbleweeds) opt in to standing in, farther than
    // billboardDistance metres from the camera, as a camera-facing billboard of their size and
    // colour, lit by the sun and in the fog like the mesh. Buildings and actors leave it off.
    bool billboardWhenFar = false;
    float billboardDistance = 150;

    static void describe(engine::TypeBuilder<MeshRenderer>& t) {
        t.base<Renderer>()
            .field("mesh", &MeshRenderer::mesh)
            .field("meshAsset", &MeshRenderer::meshAsset)
            .field("castShadows", &MeshRenderer::castShadows)
            .field("billboardWhenFar", &MeshRenderer::billboardWhenFar)
            .field("billboardDistance", &MeshRenderer::billboardDistance);
    }
};

} // namespace render
