/*
 * Makes the kit known to the engine's type registry under fixed text names, after having the
 * render, physics, navigation and character modules register theirs, so one call covers the kit
 * and the modules it builds on.
 */
#include "platform/packages/fpkit/RegisterFpkitTypes.h"

#include "platform/nav/NavTypes.h"
#include "platform/packages/character/RegisterCharacterTypes.h"
#include "platform/packages/fpkit/CharacterDamage.h"
#include "platform/packages/fpkit/Explosion.h"
#include "platform/packages/fpkit/NpcAI.h"
#include "platform/packages/fpkit/NpcAttack.h"
#include "platform/packages/fpkit/NpcState.h"
#include "platform/packages/fpkit/TaggedDamage.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"

namespace fpkit {

void registerFpkitTypes() {
    render::registerRenderTypes();
    physics::registerPhysicsTypes();
    nav::registerNavTypes();
    character::registerCharacterTypes();
    // Each state is paired with its text by hand, so a state added to NpcState needs its own entry
    // here.
    engine::registerEnum<NpcState>("NpcState", {{"Idle", NpcState::Idle},
                                                {"Chasing", NpcState::Chasing},
                                                {"Attacking", NpcState::Attacking},
                                                {"Searching", NpcState::Searching},
                                                {"Dead", NpcState::Dead}});
    // A plain value, not a component: NpcAttack holds a list of these.
    engine::registerType<TaggedDamage>("TaggedDamage");
    engine::registerType<Explosion>("Explosion");
    engine::registerType<NpcAI>("NpcAI");
    engine::registerType<NpcAttack>("NpcAttack");
    engine::registerType<CharacterDamage>("CharacterDamage");
}

} // namespace fpkit
