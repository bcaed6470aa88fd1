#include "platform/ui/CanvasLayout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ui {

namespace {

// The object's first component of exactly this class, as getComponent finds it: the class is final,
// so comparing the dynamic type is enough and spares the cast its walk through the class tree.
template <class T> T* firstOf(const engine::GameObject& object) {
    static_assert(std::is_final_v<T>);
    for (const auto& component : object.components())
        if (component && typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
    return nullptr;
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

struct Walk {
    const Canvas& canvas;
    float scale;
    std::vector<CanvasElement>& out;

    // An active child with its rectangle component (null when it has none).
    struct Child {
        engine::GameObject* object;
        const ElementRect* element;
    };

    std::vector<Child> activeChildren(engine::GameObject& object) {
        std::vector<Child> children;
        children.reserve(object.transform().children().size());
        bool ordered = false;
        for (engine::Transform* child : object.transform().children()) {
            engine::GameObject& childObject = child->gameObject();
            if (!childObject.activeSelf() || childObject.isDestroying()) continue;
            const ElementRect* element = firstOf<ElementRect>(childObject);
            ordered = ordered || (element && element->order != 0);
            children.push_back({&childObject, element});
        }
        // Most children keep their order in the hierarchy; only an explicit order needs the sort.
        if (ordered)
            std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
                return (a.element ? a.element->order : 0) < (b.element ? b.element->order : 0);
            });
        return children;
    }

    // `placed` is the rectangle a parent's layout gave this element, if any.
    void add(engine::GameObject& object, const ElementRect* element, const Rect& parentRect, int depth,
             const Rect* clip, const Rect* placed) {
        Rect rect = parentRect;
        if (placed)
            rect = *placed;
        else if (depth > 0 && element)
            rect = element->resolve(parentRect);
        CanvasElement e{&object, &canvas, rect, scale, depth};
        if (clip) {
            e.clipped = true;
            e.clip = *clip;
        }
        out.push_back(e);

        const std::vector<Child> children = activeChildren(object);
        const LayoutGroup* group = firstOf<LayoutGroup>(object);
        if (group && !group->enabled()) group = nullptr;
        ScrollView* view = firstOf<ScrollView>(object);
        if (view && !view->enabled()) view = nullptr;
        Rect innerClip = view ? (clip ? intersect(*clip, rect) : rect) : Rect{};
        const Rect* childClip = view ? &innerClip : clip;

        int index = 0;
        for (const Child& child : children) {
            if (view && view->content.get() == child.object) {
                const Rect content = scrolledContent(*view, *child.object, rect);
                add(*child.object, child.element, rect, depth + 1, childClip, &content);
                continue;
            }
            if (group) {
                const Rect cell = group->cell(index++, rect);
                add(*child.object, child.element, rect, depth + 1, childClip, &cell);
            } else {
                add(*child.object, child.element, rect, depth + 1, childClip, nullptr);
            }
        }
    }

    Rect scrolledContent(ScrollView& view, engine::GameObject& content, const Rect& viewport) {
        float height = viewport.height;
        if (const LayoutGroup* group = firstOf<LayoutGroup>(content); group && group->enabled())
            height = group->contentHeight(static_cast<int>(activeChildren(content).size()));
        const float overflow = std::max(height - viewport.height, 0.0f);
        float value = 0;
        if (Scrollbar* bar = view.scrollbar.get()) {
            bar->setSize(height > 0 ? std::min(viewport.height / height, 1.0f) : 1.0f);
            value = bar->value();
        }
        return {viewport.x, viewport.y - overflow * value, viewport.width, height};
    }
};

bool hasCanvasAbove(const engine::GameObject& object) {
    // Disabled canvases are passed over, so a canvas below a disabled one still counts as a root.
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

// Where an object comes in its scenes' hierarchy walk: the scene's place among the loaded scenes,
// then the root's place among the roots and each child's among its siblings, down to the object.
// Such positions compare as the walk orders the objects (an ancestor before its descendants).
std::vector<std::size_t> hierarchyPosition(const engine::GameObject& object, std::size_t sceneIndex) {
    std::vector<std::size_t> position;
    const engine::Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) {
        const auto& siblings = t->parent()->children();
        position.push_back(
            static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
    }
    const auto& roots = object.scene().rootObjects();
    position.push_back(
        static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &t->gameObject()) - roots.begin()));
    position.push_back(sceneIndex);
    std::reverse(position.begin(), position.end());
    return position;
}

} // namespace

std::vector<CanvasElement> CanvasLayout::build(engine::Engine& engine, engine::Vector2 windowSize) {
    // The canvases come from the engine's index of components, not from a walk over every object of
    // the scenes; they are then put in the order such a walk gives (scene by scene, parents before
    // children, in hierarchy order), which decides between canvases of the same order.
    const std::vector<engine::Scene*> scenes = engine.loadedScenes();
    struct Found {
        const Canvas* canvas;
        std::vector<std::size_t> position;
    };
    std::vector<Found> found;
    for (const Canvas* canvas : engine.findObjectsOfType<Canvas>()) {
        const engine::GameObject& object = canvas->gameObject();
        if (!canvas->isActiveAndEnabled() || object.getComponent<Canvas>() != canvas ||
            hasCanvasAbove(object))
            continue;
        const auto scene = std::find(scenes.begin(), scenes.end(), &object.scene());
        if (scene == scenes.end()) continue;
        found.push_back(
            {canvas, hierarchyPosition(object, static_cast<std::size_t>(scene - scenes.begin()))});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.canvas->order != b.canvas->order) return a.canvas->order < b.canvas->order;
        return a.position < b.position;
    });

    std::vector<CanvasElement> out;
    for (const Found& each : found) {
        const Canvas* canvas = each.canvas;
        Walk walk{*canvas, canvas->scaleFor(windowSize), out};
        walk.add(canvas->gameObject(), nullptr, canvas->rectFor(windowSize), 0, nullptr, nullptr);
    }
    return out;
}

} // namespace ui
