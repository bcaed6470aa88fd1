/*
 * Binds each field of a speaker to a string name through the engine's type builder. The names are
 * separate from the C++ identifiers, so renaming a member leaves its registered name as it was
 * until the string is edited too.
 */
#include "cinematics/ConversationMember.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tessaly::DialogueScript {

void ConversationMember::describe(engine::TypeBuilder<ConversationMember>& t) {
    t.field("member_Name", &ConversationMember::member_Name)
        .field("member_Image", &ConversationMember::member_Image)
        .field("member_Text_Image", &ConversationMember::member_Text_Image)
        .field("member_Text_Box", &ConversationMember::member_Text_Box)
        .field("member_Image_Sprite", &ConversationMember::member_Image_Sprite)
        .field("currentDialogueNumber", &ConversationMember::currentDialogueNumber)
        .field("member_Dialogues", &ConversationMember::member_Dialogues);
}

} // namespace Tessaly::DialogueScript
