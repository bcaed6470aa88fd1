/*
 * Turns the held states that sources and tests set into down and up edges for one frame, and
 * answers queries by name or button number. Setters touch only held and pressed; beginFrame lets
 * the source feed and then latches every button, key and mouse button, so edges stay fixed until
 * the next latch. Unknown names read as not pressed, and unknown axes as 0.
 */
#include "platform/engine/Input.h"

namespace engine {

// A release leaves pressed alone, which is how latch still learns of a tap that ended before it
// ran.
void Input::State::set(bool nowHeld) {
    if (nowHeld && !held) pressed = true;
    held = nowHeld;
}

void Input::State::latch() {
    // A brief release of something held is not an edge: a source that rebuilds its state each frame
    // (clear, then set again) would otherwise press it anew every frame.
    const bool tap = pressed && !held && !wasHeld;
    // For a tap from rest, pressed is true while held and wasHeld are false, so down and up both
    // become true. The next latch finds pressed false and clears both.
    down = (held && !wasHeld) || tap;
    up = (!held && wasHeld) || tap;
    // Must follow the two edges above, which compare against the old value.
    wasHeld = held;
    pressed = false;
}

const Input::State* Input::find(const StateMap& m, std::string_view k) {
    auto it = m.find(k);
    return it == m.end() ? nullptr : &it->second;
}

void Input::set(StateMap& m, std::string_view k, bool held) {
    auto it = m.find(k);
    if (it == m.end()) {
        if (!held) return; // never pressed: nothing to release
        it = m.emplace(std::string(k), State{}).first;
    }
    it->second.set(held);
}

float Input::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

// Reads held directly, so a setButton call shows here at once, while its edges wait for
// beginFrame.
bool Input::getButton(std::string_view name) const {
    auto* s = find(buttons_, name);
    return s && s->held;
}
bool Input::getButtonDown(std::string_view name) const {
    auto* s = find(buttons_, name);
    return s && s->down;
}
bool Input::getButtonUp(std::string_view name) const {
    auto* s = find(buttons_, name);
    return s && s->up;
}
bool Input::getKey(std::string_view key) const {
    auto* s = find(keys_, key);
    return s && s->held;
}
bool Input::getKeyDown(std::string_view key) const {
    auto* s = find(keys_, key);
    return s && s->down;
}
bool Input::getKeyUp(std::string_view key) const {
    auto* s = find(keys_, key);
    return s && s->up;
}

bool Input::getMouseButton(int button) const {
    return button >= 0 && button < mouseButtonCount && mouse_[button].held;
}
bool Input::getMouseButtonDown(int button) const {
    return button >= 0 && button < mouseButtonCount && mouse_[button].down;
}
bool Input::getMouseButtonUp(int button) const {
    return button >= 0 && button < mouseButtonCount && mouse_[button].up;
}

bool Input::anyKeyDown() const {
    for (auto& [name, s] : keys_)
        if (s.down) return true;
    for (auto& [name, s] : buttons_)
        if (s.down) return true;
    for (auto& s : mouse_)
        if (s.down) return true;
    return false;
}

void Input::setAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        axes_.emplace(std::string(name), value);
    else
        it->second = value;
}

void Input::setButton(std::string_view name, bool held) {
    set(buttons_, name, held);
}
void Input::setKey(std::string_view key, bool held) {
    set(keys_, key, held);
}

void Input::setMouseButton(int button, bool held) {
    if (button >= 0 && button < mouseButtonCount) mouse_[button].set(held);
}

// Buttons and keys stay in their maps and are set to not held, so the next latch can report them
// as up; erasing the entries would lose that edge.
void Input::releaseAll() {
    axes_.clear();
    for (auto& [name, s] : buttons_)
        s.set(false);
    for (auto& [name, s] : keys_)
        s.set(false);
    for (auto& s : mouse_)
        s.set(false);
    touches_.clear();
}

void Input::beginFrame(double realTime) {
    // Feeding comes before latching so that the source's changes make edges in this same frame.
    if (source_) source_->feed(*this, realTime);
    for (auto& [name, s] : buttons_)
        s.latch();
    for (auto& [name, s] : keys_)
        s.latch();
    for (auto& s : mouse_)
        s.latch();
}

} // namespace engine
