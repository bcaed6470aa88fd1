/*
 * Turns a speaker value into the exact text that DialogueManager looks up among the member names.
 */
#include "cinematics/ConversationMembersEnum.h"

std::string ToString(ConversationMembersEnum member) {
    switch (member) {
    case ConversationMembersEnum::Singin:
        return "Singin";
    case ConversationMembersEnum::Apes:
        return "Apes";
    case ConversationMembersEnum::Aliens:
        return "Aliens";
    }
    return "";
}
