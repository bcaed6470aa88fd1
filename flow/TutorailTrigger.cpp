/*
 * Releases the tutorial's current step when the player is found inside this volume, by setting a
 * flag that TutorialManager's routine waits on.
 */
#include "flow/TutorailTrigger.h"

#include "flow/TutorialManager.h"
#include "framework/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace VornGameArchitecture {

void TutorailTrigger::onTriggerStay(physics::Collider& other) {
    if (&other.gameObject() == &gameObject() || !other.compareTag(GameConstants::PLAYER_TAG)) return;
    PlayerInside();
}

void TutorailTrigger::PlayerInside() {
    // The stay callback can repeat while the player remains inside, so Done lets the reaction run
    // once.
    if (Done) return;
    Done = true;
    // With no manager or no current step, nothing is released, but the marker still goes away.
    if (auto manager = TutorialManager::tutorailManagerInstance)
        if (TutorialObjectives* step = manager->current()) step->AutoContinue = true;
    if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

void TutorailTrigger::describe(engine::TypeBuilder<TutorailTrigger>& t) {
    t.field("Done", &TutorailTrigger::Done).method("PlayerInside", &TutorailTrigger::PlayerInside);
}

} // namespace VornGameArchitecture
