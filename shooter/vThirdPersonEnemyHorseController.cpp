/*
 * Tags an enemy's object when it starts: one named "Guard" becomes "Guard Instance" while
 * `instance` is empty.
 */
#include "shooter/vThirdPersonEnemyHorseController.h"

#include "platform/engine/GameObject.h"

void vThirdPersonEnemyHorseController::start() {
    if (!instance) gameObject().setName(gameObject().name() + " Instance");
}

void vThirdPersonEnemyHorseController::describe(engine::TypeBuilder<vThirdPersonEnemyHorseController>& t) {
    t.base<character::ThirdPersonAnimator>();
}
