/*
 * Records what onGUI draws and answers button calls from presses requested earlier. beginFrame()
 * makes the requests active, each matching button call consumes one, and endFrame() reports the
 * leftovers and publishes the record. While a window's contents run, item rectangles are shifted
 * by that window's position.
 */
#include "platform/ui/Overlay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasSystem.h"

#include <algorithm>

namespace ui {

Overlay& Overlay::current() {
    if (engine::Engine::exists())
        if (auto* system = engine::Engine::current().subsystem<CanvasSystem>()) return system->overlay();
    // One shared instance serves every call made without a canvas system.
    static Overlay detached;
    return detached;
}

Rect Overlay::toScreen(Rect rect) const {
    if (windowId_ < 0) return rect;
    return {windowRect_.x + rect.x, windowRect_.y + rect.y, rect.width, rect.height};
}

void Overlay::window(int id, Rect rect, std::string_view title, const std::function<void()>& contents) {
    if (windowId_ >= 0) {
        engine::Log::logWarning("Overlay: window " + std::to_string(id) + " opened inside window " +
                                std::to_string(windowId_) + "; windows do not nest, drawn at the top level");
    }
    // Saved so that a window opened inside another hands the outer window's id and offset back
    // when it ends.
    const int outerId = windowId_;
    const Rect outerRect = windowRect_;
    // The rectangle is recorded unshifted, which is what puts a nested window at the top level.
    building_.push_back({OverlayItem::Kind::Window, id, rect, std::string(title)});
    windowId_ = id;
    windowRect_ = rect;
    if (contents) {
        // A standard exception is logged here, so the outer window state below is still restored
        // and the rest of the frame can draw.
        try {
            contents();
        } catch (const std::exception& e) {
            engine::Log::logError("Overlay: window " + std::to_string(id) + " failed: " + e.what());
        }
    }
    windowId_ = outerId;
    windowRect_ = outerRect;
}

bool Overlay::button(Rect rect, std::string_view label) {
    building_.push_back({OverlayItem::Kind::Button, windowId_, toScreen(rect), std::string(label)});
    auto it = std::find(active_.begin(), active_.end(), label);
    if (it == active_.end()) return false;
    // Removing one entry per match means a single request presses only the first button with that
    // label.
    active_.erase(it);
    return true;
}

void Overlay::label(Rect rect, std::string_view text) {
    building_.push_back({OverlayItem::Kind::Label, windowId_, toScreen(rect), std::string(text)});
}

void Overlay::press(std::string label) {
    requested_.push_back(std::move(label));
}

const OverlayItem* Overlay::find(std::string_view text, OverlayItem::Kind kind) const {
    for (const OverlayItem& item : last_)
        if (item.kind == kind && item.text == text) return &item;
    return nullptr;
}

void Overlay::beginFrame() {
    building_.clear();
    // Presses requested during this frame collect in the emptied list and wait for the next one.
    active_ = std::exchange(requested_, {});
    windowId_ = -1;
}

void Overlay::endFrame() {
    for (const std::string& label : active_)
        engine::Log::logWarning("Overlay: no button \"" + label + "\" was drawn to press");
    active_.clear();
    // This ends the life of pointers that find() returned for the previous record.
    last_.swap(building_);
    building_.clear();
}

} // namespace ui
