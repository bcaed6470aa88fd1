/*
 * Moves its object every frame by the input axes, scaled by the frame time.
 */
#include "actors/Dummy.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

void Dummy::update() {
    const engine::Input& input = engine::input();
    // At speed 2 and a 0.02 s frame, a full axis moves 0.04 units.
    const float step = speed * engine::time().deltaTime();
    transform().translate({input.getAxis("Horizontal") * step, 0, input.getAxis("Vertical") * step});
}

void Dummy::describe(engine::TypeBuilder<Dummy>& t) {
    t.field("speed", &Dummy::speed);
}
