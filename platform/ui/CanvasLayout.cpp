#include "platform/ui/CanvasLayout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace ui {

namespace {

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
            const ElementRect* element = childObject.getComponent<ElementRect>();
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
        const LayoutGroup* group = object.getComponent<LayoutGroup>();
        if (group && !group->enabled()) group = nullptr;
        ScrollView* view = object.getComponent<ScrollView>();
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
        if (const LayoutGroup* group = content.getComponent<LayoutGroup>(); group && group->enabled())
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
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

} // namespace

std::vector<CanvasElement> CanvasLayout::build(engine::Engine& engine, engine::Vector2 windowSize) {
    std::vector<const Canvas*> canvases;
    for (engine::Scene* scene : engine.loadedScenes())
        for (engine::GameObject* object : scene->allObjects()) {
            if (!object->activeInHierarchy() || object->isDestroying()) continue;
            const Canvas* canvas = object->getComponent<Canvas>();
            if (canvas && canvas->isActiveAndEnabled() && !hasCanvasAbove(*object))
                canvases.push_back(canvas);
        }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->order < b->order; });

    std::vector<CanvasElement> out;
    for (const Canvas* canvas : canvases) {
        Walk walk{*canvas, canvas->scaleFor(windowSize), out};
        walk.add(canvas->gameObject(), nullptr, canvas->rectFor(windowSize), 0, nullptr, nullptr);
    }
    return out;
}

} // namespace ui
