#pragma once

namespace tween {
// Registers the tween package's components (and the canvas types they use).
void registerTweenTypes();
} // namespace tween
