#pragma once

#include <cstdint>
#include <string>

// The speakers of conversations; a value's name is matched against a speaker's member_Name.
enum class ConversationMembersEnum : std::int32_t {
    Singin = 0,
    Apes = 1,
    Aliens = 2,
};

// The value's name ("Apes"); empty for a value without one.
std::string ToString(ConversationMembersEnum member);
