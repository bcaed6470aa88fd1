#pragma once

#include "platform/engine/Math.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace sundown::window {

// Draws what the enabled cameras see, in depth order (each over the last, showing the renderers on
// its layers): every enabled mesh renderer on an active object, lit by the
// enabled directional and point lights (the first few of each), with a little ambient light. The
// materials' main colour is the surface colour; "_RimColor" adds a rim glow and "_SliceAmount"
// (0–1) cuts the surface away in a speckled pattern.
class SceneRenderer {
public:
    static constexpr int maxDirectionalLights = 4;
    static constexpr int maxPointLights = 8;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current OpenGL 3.3 context. False, with `error` set, when the shaders do not build.
    bool create(std::string& error);
    // Clears to the first camera's background (or a dusk grey with no camera) and draws the scene.
    void draw(engine::Engine& engine, int width, int height);
    int drawnLastFrame() const { return drawn_; }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ibo = 0, instances = 0;
        int indexCount = 0;
    };
    // What one renderer hands the shader.
    struct Instance {
        float model[16];
        float normal[9];
        float base[4];
        float rim[4];
        float slice;
    };
    unsigned program_ = 0;
    std::array<Mesh, 5> meshes_{};
    struct Drawable {
        std::size_t mesh = 0;
        int layer = 0;
        Instance instance;
    };
    std::vector<Drawable> drawables_;
    std::array<std::vector<Instance>, 5> batches_;
    int drawn_ = 0;
    // Uniform locations.
    int viewProjection_ = -1, eye_ = -1, ambient_ = -1, directionalCount_ = -1, directionalDir_ = -1,
        directionalColor_ = -1, pointCount_ = -1, pointPos_ = -1, pointColor_ = -1, pointRange_ = -1;
};

} // namespace sundown::window
