#pragma once

namespace anim {

// When an animated object advances: in the frame's animation phase (after lateUpdate) by the
// scaled frame time; with each physics step (after the step's fixedUpdate and physics) by the
// fixed step; or in the animation phase by real time, so it keeps moving while the game is paused.
enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

} // namespace anim
