/*
 * Publishes a dialogue record's enum and text to reflection under the same names as its members.
 */
#include "cinematics/Dialogues.h"

namespace Tessaly::DialogueScript {

void Dialogues::describe(engine::TypeBuilder<Dialogues>& t) {
    t.field("conversationMembersEnum", &Dialogues::conversationMembersEnum)
        .field("member_Dialogue_Text", &Dialogues::member_Dialogue_Text);
}

} // namespace Tessaly::DialogueScript
