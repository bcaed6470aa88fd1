#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/horse/RiderCombat.h"

namespace character {
class AnimatorParameters;
}

// An outlaw rider's reactions, bound in the level's data to its health's hit and death events:
// a flinch with the hurt sound on each hit; on death the shooting stops, the death sound plays,
// the death animation runs, the rider's components stand down and the player's lock lets go.
class HorseEnemyHealthHandler : public engine::Behaviour {
public:
    engine::Ref<horse::RiderCombat> riderCombat;

    void Recievedamage(character::Damage damage);
    void OnEnemyDead(engine::GameObject* deadObject);

    void start() override;

    static void describe(engine::TypeBuilder<HorseEnemyHealthHandler>& t);

private:
    character::AnimatorParameters* riderAnimator() const;
};
