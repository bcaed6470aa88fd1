/*
 * Gathers SDL events into held keys, mouse buttons, fingers and pointer motion, then hands them to
 * the engine as one frame's input. `handle` runs for each event and changes the stored state;
 * `feed` runs once per frame, reports that state, reads the controller directly and then clears
 * what belongs to a single frame. The `Held` flags link the two: `feed` marks a press as seen, and
 * a release that arrives before that is put off until the press has been reported. Positions are
 * stored in canvas pixels, mouse deltas in window pixels.
 */
#include "app/window/DeviceInput.h"

#include <cmath>

namespace sundown::window {

namespace {

// Axis units per window pixel of motion: 10 pixels give a look value of 1.
constexpr float mouseSensitivity = 0.1f;
constexpr float stickDeadZone = 0.2f;
constexpr float stickLookSpeed = 1.5f;

// Values inside the zone become 0 and the rest pass unchanged, without rescaling: 0.19 gives 0 and
// 0.25 stays 0.25. `feed` relies on the exact 0 to tell a resting stick from one in use.
float deadZone(float v) {
    return std::fabs(v) < stickDeadZone ? 0.0f : v;
}

} // namespace

DeviceInput::~DeviceInput() {
    if (pad_) SDL_GameControllerClose(pad_);
}

std::string DeviceInput::keyName(SDL_Keycode key) {
    // SDL's letter keycodes are consecutive lowercase ASCII, so the offset from `a` picks the
    // capital: `c` gives 'A' + 2 = "C". Digits and F1 to F12 are runs of the same kind.
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    switch (key) {
    case SDLK_ESCAPE:
        return "Escape";
    case SDLK_AC_BACK:
        return "Escape"; // a phone's back key
    case SDLK_SPACE:
        return "Space";
    case SDLK_RETURN:
        return "Return";
    case SDLK_TAB:
        return "Tab";
    case SDLK_BACKSPACE:
        return "Backspace";
    case SDLK_LSHIFT:
        return "LeftShift";
    case SDLK_RSHIFT:
        return "RightShift";
    case SDLK_LCTRL:
        return "LeftControl";
    case SDLK_RCTRL:
        return "RightControl";
    case SDLK_LALT:
        return "LeftAlt";
    case SDLK_RALT:
        return "RightAlt";
    case SDLK_UP:
        return "UpArrow";
    case SDLK_DOWN:
        return "DownArrow";
    case SDLK_LEFT:
        return "LeftArrow";
    case SDLK_RIGHT:
        return "RightArrow";
    default:
        // The empty name tells `handle` to ignore the key.
        return {};
    }
}

void DeviceInput::press(std::map<std::string, Held>& map, const std::string& name, bool down) {
    // Creates the entry on first use. It stays in the map after the release, which lets `feed` go
    // on reporting the key as up.
    Held& h = map[name];
    if (down) {
        h.down = true;
        // A new press cancels a pending release, so down, up, down between two frames leaves the
        // key held.
        h.releaseLater = false;
    } else if (h.down && !h.seen) {
        // Released before the engine saw it held: keep it held for this one frame.
        h.releaseLater = true;
    } else {
        h = {};
    }
}

bool DeviceInput::held(const std::map<std::string, Held>& map, const std::string& name) const {
    // Looks the name up without adding it; a key that has not been pressed yet counts as not held.
    auto it = map.find(name);
    return it != map.end() && it->second.down;
}

void DeviceInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat events bring no change of state, as the key is already held.
        if (event.key.repeat) break;
        const std::string name = keyName(event.key.keysym.sym);
        if (!name.empty()) press(keys_, name, event.type == SDL_KEYDOWN);
        break;
    }
    case SDL_MOUSEMOTION:
        pointer_ = engine::Vector2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) /
                   pointerScale_;
        // Several motions can arrive between two frames, so they are summed until `feed` takes the
        // total.
        mouseDelta_ +=
            engine::Vector2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Maps SDL's buttons to the slots of `mouse_`: 0 left, 1 right, 2 middle. Others give -1
        // and are ignored, which keeps the array index in range.
        const int index = event.button.button == SDL_BUTTON_LEFT     ? 0
                          : event.button.button == SDL_BUTTON_RIGHT  ? 1
                          : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
        if (index < 0) break;
        pointer_ = engine::Vector2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) /
                   pointerScale_;
        Held& h = mouse_[index];
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // Capture blocks presses but lets releases through; otherwise a button held when ImGui
            // takes the mouse would stay down.
            if (mouseCaptured_) break;
            h.down = true;
            h.releaseLater = false;
        } else if (h.down && !h.seen) {
            h.releaseLater = true;
        } else {
            h = {};
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch positions come as fractions of the window; we keep them in canvas pixels.
        int w = 0, h = 0;
        if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID))
            SDL_GetWindowSize(window, &w, &h);
        if (w <= 0 || h <= 0) {
            w = 1280;
            h = 720;
        }
        // A touch at 0.5 across a window 1280 wide, with a pointer scale of 2, lands at 640 / 2 =
        // 320 canvas pixels.
        const engine::Vector2 at = engine::Vector2(event.tfinger.x * static_cast<float>(w),
                                                   event.tfinger.y * static_cast<float>(h)) /
                                   pointerScale_;
        if (event.type == SDL_FINGERDOWN) {
            Finger f;
            // The engine gets a running number of our own, while SDL's finger id serves as the map
            // key that ties later events to this touch.
            f.touch.fingerId = nextFingerId_++;
            f.touch.position = at;
            fingers_[event.tfinger.fingerId] = f;
        } else if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
            // The delta is added up over the frame's events and must be taken before the position
            // is overwritten. The lift goes through here too, so its last movement is included.
            it->second.touch.deltaPosition += at - it->second.touch.position;
            it->second.touch.position = at;
            if (event.type == SDL_FINGERMOTION)
                it->second.moved = true;
            else
                it->second.ended = true;
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // The first controller to arrive is used and later ones are ignored while it is open. Here
        // `which` is a device index; in the removal event it is an instance id, hence the
        // different comparison there.
        if (!pad_) pad_ = SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == event.cdevice.which) {
            SDL_GameControllerClose(pad_);
            pad_ = nullptr;
        }
        break;
    default:
        break;
    }
}

float DeviceInput::padAxis(SDL_GameControllerAxis axis) const {
    if (!pad_) return 0;
    // SDL reports axes as 16-bit integers, so 32767 becomes 1. Triggers pass through the same dead
    // zone as the sticks.
    return deadZone(static_cast<float>(SDL_GameControllerGetAxis(pad_, axis)) / 32767.0f);
}

bool DeviceInput::padButton(SDL_GameControllerButton button) const {
    return pad_ && SDL_GameControllerGetButton(pad_, button) != 0;
}

void DeviceInput::feed(engine::Input& input, double) {
    // Keys by name.
    for (auto& [name, h] : keys_)
        input.setKey(name, h.down);
    const bool padStart = padButton(SDL_CONTROLLER_BUTTON_START);
    if (padStart) input.setKey("Escape", true);

    // Movement: keys or the left stick.
    auto keyAxis = [&](const char* negA, const char* negB, const char* posA, const char* posB) {
        // Opposite keys cancel out: A and D held together give -1 + 1 = 0.
        float v = 0;
        if (held(keys_, negA) || held(keys_, negB)) v -= 1;
        if (held(keys_, posA) || held(keys_, posB)) v += 1;
        return v;
    };
    float horizontal = keyAxis("A", "LeftArrow", "D", "RightArrow");
    float vertical = keyAxis("S", "DownArrow", "W", "UpArrow");
    // A stick outside its dead zone replaces the key value rather than adding to it. SDL's
    // vertical axis grows downwards, so it is negated to make up positive.
    if (const float stick = padAxis(SDL_CONTROLLER_AXIS_LEFTX); stick != 0) horizontal = stick;
    if (const float stick = padAxis(SDL_CONTROLLER_AXIS_LEFTY); stick != 0) vertical = -stick;
    input.setAxis("Horizontal", horizontal);
    input.setAxis("Vertical", vertical);

    // Looking: mouse motion or the right stick.
    float lookX = mouseDelta_.x * mouseSensitivity;
    // Window y also grows downwards: moving the mouse up 20 pixels gives a delta of -20 and a look
    // value of 2.
    float lookY = -mouseDelta_.y * mouseSensitivity;
    if (const float stick = padAxis(SDL_CONTROLLER_AXIS_RIGHTX); stick != 0) lookX = stick * stickLookSpeed;
    if (const float stick = padAxis(SDL_CONTROLLER_AXIS_RIGHTY); stick != 0) lookY = -stick * stickLookSpeed;
    input.setAxis("Mouse X", lookX);
    input.setAxis("Mouse Y", lookY);
    // Cleared once reported; otherwise the view would keep turning after the mouse has stopped.
    mouseDelta_ = {0, 0};

    // The pointer.
    input.setPointer(pointer_);
    for (int i = 0; i < 3; ++i)
        input.setMouseButton(i, mouse_[i].down);

    // Named buttons.
    const bool triggerRight = padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f;
    const bool triggerLeft = padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.5f;
    const bool fire1 = mouse_[0].down || held(keys_, "LeftControl") || triggerRight;
    const bool fire2 = mouse_[1].down || held(keys_, "LeftAlt") || triggerLeft;
    input.setButton("Fire1", fire1);
    input.setButton("Fire2", fire2);
    input.setButton("Aim", fire2);
    input.setButton("Fire3", mouse_[2].down || held(keys_, "LeftShift"));
    input.setButton("Jump", held(keys_, "Space") || padButton(SDL_CONTROLLER_BUTTON_A));
    input.setButton("Crouch", held(keys_, "C") || padButton(SDL_CONTROLLER_BUTTON_B));
    input.setButton("Reload", held(keys_, "R") || padButton(SDL_CONTROLLER_BUTTON_X));
    input.setButton("Melee", held(keys_, "F") || padButton(SDL_CONTROLLER_BUTTON_Y));
    input.setButton("ThrowGrenade", held(keys_, "G") || padButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    input.setButton("Sprint", held(keys_, "LeftShift") || padButton(SDL_CONTROLLER_BUTTON_LEFTSTICK));
    input.setButton("Mount", held(keys_, "E") || padButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    input.setButton("Submit", held(keys_, "Return") || padButton(SDL_CONTROLLER_BUTTON_A));
    input.setButton("Cancel", held(keys_, "Escape") || padStart || padButton(SDL_CONTROLLER_BUTTON_BACK));

    // Touches: a finger that ended is reported once as Ended, then forgotten.
    std::vector<engine::Touch> touches;
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        // The order decides the phase when several flags are set: an end outranks a beginning, and
        // a beginning outranks movement.
        if (f.ended)
            f.touch.phase = engine::Touch::Phase::Ended;
        else if (f.fresh)
            f.touch.phase = engine::Touch::Phase::Began;
        else
            f.touch.phase = f.moved ? engine::Touch::Phase::Moved : engine::Touch::Phase::Stationary;
        // The touch is copied out before its delta and flags are reset, so the next frame starts
        // counting from zero.
        touches.push_back(f.touch);
        f.touch.deltaPosition = {0, 0};
        f.moved = false;
        f.fresh = false;
        if (f.ended)
            it = fingers_.erase(it);
        else
            ++it;
    }
    input.setTouches(std::move(touches));

    // Releases that came before the engine saw the press take effect now, for the next frame.
    auto settle = [](Held& h) {
        if (h.releaseLater)
            h = {};
        else if (h.down)
            h.seen = true;
    };
    for (auto& [name, h] : keys_)
        settle(h);
    for (Held& h : mouse_)
        settle(h);
}

} // namespace sundown::window
