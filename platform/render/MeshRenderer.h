#pragma once

#include "platform/render/Renderer.h"

namespace render {

// The built-in shapes, each about one unit across and centred on its object: a box of side 1, a
// sphere of diameter 1, a capsule 2 tall and 1 wide, a cylinder 2 tall and 1 wide, and a plane of
// 10 × 10 facing up.
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane };

// Draws a primitive mesh at its object's transform with its materials.
class MeshRenderer final : public Renderer {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;

    static void describe(engine::TypeBuilder<MeshRenderer>& t) {
        t.base<Renderer>().field("mesh", &MeshRenderer::mesh);
    }
};

} // namespace render
