#pragma once

#include "platform/engine/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Input;

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    Phase phase = Phase::Began;
};

// Feeds the input state once a frame: devices in the window, a recorded timeline, a test.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Called at the start of the input phase with the real time since start-up.
    virtual void feed(Input& input, double realTime) = 0;
};

// Named axes and buttons ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Fire1", "Jump", …), keys by
// name ("Escape", "Space", "A", …), the pointer (mouse buttons 0–2) and touches. Held state is set by
// the source; down and up are this frame's edges. Pointer positions are in canvas pixels (1280 × 720).
//
// Edges compare the held state with the one the previous input phase ended with, so a change made
// between frames (a test, the window) shows in the next frame just like one made by the source while
// feeding, and a source that rewrites its whole state every frame makes no edges by doing so. A tap
// that goes down and up again before the next input phase still reads as both down and up.
class Input {
public:
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const { return getAxis(name); }
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;
    bool getKey(std::string_view key) const;
    bool getKeyDown(std::string_view key) const;
    bool getKeyUp(std::string_view key) const;
    // Buttons 0 (primary), 1 (secondary) and 2 (middle); any other number reads as not pressed.
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    Vector2 pointerPosition() const { return pointer_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    // True when any key, button or mouse button went down this frame.
    bool anyKeyDown() const;

    // Setting state (sources and tests). Held values persist until changed.
    void setAxis(std::string_view name, float value);
    void setButton(std::string_view name, bool held);
    void setKey(std::string_view key, bool held);
    void setMouseButton(int button, bool held);
    void setPointer(Vector2 position) { pointer_ = position; }
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    // Asks the canvas to press the element at this object path ("Canvas/PausePanel/Resume") this frame.
    void pressByPath(std::string path) { pressRequests_.push_back(std::move(path)); }
    std::vector<std::string> takePressRequests() { return std::exchange(pressRequests_, {}); }
    // Clears every axis, button, key, pointer button and touch; what was held reads as released.
    void releaseAll();

    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }

    // Frame loop use: lets the source feed, then works out this frame's edges against the state the
    // previous input phase ended with.
    void beginFrame(double realTime);

    static constexpr int mouseButtonCount = 3;

private:
    struct State {
        bool held = false;
        // Held as the previous input phase ended.
        bool wasHeld = false;
        // Went down at some point since the previous input phase.
        bool pressed = false;
        // This frame's edges.
        bool down = false;
        bool up = false;
        void set(bool nowHeld);
        void latch();
    };
    using StateMap = std::map<std::string, State, std::less<>>;
    static const State* find(const StateMap& m, std::string_view k);
    static void set(StateMap& m, std::string_view k, bool held);

    std::map<std::string, float, std::less<>> axes_;
    StateMap buttons_;
    StateMap keys_;
    State mouse_[mouseButtonCount];
    Vector2 pointer_{0, 0};
    std::vector<Touch> touches_;
    std::vector<std::string> pressRequests_;
    std::unique_ptr<InputSource> source_;
};

} // namespace engine
