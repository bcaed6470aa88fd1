#pragma once

#include "platform/engine/Input.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace sundown::window {

// Turns keyboard, mouse, touch and game-controller events into the engine's input state (the table
// of bindings is in the README under "Controls"). Events are collected between frames and applied
// when the engine asks for the frame's input; a key or button pressed and released between two
// frames still shows as held for one frame, so quick taps are not lost.
class DeviceInput final : public engine::InputSource {
public:
    ~DeviceInput() override;

    // Window pixels per canvas pixel; pointer positions are divided by it.
    void setPointerScale(float scale) { pointerScale_ = scale > 0 ? scale : 1; }
    // While ImGui has the mouse (the inspector, overlay windows), the game does not get clicks.
    void setMouseCaptured(bool captured) { mouseCaptured_ = captured; }

    void handle(const SDL_Event& event);
    void feed(engine::Input& input, double realTime) override;

    // The engine's name for an SDL key ("A", "Space", "Escape", "LeftShift", "UpArrow", …), or empty.
    static std::string keyName(SDL_Keycode key);

private:
    struct Held {
        bool down = false;
        bool releaseLater = false;
        // The engine has seen it held at least once.
        bool seen = false;
    };
    void press(std::map<std::string, Held>& map, const std::string& name, bool down);
    bool held(const std::map<std::string, Held>& map, const std::string& name) const;
    float padAxis(SDL_GameControllerAxis axis) const;
    bool padButton(SDL_GameControllerButton button) const;

    std::map<std::string, Held> keys_;
    Held mouse_[3];
    engine::Vector2 pointer_{0, 0};
    engine::Vector2 mouseDelta_{0, 0};
    struct Finger {
        engine::Touch touch;
        bool moved = false;
        bool ended = false;
        bool fresh = true;
    };
    std::map<SDL_FingerID, Finger> fingers_;
    std::vector<SDL_FingerID> endedFingers_;
    int nextFingerId_ = 0;
    SDL_GameController* pad_ = nullptr;
    float pointerScale_ = 1;
    bool mouseCaptured_ = false;
};

} // namespace sundown::window
