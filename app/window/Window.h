#pragma once

#include "app/window/CanvasPainter.h"
#include "app/window/Inspector.h"
#include "app/window/SceneRenderer.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class Engine;
}

namespace sundown::window {

class DeviceInput;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Sundown";
    // Wait for the display's refresh between frames (off for screenshots and benchmarks).
    bool vsync = true;
    // Play sound through the audio device (when the engine has no audio system yet).
    bool sound = true;
    // Feed the keyboard, mouse, touch and controller to the engine (off when a recorded input
    // timeline drives the game instead).
    bool deviceInput = true;
};

struct RunOptions {
    // Stop after this many frames (0: run until the window closes or the game quits).
    int frames = 0;
    // Save the window's pixels here after the last frame.
    std::filesystem::path screenshot;
    // Step the engine by exactly 1/60 s a frame instead of the measured time (repeatable runs).
    bool fixedDelta = false;
};

// How long the parts of the last frame took, in seconds.
struct FrameTiming {
    double engine = 0; // the engine's own step: game code, physics, animation, onGUI
    double draw = 0;   // the scene, the canvas, overlays and the inspector, up to the swap
    double total = 0;
};

// The game's window: SDL2 with an OpenGL 3.3 core context and Dear ImGui. Each frame it feeds the
// devices to the engine, steps it, draws the main camera's view of the scene, then the canvases,
// then the onGUI overlay and (F1) the debug inspector. Works with SDL's offscreen video driver and
// Mesa's software OpenGL when there is no display.
class Window {
public:
    explicit Window(engine::Engine& engine);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and its OpenGL context; false, with `error` set, when that is not possible.
    bool open(const WindowOptions& options, std::string& error);
    bool isOpen() const { return window_ != nullptr; }

    // One frame of `realDelta` seconds; false once the window was closed or the game asked to quit.
    bool frame(float realDelta);
    // Draws the engine's present state without stepping it (the last frame's overlay included).
    void draw();
    // Runs frames until closed, quit, or `options.frames`; then saves the screenshot if asked.
    // Returns the process exit code: 0, or 1 when the screenshot could not be saved.
    int run(const RunOptions& options);

    bool saveScreenshot(const std::filesystem::path& file, std::string& error);
    // Waits until OpenGL has finished drawing everything asked of it (honest timings).
    void finishDrawing();
    const FrameTiming& lastFrameTiming() const { return timing_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Inspector& inspector() { return inspector_; }
    // The last frame's scene drawing figures; showStats() puts them on screen as F3 does.
    const RenderStats& renderStats() const { return scene_->stats(); }
    void showStats(bool visible) { statsVisible_ = visible; }

private:
    void pumpEvents();
    void present();
    // The F3 overlay: frame time, the engine's share of it, draw calls and triangles.
    void drawStats();
    // Waits until the frame before the last one has been drawn, so that the driver (the software
    // one in particular, which otherwise queues frames without bound) stays at most a frame behind.
    void paceFrames();

    engine::Engine& engine_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    bool imgui_ = false;
    bool closed_ = false;
    bool statsVisible_ = false;
    int width_ = 0;
    int height_ = 0;
    DeviceInput* input_ = nullptr; // owned by the engine's input
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<CanvasPainter> canvas_;
    Inspector inspector_;
    FrameTiming timing_;
    // Marks the end of the last frame's drawing commands.
    void* lastFrameDone_ = nullptr; // a GLsync
};

} // namespace sundown::window
