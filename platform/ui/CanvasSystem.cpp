/*
 * Turns the frame's mouse, touch and path requests into button presses and into drags of sliders,
 * scroll bars and sticks. Pointer lookups lay the canvases out afresh and search the elements from
 * the top down, so no rectangle is carried from one frame to the next; a drag keeps only a Ref to
 * its object and, for a stick, one to the stick. Within inputReady the drag runs first, then the
 * mouse and touch releases, then the presses by path. The overlay's record is opened in draw and
 * closed in afterGUI.
 */
#include "platform/ui/CanvasSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

// Has to match the resolution in which engine::Input holds pointer positions, as pointerScale
// measures the window against it.
constexpr engine::Vector2 pointerResolution{1280, 720};

// `interactable` plays no part here: a button that is enabled but not interactable still shields
// whatever lies beneath it.
bool catchesPointer(const engine::GameObject& object) {
    for (const Graphic* graphic : object.getComponents<Graphic>())
        if (graphic->receivesPointer && graphic->isActiveAndEnabled()) return true;
    const Button* button = object.getComponent<Button>();
    if (button && button->isActiveAndEnabled()) return true;
    const Slider* slider = object.getComponent<Slider>();
    if (slider && slider->isActiveAndEnabled()) return true;
    const Joystick* stick = object.getComponent<Joystick>();
    if (stick && stick->isActiveAndEnabled()) return true;
    const Scrollbar* bar = object.getComponent<Scrollbar>();
    return bar && bar->isActiveAndEnabled();
}

// Unlike catchesPointer this ignores the enabled state, so a disabled button with a visible
// graphic still ends the climb in controlAt, and an ancestor's control does not get the pointer
// instead.
bool isControl(const engine::GameObject& object) {
    return object.getComponent<Button>() || object.getComponent<Slider>() ||
           object.getComponent<Scrollbar>() || object.getComponent<Joystick>();
}

// Where along a bar the pointer is, 0 at its start and 1 at its end.
float along(const Rect& rect, engine::Vector2 at, bool vertical, float handleFraction) {
    const float start = vertical ? rect.y : rect.x;
    const float length = vertical ? rect.height : rect.width;
    // The handle's middle follows the pointer, so it travels only `length - handle`. A bar from 0
    // to 200 with a fraction of 0.25 has a handle of 50, and a pointer at 100 gives (100 - 25) /
    // 150 = 0.5.
    const float handle = length * std::clamp(handleFraction, 0.0f, 1.0f);
    // A handle that fills the bar has no travel, and neither has an empty bar; dividing by it
    // would not give a usable value.
    if (length - handle <= 0) return 0;
    return std::clamp(((vertical ? at.y : at.x) - start - handle * 0.5f) / (length - handle), 0.0f, 1.0f);
}

// Meant for a button whose canPress has just said no; the last answer is what remains once the
// three checks above it have passed.
std::string describeRefusal(const Button& button) {
    if (!button.gameObject().activeInHierarchy()) return "its object is inactive";
    if (!button.enabled()) return "the button is disabled";
    if (!button.interactable) return "the button is not interactable";
    return "it is being destroyed";
}

} // namespace

float CanvasSystem::pointerScale() const {
    if (windowSize_.x <= 0 || windowSize_.y <= 0) return 1;
    // The smaller ratio makes the whole reference area fit: a 2560 × 1080 window gives min(2, 1.5)
    // = 1.5.
    return std::min(windowSize_.x / pointerResolution.x, windowSize_.y / pointerResolution.y);
}

std::vector<CanvasElement> CanvasSystem::layout() const {
    return CanvasLayout::build(engine_, windowSize_);
}

engine::GameObject* CanvasSystem::controlAt(engine::Vector2 pointer) const {
    const engine::Vector2 windowPoint = pointer * pointerScale();
    const std::vector<CanvasElement> elements = layout();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // Canvases can differ in scale, so the point goes through window pixels. In a 2560 × 1440
        // window pointer (640, 360) is window point (1280, 720), which is (640, 360) on a canvas
        // of scale 2 but (1280, 720) on one of scale 1.
        const engine::Vector2 local = windowPoint / it->scale;
        if (!it->shows(local) || !catchesPointer(*it->object)) continue;
        // The topmost catcher decides; its nearest control (itself or an ancestor) gets the pointer.
        for (engine::Transform* t = &it->object->transform(); t; t = t->parent()) {
            if (isControl(t->gameObject())) return &t->gameObject();
            // Tested after isControl, so a control on the canvas's own object still counts, but
            // the climb never leaves the canvas the element was laid out for.
            if (t->gameObject().getComponent<Canvas>() == it->canvas) break;
        }
        // The catcher belongs to no control, such as a plain panel: the search stops here instead
        // of going on to the elements beneath.
        return nullptr;
    }
    return nullptr;
}

Button* CanvasSystem::buttonAt(engine::Vector2 pointer) const {
    engine::GameObject* control = controlAt(pointer);
    Button* button = control ? control->getComponent<Button>() : nullptr;
    // Checked only after the topmost control is chosen, so a button that cannot be pressed yields
    // null, not the button behind it.
    return button && button->canPress() ? button : nullptr;
}

void CanvasSystem::releaseStick(engine::Input& input) {
    if (Joystick* stick = stick_.get()) stick->release(input);
    stick_.reset();
}

void CanvasSystem::drag(engine::Input& input) {
    if (input.getMouseButtonDown(0)) {
        dragging_.reset();
        // Must come before a new stick is picked: releasing later would set axes to 0 that the new
        // stick may share.
        releaseStick(input);
        if (engine::GameObject* control = controlAt(input.pointerPosition())) {
            Slider* slider = control->getComponent<Slider>();
            Scrollbar* bar = control->getComponent<Scrollbar>();
            Joystick* stick = control->getComponent<Joystick>();
            if (slider && slider->interactable && slider->isActiveAndEnabled()) dragging_ = control;
            if (bar && bar->interactable && bar->isActiveAndEnabled()) dragging_ = control;
            if (stick && stick->interactable && stick->isActiveAndEnabled()) {
                dragging_ = control;
                stick_ = stick;
            }
        }
    }
    engine::GameObject* object = dragging_.get();
    Joystick* stick = stick_.get();
    if (!object || !input.getMouseButton(0) || !object->activeInHierarchy() ||
        (stick && (!stick->interactable || !stick->isActiveAndEnabled()))) {
        // While the mouse button stays down, a slider or scroll bar whose object goes inactive
        // keeps its drag and resumes it on return. A stick loses its drag at once and needs a new
        // press.
        if (!input.getMouseButton(0) || stick) dragging_.reset();
        releaseStick(input);
        return;
    }
    for (const CanvasElement& element : layout()) {
        if (element.object != object) continue;
        // There is no shows() test here, so a drag goes on when the pointer leaves the element;
        // the limits in along and dragTo keep the value in range.
        const engine::Vector2 at = input.pointerPosition() * pointerScale() / element.scale;
        if (Slider* slider = object->getComponent<Slider>(); slider && slider->interactable)
            slider->setNormalizedValue(along(element.rect, at, false, 0));
        else if (stick)
            stick->dragTo(input, element.rect, at);
        else if (Scrollbar* bar = object->getComponent<Scrollbar>(); bar && bar->interactable)
            bar->setValue(
                along(element.rect, at, bar->direction == Scrollbar::Direction::TopToBottom, bar->size()));
        return;
    }
}

bool CanvasSystem::pressAt(engine::Vector2 pointer) {
    Button* button = buttonAt(pointer);
    return button && button->press();
}

bool CanvasSystem::pressPath(std::string_view path) {
    engine::GameObject* object = nullptr;
    // The first loaded scene that has the path wins.
    for (engine::Scene* scene : engine_.loadedScenes())
        if ((object = scene->find(path))) break;
    const std::string where(path);
    if (!object) {
        engine::Log::logWarning("Canvas: no object at \"" + where + "\" to press");
        return false;
    }
    Button* button = object->getComponent<Button>();
    if (!button) {
        engine::Log::logWarning("Canvas: \"" + where + "\" has no button to press");
        return false;
    }
    // Only the button's own state counts here, not the layout, so a button covered by a panel can
    // still be pressed by path.
    if (!button->canPress()) {
        engine::Log::logWarning("Canvas: cannot press \"" + where + "\": " + describeRefusal(*button));
        return false;
    }
    return button->press();
}

void CanvasSystem::inputReady() {
    engine::Input& input = engine_.input();
    drag(input);
    // A touch screen reports a tap both as a touch and as the mouse; the button takes it once.
    std::vector<Button*> pressed;
    // The button is looked up anew for each release, since an earlier press may have changed what
    // is on top. `pressed` is used only to compare pointers, never to reach a button again.
    auto releaseAt = [&](engine::Vector2 at) {
        Button* button = buttonAt(at);
        if (!button || std::find(pressed.begin(), pressed.end(), button) != pressed.end()) return;
        pressed.push_back(button);
        button->press();
    };
    if (input.getMouseButtonUp(0)) releaseAt(input.pointerPosition());
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.touch(i);
        if (touch.phase == engine::Touch::Phase::Ended) releaseAt(touch.position);
    }
    for (const std::string& path : input.takePressRequests())
        pressPath(path);
}

void CanvasSystem::draw() {
    overlay_.beginFrame();
}

void CanvasSystem::afterGUI() {
    overlay_.endFrame();
}

CanvasSystem& install(engine::Engine& engine) {
    // Returning the existing system keeps its window size, its overlay record and any drag in
    // progress.
    if (auto* existing = engine.subsystem<CanvasSystem>()) return *existing;
    return engine.addSubsystem<CanvasSystem>(engine);
}

} // namespace ui
