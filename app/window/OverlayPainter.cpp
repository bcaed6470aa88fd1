/*
 * Replays the overlay's last recorded frame as ImGui calls, so it has to run between
 * ImGui::NewFrame and ImGui::Render. paint walks the item list: a Window entry opens an ImGui
 * window and pulls in the later entries with its windowId, while an entry with a negative windowId
 * gets a window of its own. item draws a single button or label, and the labels of clicked buttons
 * are collected until the walk is over.
 */
#include "app/window/OverlayPainter.h"

#include "platform/ui/Overlay.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace sundown::window {

namespace {

void item(ui::Overlay& overlay, const ui::OverlayItem& it, int index, float scale,
          std::vector<std::string>& presses) {
    ImGui::SetCursorScreenPos({it.rect.x * scale, it.rect.y * scale});
    // ImGui hides the text after "##" but counts it in the widget's ID, so two buttons that both
    // say "OK", at indices 3 and 5, stay separate.
    const std::string id = it.text + "##overlay" + std::to_string(index);
    if (it.kind == ui::OverlayItem::Kind::Button) {
        if (ImGui::Button(id.c_str(), {it.rect.width * scale, it.rect.height * scale}))
            presses.push_back(it.text);
    } else if (it.kind == ui::OverlayItem::Kind::Label) {
        // The wrap position is measured in window coordinates, not screen ones, hence the cursor's
        // own X plus the width.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + it.rect.width * scale);
        ImGui::TextUnformatted(it.text.c_str());
        ImGui::PopTextWrapPos();
    }
    (void)overlay;
}

} // namespace

void OverlayPainter::paint(ui::Overlay& overlay, float scale) {
    const auto& items = overlay.lastFrame();
    std::vector<std::string> presses;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const ui::OverlayItem& it = items[static_cast<std::size_t>(i)];
        if (it.kind == ui::OverlayItem::Kind::Window) {
            ImGui::SetNextWindowPos({it.rect.x * scale, it.rect.y * scale});
            ImGui::SetNextWindowSize({it.rect.width * scale, it.rect.height * scale});
            const std::string title = it.text + "##window" + std::to_string(it.windowId);
            if (ImGui::Begin(title.c_str(), nullptr,
                             ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
                // An item shows up in its window only if it comes later in the list than the
                // window itself.
                for (int j = i + 1; j < static_cast<int>(items.size()); ++j) {
                    const ui::OverlayItem& inner = items[static_cast<std::size_t>(j)];
                    if (inner.windowId != it.windowId || inner.kind == ui::OverlayItem::Kind::Window)
                        continue;
                    item(overlay, inner, j, scale, presses);
                }
            }
            // ImGui wants End even when Begin returned false.
            ImGui::End();
        } else if (it.windowId < 0) {
            // A bare item gets a window of its own, without padding, so it sits where onGUI put it.
            ImGui::SetNextWindowPos({it.rect.x * scale, it.rect.y * scale});
            // Begin reads the padding, so the push has to come first.
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
            const std::string name = "##overlayitem" + std::to_string(i);
            ImGui::Begin(name.c_str(), nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoFocusOnAppearing);
            item(overlay, it, i, scale, presses);
            ImGui::End();
            ImGui::PopStyleVar();
        }
    }
    // Sent after the loop, so nothing press does to the overlay can disturb the list while it is
    // being walked.
    for (std::string& label : presses)
        overlay.press(std::move(label));
}

} // namespace sundown::window
