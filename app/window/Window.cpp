/*
 * Opens an SDL window with an OpenGL context and Dear ImGui, and drives the engine from it frame
 * by frame. run() repeats frame(), which hands the window's size to the canvas system, drains
 * SDL's events, steps the engine, draws and swaps. draw() renders the engine's current state and
 * neither steps nor swaps, which lets saveScreenshot() reuse it. open() has to succeed before
 * anything is drawn, since it creates the renderers that draw() dereferences. The drawable size,
 * the frame timings and the GPU fence carry over from one frame to the next.
 */
#include "app/window/Window.h"

#include "app/window/DeviceInput.h"
#include "app/window/GlFunctions.h"
#include "app/window/OverlayPainter.h"
#include "app/window/Screenshot.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/richtext/LinkText.h"
#include "platform/ui/CanvasSystem.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace sundown::window {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The game font: a clean sans face baked large, so canvas texts scale down without blur.
ImFont* loadGameFont() {
    // The default font goes in first because ImGui uses the first font of the atlas for its own
    // windows; the game font is used only where it is passed explicitly.
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->AddFontDefault();
    for (const char* file :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"}) {
        std::error_code ec;
        // ImGui asserts when asked to load a missing file, so existence is checked first, with the
        // overload that reports errors through `ec` instead of throwing.
        if (std::filesystem::is_regular_file(file, ec)) return io.Fonts->AddFontFromFileTTF(file, 40.0f);
    }
    return nullptr;
}

} // namespace

Window::Window(engine::Engine& engine) : engine_(engine) {}

// Teardown runs in reverse order of dependency: the fence, the scene and the canvas go while the
// OpenGL context still exists, and the context goes before its window.
Window::~Window() {
    if (lastFrameDone_) glDeleteSync(static_cast<GLsync>(lastFrameDone_));
    scene_.reset();
    canvas_.reset();
    // The measuring function holds a font pointer that belongs to the ImGui context, so it must be
    // gone before that context is destroyed.
    richtext::LinkText::setMeasure(nullptr);
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    // The engine owns the input source, and another one may have replaced it since open(); only
    // the source installed here is removed.
    if (input_ && engine_.input().source() == input_) engine_.input().setSource(nullptr);
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || glContext_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool Window::open(const WindowOptions& options, std::string& error) {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        // With window_ still null the destructor will not shut the subsystems down, so this path
        // balances SDL_InitSubSystem itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, glContext_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves its window layout.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImFont* font = loadGameFont();
    ImGui_ImplSDL2_InitForOpenGL(window_, glContext_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    imgui_ = true;

    scene_ = std::make_unique<SceneRenderer>();
    if (!scene_->create(error)) return false;
    canvas_ = std::make_unique<CanvasPainter>(font);
    // Links are found under the pointer with the same widths the painter draws them at.
    if (font)
        richtext::LinkText::setMeasure([font](std::string_view text, float size) {
            return font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
        });

    ui::install(engine_);
    if (options.sound && !audio::AudioSystem::current()) audio::install(engine_, audio::openDeviceBackend());
    if (options.deviceInput) {
        auto input = std::make_unique<DeviceInput>();
        // The plain pointer is taken before ownership moves to the engine; frame() and
        // pumpEvents() go on using it.
        input_ = input.get();
        engine_.input().setSource(std::move(input));
    }
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    return true;
}

void Window::pumpEvents() {
    SDL_Event event;
    ImGuiIO& io = ImGui::GetIO();
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        // Key repeats are ignored, so holding the key down toggles the inspector once.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat)
            inspector_.visible = !inspector_.visible;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat)
            statsVisible_ = !statsVisible_;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            engine_.application().notifyFocus(false);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            engine_.application().notifyFocus(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            engine_.application().notifyPause(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED)
            engine_.application().notifyPause(false);
        // Keys typed into the inspector are not the game's.
        const bool keyEvent = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
        // Only presses are withheld. Releases still go through, so a key held down when ImGui
        // takes the keyboard does not miss its release.
        if (keyEvent && io.WantCaptureKeyboard && event.type == SDL_KEYDOWN) continue;
        if (input_) input_->handle(event);
    }
}

bool Window::frame(float realDelta) {
    if (!window_) return false;
    const auto start = Clock::now();
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    int windowWidth = 0, windowHeight = 0;
    // The two sizes differ on high-density displays: a 1280x720 window at scale 2 has a 2560x1440
    // drawable. Rendering uses the pixels, the canvas system gets the window's units.
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    ui::CanvasSystem& canvas = ui::install(engine_);
    canvas.setWindowSize({static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
    // The scale and the capture flag are set before the events are pumped, so that this frame's
    // events are handled with them. The flag dates from ImGui's previous frame.
    if (input_) {
        input_->setPointerScale(canvas.pointerScale());
        input_->setMouseCaptured(ImGui::GetIO().WantCaptureMouse);
    }
    pumpEvents();
    if (closed_) return false;

    const auto stepStart = Clock::now();
    engine_.step(realDelta);
    timing_.engine = secondsSince(stepStart);

    const auto drawStart = Clock::now();
    draw();
    timing_.draw = secondsSince(drawStart);
    present();
    timing_.total = secondsSince(start);
    // A quit requested during the step takes effect here, after that frame has been drawn and
    // shown.
    return !closed_ && !engine_.application().quitRequested();
}

void Window::draw() {
    if (!window_) return;
    scene_->draw(engine_, width_, height_);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ui::CanvasSystem& canvas = ui::install(engine_);
    // The background list lies behind all ImGui windows, so the inspector and the statistics cover
    // the canvases.
    canvas_->paint(canvas, *ImGui::GetBackgroundDrawList(), &engine_.input());
    OverlayPainter::paint(canvas.overlay(), canvas.pointerScale());
    inspector_.draw(engine_);
    if (statsVisible_) drawStats();
    ImGui::Render();
    glViewport(0, 0, width_, height_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::drawStats() {
    const RenderStats& stats = scene_->stats();
    // The total is written at the end of frame(), so it is still 0 during the first one; the lower
    // bound keeps the divisions below finite. With a 10 ms total, a 2 ms step and 1 ms of
    // preparation show as 30%.
    const double frame = std::max(timing_.total, 1e-6);
    // The engine's share: the game's step plus the renderer's own culling, sorting and lists.
    const double engineShare = timing_.engine + stats.prepareSeconds;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    // NoInputs lets clicks on the panel pass through to the game.
    ImGui::Begin("Frame", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav);
    ImGui::Text("frame %.2f ms (%.0f fps)", frame * 1000.0, 1.0 / frame);
    ImGui::Text("engine %.2f ms (%.0f%%): step %.2f, render lists %.2f", engineShare * 1000.0,
                100.0 * engineShare / frame, timing_.engine * 1000.0, stats.prepareSeconds * 1000.0);
    ImGui::Text("draw calls %d (shadows %d)", stats.drawCalls, stats.shadowDrawCalls);
    ImGui::Text("triangles %lld", stats.triangles);
    ImGui::Text("objects %d drawn, %d as far billboards, %d culled; terrain chunks %d", stats.objects,
                stats.billboardProps, stats.culled, stats.terrainChunks);
    ImGui::End();
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
    paceFrames();
}

void Window::paceFrames() {
    if (!window_) return;
    if (lastFrameDone_) {
        // The flush bit makes sure the fence has been submitted; with no timeout, waiting on an
        // unsubmitted one might never end. The first frame has no fence and skips the wait.
        glClientWaitSync(static_cast<GLsync>(lastFrameDone_), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(lastFrameDone_));
    }
    lastFrameDone_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool Window::saveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!window_) {
        error = "no window to take a screenshot of";
        return false;
    }
    // The back buffer still holds the last frame after a swap only on some drivers; draw it again.
    draw();
    glFinish();
    return Screenshot::savePng(Screenshot::read(width_, height_), file, error);
}

void Window::finishDrawing() {
    if (window_) glFinish();
}

int Window::run(const RunOptions& options) {
    auto last = Clock::now();
    // A frame count of 0 or less means no limit. The first delta is close to 0 unless it is fixed,
    // because `last` is taken just before the loop.
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        const auto now = Clock::now();
        const float delta = options.fixedDelta
                                ? 1.0f / 60.0f
                                : static_cast<float>(std::chrono::duration<double>(now - last).count());
        last = now;
        if (!this->frame(delta)) break;
    }
    // Leaving the loop early still reaches this point: closing only sets a flag, and the window
    // lives until the destructor, so the screenshot can be drawn.
    if (options.screenshot.empty()) return 0;
    std::string error;
    if (!saveScreenshot(options.screenshot, error)) {
        engine::Log::logError("Screenshot: " + error);
        return 1;
    }
    engine::Log::log("Screenshot saved to " + options.screenshot.string());
    return 0;
}

} // namespace sundown::window
