/*
 * Schedules the removal of its own object, with the delay read from destroyTime at the moment of
 * the call.
 */
#include "actors/DestroyHorses.h"

#include "platform/engine/GameObject.h"

void DestroyHorses::DestroyObject() {
    engine::destroy(&gameObject(), destroyTime);
}

void DestroyHorses::describe(engine::TypeBuilder<DestroyHorses>& t) {
    t.field("destroyTime", &DestroyHorses::destroyTime)
        .method("DestroyObject", &DestroyHorses::DestroyObject);
}
