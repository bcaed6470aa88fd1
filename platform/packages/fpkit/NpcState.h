#pragma once

namespace fpkit {

// What an NPC is doing: standing at its post, running at its target, shooting at it, looking for
// it where it was last seen, or dead.
enum class NpcState { Idle, Chasing, Attacking, Searching, Dead };

} // namespace fpkit
