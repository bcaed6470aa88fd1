/*
 * Holds the groundwork that a weapon's per-frame code calls on: finding linked components, easing
 * the view and the model, feeding the firer, and setting the weapon aside for a melee blow or a
 * grenade. awake resolves the links first; firstUse later finds the inventory, without which
 * neither grenade nor melee starts here. The two routines work through the flags retract, canfire
 * and canaim: they change them, wait for a clip and set them back, while a derived weapon such as
 * the bow reads them in its update.
 */
#include "fpweapons/WeaponBase.h"

#include "fpweapons/KitSupport.h"
#include "fpweapons/camerarotate.h"
#include "fpweapons/playercontroller.h"
#include "fpweapons/raycastfire.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

// Run-time links and state, such as inventory, retract and canfire, are not registered; awake,
// firstUse and the routines fill them.
void WeaponBase::describe(engine::TypeBuilder<WeaponBase>& t) {
    t.field("normalposition", &WeaponBase::normalposition)
        .field("runposition", &WeaponBase::runposition)
        .field("retractPos", &WeaponBase::retractPos)
        .field("runXrotation", &WeaponBase::runXrotation)
        .field("runYrotation", &WeaponBase::runYrotation)
        .field("speed", &WeaponBase::speed)
        .field("normalFOV", &WeaponBase::normalFOV)
        .field("weaponnormalFOV", &WeaponBase::weaponnormalFOV)
        .field("weaponcamera", &WeaponBase::weaponcamera)
        .field("inaccuracy", &WeaponBase::inaccuracy)
        .field("damage", &WeaponBase::damage)
        .field("range", &WeaponBase::range)
        .field("force", &WeaponBase::force)
        .field("myAudioSource", &WeaponBase::myAudioSource)
        .field("fireAudioSource", &WeaponBase::fireAudioSource)
        .field("readySound", &WeaponBase::readySound)
        .field("readyAnim", &WeaponBase::readyAnim)
        .field("hideAnim", &WeaponBase::hideAnim)
        .field("rayfirer", &WeaponBase::rayfirer)
        .field("player", &WeaponBase::player)
        .field("recoilCamera", &WeaponBase::recoilCamera)
        .field("grenadethrower", &WeaponBase::grenadethrower)
        .field("meleeweapon", &WeaponBase::meleeweapon)
        .method("doNormal", &WeaponBase::doNormal)
        .method("doRetract", &WeaponBase::doRetract)
        .method("onstart", &WeaponBase::onstart);
}

// Only the first missing link is reported. A player without a playercontroller, or no recoil
// camera, is not a fault, so playercontrol and cameracontroller can stay null and need a test
// before use.
void WeaponBase::awake() {
    if (rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    if (player) playercontrol = player->getComponent<playercontroller>();
    myanimation = WeaponClips(gameObject());
    if (recoilCamera) cameracontroller = recoilCamera->getComponent<camerarotate>();
    const char* missing = nullptr;
    if (!player)
        missing = "player is not set";
    else if (!player->getComponent<weaponselector>())
        missing = "the player has no weaponselector";
    else if (usesFirer() && !weaponfirer)
        missing = "rayfirer is not set or has no raycastfire";
    else if (!myanimation.found())
        missing = "the weapon has no clip player";
    if (missing) {
        kit::logSceneFault(type().name(), "Awake", missing);
        faulty_ = true;
        setEnabled(false);
    }
}

void WeaponBase::doRetract() {
    myanimation.play(hideAnim);
}

void WeaponBase::startGrenadeAndMelee(bool gate) {
    if (!inventory) return;
    // The time of the last throw lives in the inventory, so weapons sharing a player also share
    // the wait of more than one second: after a throw at 10 s, the next must come later than 11 s.
    // The grenade count is tested here but not lowered.
    if (kit::held("ThrowGrenade") && !myanimation.isPlaying() && inventory->grenade > 0 && gate &&
        kit::timeSinceLevelLoad() > inventory->lastGrenade + 1) {
        inventory->lastGrenade = static_cast<float>(kit::timeSinceLevelLoad());
        startRoutine(setThrowGrenade());
    }
    if (kit::held("Melee") && !myanimation.isPlaying() && gate) startRoutine(setMelee());
}

engine::Routine WeaponBase::setMelee() {
    // A hand that is already active means a blow is under way, so a second call ends before it
    // touches the flags.
    if (!meleeweapon || meleeweapon->activeSelf()) co_return;
    const bool onlyRetract = routinesTouchOnlyRetract();
    retract = true;
    if (!onlyRetract) canfire = false;
    engine::Ref<engine::GameObject> hand = meleeweapon;
    hand->setActive(true);
    hand->broadcastMessage("melee");
    WeaponClips clips(*hand);
    // The length comes from the hand's default clip; with no clip player on the hand it is 0, and
    // the weapon returns without a timed wait.
    co_await engine::WaitForSeconds{clips.length(clips.defaultClip())};
    retract = false;
    // canaim is raised here although this routine did not lower it: the weapon's update may have
    // done so while retract was set, as the bow's does.
    if (!onlyRetract) canaim = canfire = true;
    // Tested again because the object may have been destroyed during the wait.
    if (hand) hand->setActive(false);
}

engine::Routine WeaponBase::setThrowGrenade() {
    if (!grenadethrower) co_return;
    const bool onlyRetract = routinesTouchOnlyRetract();
    if (!onlyRetract) canfire = false;
    retract = true;
    engine::Ref<engine::GameObject> launcher = grenadethrower;
    launcher->setActive(true);
    launcher->broadcastMessage("throwstuff");
    WeaponClips clips(*launcher);
    co_await engine::WaitForSeconds{clips.length(clips.defaultClip())};
    retract = false;
    if (!onlyRetract) canaim = canfire = true;
    if (launcher) launcher->setActive(false);
}

void WeaponBase::moveFieldsOfView() {
    // The step is a share of the remaining gap, so the change slows as it nears the target: in a
    // 0.02 s frame k is 0.04, and a field of 40 heading for 65 moves to 41.
    const float k = 2 * engine::time().deltaTime();
    if (render::Camera* main = render::Camera::main())
        main->fieldOfView = engine::math::lerp(main->fieldOfView, nextField, k);
    if (weaponcamera)
        weaponcamera->fieldOfView = engine::math::lerp(weaponcamera->fieldOfView, weaponnextfield, k);
}

// The step is a distance, so the model moves at an even pace and stops on the target without
// overshooting.
void WeaponBase::movePose(const engine::Vector3& target, float step) {
    transform().setLocalPosition(engine::math::moveTowards(transform().localPosition(), target, step));
}

// The clamp matters in long frames: a factor of 1.5 becomes 1 and lands exactly on the wanted
// rotation.
void WeaponBase::turnTowardWanted(float factor) {
    transform().setLocalRotation(engine::math::slerp(
        transform().localRotation(), engine::math::euler(wantedrotation), engine::math::clamp01(factor)));
}

void WeaponBase::copyShotValues(int projectilecount) {
    // Looks again in case awake found no firer; a weapon that has none, like the bow, leaves here
    // with nothing copied.
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    if (!weaponfirer) return;
    weaponfirer->inaccuracy = inaccuracy;
    weaponfirer->damage = damage;
    weaponfirer->range = range;
    weaponfirer->force = force;
    weaponfirer->projectilecount = projectilecount;
}

void WeaponBase::firstUse(int reserve) {
    // A set inventory doubles as the mark that the reserve was already handed over, so later calls
    // cannot fill it again. If the lookup fails, the next call tries once more.
    if (inventory || !player) return;
    inventory = player->getComponent<weaponselector>();
    if (inventory) inventory->InitCurrentWeaponAmmo(reserve);
}

void WeaponBase::stopSources() {
    if (myAudioSource) myAudioSource->stop();
    if (fireAudioSource) fireAudioSource->stop();
}

void WeaponBase::playOnce(const engine::Ref<audio::AudioSource>& source, const audio::ClipPtr& clip,
                          float volume) {
    if (source && clip) source->playOneShot(clip, volume);
}

void WeaponBase::playPitched(audio::AudioSource* source, const audio::ClipPtr& clip, float low) {
    if (!source || !clip) return;
    // A small random spread keeps repeated shots from sounding identical: with low at 0.9, a
    // random value of 0.5 gives a pitch of 0.95. The pitch stays set on the source afterwards.
    source->pitch = low + 0.1f * kit::random01();
    source->playOneShot(clip);
}
