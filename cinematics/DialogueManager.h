#pragma once

#include "cinematics/ConversationMember.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

#include <string>
#include <vector>

namespace ui {
class Button;
}

namespace Tessaly::DialogueScript {

// A conversation: activating its object shows the panel and the first line at once; Next shows the
// next line, Skip ends it. The speaker named next says their next unread line, and that line names
// who talks after it; the conversation ends when the speaker named next has nothing left to say.
// Ending hides the panel, raises OnCompleteEvent and switches the conversation's object off. Who has
// said what is kept, so activating it again goes on from there.
class DialogueManager : public engine::Behaviour {
public:
    std::vector<ConversationMember> conversation_Members_List;
    engine::Ref<engine::GameObject> ConversationUI;
    engine::Ref<ui::Button> Next_Button;
    engine::Ref<ui::Button> Skip_Button;
    // The current speaker; null until the first line is shown.
    ConversationMember* CP = nullptr;
    std::string Next_Member;
    engine::SceneEvent OnCompleteEvent;

    void onEnable() override;
    void start() override;
    void onDisable() override;

    // Shows the next line, or ends the conversation when the speaker named next has none left.
    void DisplayConversation();
    void EndConversation();
    // The first speaker named `Next_Player` (exact match), else entry 0; null with no speakers.
    ConversationMember* GetConversationPlayer(const std::string& Next_Player);
    void SetConversationPlayersImages();
    // Hides the portrait and bubble of every speaker but the first.
    void DisableOtherPlayers();
    // Shows or hides the current speaker's portrait and bubble; a speaker who talks again stays shown.
    void Active(bool show);
    void PlayButtonSFX();

    static void describe(engine::TypeBuilder<DialogueManager>& t);

private:
    int nextListener_ = 0;
    int skipListener_ = 0;
};

} // namespace Tessaly::DialogueScript
