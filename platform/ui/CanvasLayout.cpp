/*
 * Flattens the canvases of the loaded scenes into one list in drawing order, each entry carrying
 * its resolved rectangle. The outermost canvases are gathered and sorted first, then each is
 * walked from the top down, because a child's rectangle is resolved against its parent's.
 */
#include "platform/ui/CanvasLayout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementRect.h"

#include <algorithm>

namespace ui {

namespace {

void addSubtree(engine::GameObject& object, const Rect& parentRect, const Canvas& canvas, float scale,
                int depth, std::vector<CanvasElement>& out) {
    Rect rect = parentRect;
    // The canvas's own object keeps the rectangle the canvas computed, even if it also has an
    // ElementRect.
    if (depth > 0)
        if (const ElementRect* element = object.getComponent<ElementRect>())
            rect = element->resolve(parentRect);
    // The parent goes in before its children, so they are drawn over it.
    out.push_back({&object, &canvas, rect, scale, depth});

    std::vector<std::pair<int, engine::GameObject*>> children;
    for (engine::Transform* child : object.transform().children()) {
        engine::GameObject& childObject = child->gameObject();
        // Checking the object's own switch is enough here: the walk starts at an active object and
        // never enters an inactive branch.
        if (!childObject.activeSelf() || childObject.isDestroying()) continue;
        const ElementRect* element = childObject.getComponent<ElementRect>();
        children.emplace_back(element ? element->order : 0, &childObject);
    }
    // The sort must be stable so that siblings of equal order keep their hierarchy position.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, child] : children) {
        // A canvas below a canvas lays out as an ordinary element of the outer one.
        addSubtree(*child, rect, canvas, scale, depth + 1, out);
    }
}

bool hasCanvasAbove(const engine::GameObject& object) {
    // Disabled canvases are passed over, so a canvas below a disabled one still counts as a root.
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
    for (const Canvas* canvas : canvases)
        addSubtree(canvas->gameObject(), canvas->rectFor(windowSize), *canvas, canvas->scaleFor(windowSize),
                   0, out);
    return out;
}

} // namespace ui
