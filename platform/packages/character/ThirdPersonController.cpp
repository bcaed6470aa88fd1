/*
 * Registers one controller as the player through a static reference, which start claims and
 * onDestroy gives up.
 */
#include "platform/packages/character/ThirdPersonController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace character {

void ThirdPersonController::start() {
    if (instance_ && instance_.get() != this) {
        engine::Log::logWarning("ThirdPersonController: '" + gameObject().path() +
                                "' is a second player character; '" + instance_->gameObject().path() +
                                "' already is the player, so this one stays disabled");
        setEnabled(false);
        return;
    }
    // Starting again while already registered must not append " Instance" to the name twice.
    if (instance_.get() == this) return;
    instance_ = this;
    gameObject().setName(gameObject().name() + " Instance");
}

void ThirdPersonController::onDestroy() {
    // A refused second controller can be destroyed too; without this check it would clear the real
    // player's registration.
    if (instance_.get() == this) instance_.reset();
}

void ThirdPersonController::describe(engine::TypeBuilder<ThirdPersonController>& t) {
    t.base<ThirdPersonAnimator>();
}

} // namespace character
