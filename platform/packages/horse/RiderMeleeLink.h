#pragma once

#include "platform/packages/horse/RiderLink.h"

namespace character {
class MeleeManager;
}

namespace horse {

// The rider link of a melee character: a blow from the saddle goes to the melee manager.
class RiderMeleeLink : public RiderLink {
public:
    engine::Ref<character::MeleeManager> meleeManager;

    // The melee attack callback: starts a weak attack from the saddle.
    void OnAttack();

    static void describe(engine::TypeBuilder<RiderMeleeLink>& t);

protected:
    void findReferences() override;
};

} // namespace horse
