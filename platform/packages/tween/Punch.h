#pragma once

namespace tween {

// The shape of a punch, as a fraction of the punch vector at `progress` (0–1 of the duration): out
// to the full punch, then `vibrato` swings back and forth, each to the other side with the strength
// `elasticity` × a share that shrinks to nothing, and home to 0 at the end. Every leg takes the same
// time. `vibrato` below 0 counts as 0 and `elasticity` is held within 0–1.
float punchOffset(float progress, int vibrato, float elasticity);

} // namespace tween
