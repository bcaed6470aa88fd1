#pragma once

#include "cinematics/ConversationMembersEnum.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace Tessaly::DialogueScript {

// One line of a speaker, and who talks after it.
struct Dialogues {
    ConversationMembersEnum conversationMembersEnum = ConversationMembersEnum::Singin;
    std::string member_Dialogue_Text;

    static void describe(engine::TypeBuilder<Dialogues>& t);
};

} // namespace Tessaly::DialogueScript
