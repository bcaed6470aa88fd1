/*
 * Steps through a conversation in which each line names the next speaker. Enabling the object
 * hooks up the buttons and shows a line; each further DisplayConversation hides the current
 * speaker, looks up Next_Member, shows that speaker's unread line and stores the name for the
 * following turn. CP, Next_Member and each speaker's currentDialogueNumber carry the conversation
 * from click to click. When it ends, the object is switched off, and onDisable takes the button
 * listeners away.
 */
#include "cinematics/DialogueManager.h"

#include "framework/SoundManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tessaly::DialogueScript {

namespace {

// Null when the speaker has no image, so callers need only one check.
engine::GameObject* portraitObject(const ConversationMember& member) {
    ui::Image* image = member.member_Image.get();
    return image ? &image->gameObject() : nullptr;
}

} // namespace

void DialogueManager::onEnable() {
    if (ConversationUI) ConversationUI->setActive(true);
    // Has to run before DisplayConversation: in the reverse order, a current speaker other than
    // entry 0 would be hidden again straight after being shown.
    DisableOtherPlayers();
    if (ui::Button* next = Next_Button.get())
        nextListener_ = next->onClick.addListener([this] { DisplayConversation(); });
    if (ui::Button* skip = Skip_Button.get())
        skipListener_ = skip->onClick.addListener([this] { EndConversation(); });
    DisplayConversation();
}

void DialogueManager::start() {
    SetConversationPlayersImages();
}

void DialogueManager::onDisable() {
    if (ui::Button* next = Next_Button.get(); next && nextListener_)
        next->onClick.removeListener(nextListener_);
    if (ui::Button* skip = Skip_Button.get(); skip && skipListener_)
        skip->onClick.removeListener(skipListener_);
    // Zero stands for no listener held, which is what the checks above test before removing one.
    nextListener_ = skipListener_ = 0;
}

ConversationMember* DialogueManager::GetConversationPlayer(const std::string& Next_Player) {
    for (ConversationMember& member : conversation_Members_List)
        if (member.member_Name == Next_Player) return &member;
    // A name that matches nobody, such as a misspelt one, hands the turn to entry 0 instead of
    // ending the conversation.
    return conversation_Members_List.empty() ? nullptr : &conversation_Members_List.front();
}

void DialogueManager::SetConversationPlayersImages() {
    for (ConversationMember& member : conversation_Members_List)
        if (ui::Image* image = member.member_Image.get()) image->sprite = member.member_Image_Sprite;
}

void DialogueManager::DisableOtherPlayers() {
    for (std::size_t i = 1; i < conversation_Members_List.size(); ++i) {
        const ConversationMember& member = conversation_Members_List[i];
        if (engine::GameObject* portrait = portraitObject(member)) portrait->setActive(false);
        if (member.member_Text_Image) member.member_Text_Image->setActive(false);
    }
}

void DialogueManager::Active(bool show) {
    if (!CP) return;
    engine::GameObject* portrait = portraitObject(*CP);
    // Next_Member already names the upcoming speaker when this hide is requested. If Apes is
    // followed by Apes, the portrait and bubble stay on and only the text changes.
    if (!show && portrait && portrait->activeInHierarchy() && CP->member_Name == Next_Member) return;
    if (portrait) portrait->setActive(show);
    if (CP->member_Text_Image) CP->member_Text_Image->setActive(show);
}

void DialogueManager::DisplayConversation() {
    // Acts on the outgoing speaker, so it must come before CP is replaced. On the first call CP is
    // null and nothing is hidden.
    Active(false);
    CP = GetConversationPlayer(Next_Member);
    if (!CP) {
        engine::Log::logError("DialogueManager: '" + gameObject().path() +
                              "' has no speakers; the conversation ends");
        EndConversation();
    } else if (CP->currentDialogueNumber >= 0 &&
               static_cast<std::size_t>(CP->currentDialogueNumber) < CP->member_Dialogues.size()) {
        // A speaker with three lines and currentDialogueNumber 1 shows the second line, takes
        // Next_Member from that same line and moves on to 2.
        const Dialogues& line = CP->member_Dialogues[static_cast<std::size_t>(CP->currentDialogueNumber)];
        Active(true);
        if (ui::Text* box = CP->member_Text_Box.get()) box->text = line.member_Dialogue_Text;
        Next_Member = ToString(line.conversationMembersEnum);
        // After the last line the number equals the list's size, so the next turn given to this
        // speaker takes the ending branch below.
        ++CP->currentDialogueNumber;
    } else {
        EndConversation();
    }
    PlayButtonSFX();
}

void DialogueManager::EndConversation() {
    if (ConversationUI) ConversationUI->setActive(false);
    // Raised while the conversation's object has not yet been switched off by this method, but
    // with the panel already hidden.
    OnCompleteEvent.invoke();
    gameObject().setActive(false);
    PlayButtonSFX();
}

void DialogueManager::PlayButtonSFX() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound("Button", true);
}

// CP is not registered: it is a raw pointer into conversation_Members_List that
// DisplayConversation looks up anew on each call, so resizing the list would leave it dangling
// until then.
void DialogueManager::describe(engine::TypeBuilder<DialogueManager>& t) {
    t.field("conversation_Members_List", &DialogueManager::conversation_Members_List)
        .field("ConversationUI", &DialogueManager::ConversationUI)
        .field("Next_Button", &DialogueManager::Next_Button)
        .field("Skip_Button", &DialogueManager::Skip_Button)
        .field("Next_Member", &DialogueManager::Next_Member)
        .field("OnCompleteEvent", &DialogueManager::OnCompleteEvent)
        .method("DisplayConversation", &DialogueManager::DisplayConversation)
        .method("EndConversation", &DialogueManager::EndConversation)
        .method("SetConversationPlayersImages", &DialogueManager::SetConversationPlayersImages)
        .method("DisableOtherPlayers", &DialogueManager::DisableOtherPlayers)
        .method("Active", &DialogueManager::Active)
        .method("PlayButtonSFX", &DialogueManager::PlayButtonSFX);
}

} // namespace Tessaly::DialogueScript
