#pragma once

#include "platform/render/MeshRenderer.h"

#include <cstdint>
#include <vector>

namespace sundown::window {

// Triangle lists of the primitive meshes: interleaved position and normal, counter-clockwise when
// seen from outside.
struct MeshData {
    std::vector<float> vertices; // x y z nx ny nz
    std::vector<std::uint32_t> indices;
};

class MeshBuilder {
public:
    static MeshData build(render::PrimitiveMesh mesh);
};

} // namespace sundown::window
