#pragma once

namespace anim {

// Registers the animation components (AnimationController, ClipPlayer) and their enumerations for
// scene files.
void registerAnimTypes();

} // namespace anim
