#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace sundown::window {

// Paints the particle billboards recorded this frame (render::ParticleSystems) as soft round
// camera-facing squares over the drawn scene, seen through the main camera: depth-tested against the
// scene, covering ones first, then the additive ones (fire, flashes).
class ParticlePainter {
public:
    ParticlePainter() = default;
    ~ParticlePainter();
    ParticlePainter(const ParticlePainter&) = delete;
    ParticlePainter& operator=(const ParticlePainter&) = delete;

    // Needs a current OpenGL 3.3 context. False, with `error` set, when the shaders do not build.
    bool create(std::string& error);
    void draw(engine::Engine& engine, int width, int height);
    int drawnLastFrame() const { return drawn_; }

private:
    unsigned program_ = 0, vao_ = 0, quad_ = 0, instances_ = 0;
    int viewProjection_ = -1, cameraRight_ = -1, cameraUp_ = -1;
    int drawn_ = 0;
};

} // namespace sundown::window
