#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// Removes an outlaw's horse `destroyTime` seconds after DestroyObject().
class DestroyHorses : public engine::Behaviour {
public:
    float destroyTime = 0;

    void DestroyObject();

    static void describe(engine::TypeBuilder<DestroyHorses>& t);
};
