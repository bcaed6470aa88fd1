#pragma once

#include "cinematics/Dialogues.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

namespace ui {
class Image;
class Text;
} // namespace ui

namespace Tessaly::DialogueScript {

// One speaker of a conversation: portrait, speech bubble and lines, read strictly in list order.
struct ConversationMember {
    std::string member_Name;
    engine::Ref<ui::Image> member_Image;
    engine::Ref<engine::GameObject> member_Text_Image;
    engine::Ref<ui::Text> member_Text_Box;
    // The picture put into the portrait before the conversation's first frame.
    std::string member_Image_Sprite;
    // The next unread line; advanced once per line shown and never reset.
    int currentDialogueNumber = 0;
    std::vector<Dialogues> member_Dialogues;

    static void describe(engine::TypeBuilder<ConversationMember>& t);
};

} // namespace Tessaly::DialogueScript
