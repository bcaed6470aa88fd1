/*
 * Throws a grenade out of the stock kept by the player's weaponselector. throwstuff checks and
 * pays for the throw at once, then throwprojectile spawns the grenade after the delay.
 */
#include "fpweapons/thrower.h"

#include "fpweapons/KitSupport.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

void thrower::describe(engine::TypeBuilder<thrower>& t) {
    t.field("throwforce", &thrower::throwforce)
        .field("ejectdelay", &thrower::ejectdelay)
        .field("projectile", &thrower::projectile)
        .field("throwSound", &thrower::throwSound)
        .field("myAudioSource", &thrower::myAudioSource)
        .field("throwAnim", &thrower::throwAnim)
        .field("player", &thrower::player)
        .method("throwstuff", &thrower::throwstuff);
}

void thrower::awake() {
    myanimation = WeaponClips(gameObject());
}

void thrower::throwstuff() {
    // Both lookups are kept, so later throws search again only if a reference has become empty.
    if (!player) player = engine::GameObject::find("playerController");
    if (!inventory && player) inventory = player->getComponent<weaponselector>();
    if (!inventory) {
        kit::logSceneFault("thrower", "throwstuff", "no weaponselector on the player");
        return;
    }
    // A clip still playing refuses the throw, so repeated calls during it cost no grenades.
    if (myanimation.isPlaying() || inventory->grenade <= 0) return;
    inventory->grenade -= 1;
    startRoutine(throwprojectile(ejectdelay));
    if (myAudioSource && throwSound) {
        myAudioSource->pitch = 0.9f + 0.1f * kit::random01();
        myAudioSource->playOneShot(throwSound);
    }
    myanimation.play(throwAnim);
}

engine::Routine thrower::throwprojectile(float waitTime) {
    co_await engine::WaitForSeconds{waitTime};
    // The position is read after the wait, so the grenade leaves from where the thrower is by
    // then.
    engine::GameObject* thrown = kit::spawn(projectile.get(), transform().position(), transform().rotation());
    if (!thrown) co_return;
    if (auto* body = thrown->getComponent<physics::Rigidbody>())
        body->addRelativeForce({0, 0.25f * throwforce, throwforce});
}
