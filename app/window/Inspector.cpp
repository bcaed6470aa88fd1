/*
 * Draws a debug window in ImGui's immediate mode, rebuilding it from the live scenes on each call.
 * The upper pane walks each scene's objects recursively and stores a click in selected_; the lower
 * pane shows the components of that selection. Clicks are handled while the tree is drawn, so a
 * new selection appears below in the same frame. Checkbox changes are written straight to the
 * engine's objects.
 */
#include "app/window/Inspector.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeInfo.h"

#include <imgui.h>

#include <string>

namespace sundown::window {

namespace {

// Writes references the way scene files do: the object's path.
class PathWriter final : public engine::WriteContext {
public:
    // A component is written as its object's path followed by its type name in parentheses, which
    // tells apart several components on one object. Targets of other kinds get a fixed
    // placeholder.
    engine::Json reference(const engine::Object* target) override {
        if (!target) return nullptr;
        if (auto* object = dynamic_cast<const engine::GameObject*>(target)) return object->path();
        if (auto* component = dynamic_cast<const engine::Component*>(target))
            return component->gameObject().path() + " (" + component->type().name() + ")";
        return "(object)";
    }
};

// Turns one field into display text. An exception from the field's writer becomes part of the text
// instead of escaping, because leaving draw() halfway would skip ImGui's closing calls.
std::string fieldText(const engine::FieldInfo& field, const engine::Component& component) {
    PathWriter writer;
    try {
        // self() takes a mutable component, so the const is cast away; the pointer is used here
        // just for writing the field out as JSON.
        const void* self = component.type().self(const_cast<engine::Component*>(&component));
        std::string text = field.write(self, writer).dump();
        // Text over 200 bytes is cut to 197 plus three dots, which makes exactly 200.
        if (text.size() > 200) text = text.substr(0, 197) + "...";
        return text;
    } catch (const std::exception& e) {
        return std::string("(unreadable: ") + e.what() + ")";
    }
}

} // namespace

void Inspector::draw(engine::Engine& engine) {
    if (!visible) return;
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({420, 600}, ImGuiCond_FirstUseEver);
    // ImGui needs End() even when Begin() returns false for a collapsed window. Passing &visible
    // lets the window's close button clear the flag.
    if (!ImGui::Begin("Inspector (F1)", &visible)) {
        ImGui::End();
        return;
    }
    ImGui::Text("Frame %lld, time scale %.2f", engine.time().frameCount(),
                static_cast<double>(engine.time().timeScale()));
    if (ImGui::BeginChild("tree", {0, 260}, true)) {
        for (engine::Scene* scene : engine.loadedScenes()) {
            // ImGui hides what follows "##" but uses it in the widget id, so the scene's address
            // keeps two scenes of the same name apart.
            const std::string label = "Scene " + scene->name() + "##scene" +
                                      std::to_string(reinterpret_cast<std::uintptr_t>(scene));
            if (ImGui::TreeNodeEx(label.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
                for (engine::GameObject* root : scene->rootObjects())
                    drawTree(*root);
                ImGui::TreePop();
            }
        }
    }
    // Like End(), EndChild() is required whatever BeginChild() returned.
    ImGui::EndChild();
    if (engine::GameObject* object = selected_.get()) drawComponents(*object);
    ImGui::End();
}

void Inspector::drawTree(engine::GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(140, 140, 140, 255));
    // The object's address serves as the id, so siblings with equal names open and close
    // independently.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
    // Must test the same condition as the push above, or ImGui's style stack is left unbalanced.
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    // Refers to the item drawn last, so it has to come before the children are drawn.
    if (ImGui::IsItemClicked()) selected_ = &object;
    if (open) {
        for (engine::Transform* child : object.transform().children())
            drawTree(child->gameObject());
        // Pairs with TreeNodeEx() and is due only when that returned true.
        ImGui::TreePop();
    }
}

void Inspector::drawComponents(engine::GameObject& object) {
    ImGui::Separator();
    bool active = object.activeSelf();
    if (ImGui::Checkbox("##active", &active)) object.setActive(active);
    ImGui::SameLine();
    ImGui::Text("%s  [%s, layer %d]", object.path().c_str(), object.tag().c_str(), object.layer());
    const engine::Vector3 p = object.transform().localPosition();
    const engine::Vector3 e = object.transform().localEulerAngles();
    ImGui::Text("position %.2f %.2f %.2f  rotation %.1f %.1f %.1f", static_cast<double>(p.x),
                static_cast<double>(p.y), static_cast<double>(p.z), static_cast<double>(e.x),
                static_cast<double>(e.y), static_cast<double>(e.z));
    if (!ImGui::BeginChild("components")) {
        ImGui::EndChild();
        return;
    }
    int index = 0;
    for (const auto& owned : object.components()) {
        engine::Component* component = owned.get();
        if (!component || component->isDestroying()) continue;
        // The running index separates components of the same type: two Lanterns get
        // "Lantern##component0" and "Lantern##component1". Skipped components use up no number.
        const std::string header = component->type().name() + "##component" + std::to_string(index++);
        // A closed header skips the rest, so its fields are not serialised.
        if (!ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component)) {
            bool enabled = behaviour->enabled();
            const std::string id = "enabled##" + header;
            if (ImGui::Checkbox(id.c_str(), &enabled)) behaviour->setEnabled(enabled);
        }
        for (const engine::FieldInfo& field : component->type().fields())
            ImGui::TextWrapped("%s: %s", field.name.c_str(), fieldText(field, *component).c_str());
    }
    ImGui::EndChild();
}

} // namespace sundown::window
