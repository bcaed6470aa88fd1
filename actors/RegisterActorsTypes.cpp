/*
 * Fills the type registries in one run: first the platform kits and the shooter code through their
 * own registration functions, then the actor classes one by one. Engine behaviours, an enum and
 * animation state behaviours each go through a different call. A class is tied to its name only by
 * the string given here, so a new actor needs both its include and its line in the function.
 */
#include "actors/RegisterActorsTypes.h"

#include "actors/BankEnemyHandler.h"
#include "actors/CurrentWeaponUI.h"
#include "actors/DestroyHorses.h"
#include "actors/DissolveOnDeath.h"
#include "actors/Dummhy.h"
#include "actors/Dummy.h"
#include "actors/EdgeClimbTriggerActivate.h"
#include "actors/EnemyDeathManager.h"
#include "actors/EnemyTally.h"
#include "actors/GorillaController.h"
#include "actors/HingeTest.h"
#include "actors/HoofDust.h"
#include "actors/HorseEnemyController.h"
#include "actors/HorseEnemyHealthHandler.h"
#include "actors/HorseEnemyShooting.h"
#include "actors/HorseLockOnTarget.h"
#include "actors/HouseDamageBar.h"
#include "actors/Lightflicker.h"
#include "actors/LockOnTarget.h"
#include "actors/NoCollidersBehavior.h"
#include "actors/OnEvent.h"
#include "actors/OutlineOnHit.h"
#include "actors/PathWay.h"
#include "actors/PlayerLockOnTarget.h"
#include "actors/RootMotionBehaviour.h"
#include "actors/TimeControl.h"
#include "actors/TrainManager.h"
#include "actors/TrainStopper.h"
#include "actors/TrainWayPointFollow.h"
#include "actors/UIMountScript.h"
#include "actors/WheelRotation.h"
#include "actors/civillian.h"
#include "actors/dynamite.h"
#include "actors/houseDamage.h"
#include "actors/vEnemyLockSensor.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/anim/StateBehaviour.h"
#include "platform/audio/AudioTypes.h"
#include "platform/packages/character/RegisterCharacterTypes.h"
#include "platform/packages/fpkit/RegisterFpkitTypes.h"
#include "platform/packages/timecontrol/RegisterTimeControlTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"
#include "shooter/RegisterShooterTypes.h"

void registerActorsTypes() {
    // One call per kit, so that a caller gets the kits along with the actors and need not register
    // them separately.
    physics::registerPhysicsTypes();
    audio::registerAudioTypes();
    render::registerRenderTypes();
    ui::registerUiTypes();
    fpkit::registerFpkitTypes();
    registerShooterTypes();
    timecontrol::registerTimeControlTypes();
    anim::registerAnimTypes();
    character::registerCharacterTypes();

    // The name is a plain string, independent of the C++ identifier: renaming a class leaves it as
    // it was, and changing the string changes the name that is registered.
    engine::registerType<EnemyDeathManager>("EnemyDeathManager");
    engine::registerType<DissolveOnDeath>("DissolveOnDeath");
    engine::registerType<OutlineOnHit>("OutlineOnHit");
    engine::registerType<BankEnemyHandler>("BankEnemyHandler");
    // The values are paired with their names by hand, so an enumerator added to CivillianType has
    // no name until it gets a pair here. The enum is nested in `civillian` but is registered under
    // its bare name, without the class in front.
    engine::registerEnum<civillian::CivillianType>("CivillianType",
                                                   {{"sweep", civillian::CivillianType::sweep},
                                                    {"guard", civillian::CivillianType::guard},
                                                    {"sitTalk", civillian::CivillianType::sitTalk},
                                                    {"talk", civillian::CivillianType::talk},
                                                    {"blackSmith", civillian::CivillianType::blackSmith}});
    engine::registerType<civillian>("civillian");
    engine::registerType<GorillaController>("GorillaController");
    // Not the same as `Dummy`, registered at the end: the two are separate classes whose names
    // differ by one letter.
    engine::registerType<Dummhy>("Dummhy");
    engine::registerType<EnemyTally>("EnemyTally");
    engine::registerType<HoofDust>("HoofDust");

    // These two derive from anim::StateBehaviour and react to entering and leaving an animation
    // state, so they go into the animation registry rather than through engine::registerType.
    anim::StateBehaviours::add<NoCollidersBehavior>("NoCollidersBehavior");
    anim::StateBehaviours::add<RootMotionBehaviour>("RootMotionBehaviour");
    // The order of these lines is not the order in which behaviours run; PathWay asks for its
    // early turn through its own `executionOrder`. Its fields are likewise listed in its
    // `describe`, so a new field is added there and not here.
    engine::registerType<PathWay>("PathWay");
    engine::registerType<TrainWayPointFollow>("TrainWayPointFollow");
    engine::registerType<TrainManager>("TrainManager");
    engine::registerType<TrainStopper>("TrainStopper");
    engine::registerType<WheelRotation>("WheelRotation");
    engine::registerType<dynamite>("dynamite");
    engine::registerType<houseDamage>("houseDamage");
    // Works only on an object that also carries a houseDamage, which it looks up each frame.
    engine::registerType<HouseDamageBar>("HouseDamageBar");
    engine::registerType<Lightflicker>("Lightflicker");
    engine::registerType<HingeTest>("HingeTest");

    // LockOnTarget keeps a target of its own, while PlayerLockOnTarget and HorseLockOnTarget copy
    // the one held by the camera.
    engine::registerType<LockOnTarget>("LockOnTarget");
    engine::registerType<vEnemyLockSensor>("vEnemyLockSensor");
    engine::registerType<PlayerLockOnTarget>("PlayerLockOnTarget");
    engine::registerType<HorseLockOnTarget>("HorseLockOnTarget");
    engine::registerType<HorseEnemyController>("HorseEnemyController");
    engine::registerType<HorseEnemyShooting>("HorseEnemyShooting");
    engine::registerType<HorseEnemyHealthHandler>("HorseEnemyHealthHandler");
    engine::registerType<DestroyHorses>("DestroyHorses");
    engine::registerType<UIMountScript>("UIMountScript");
    engine::registerType<CurrentWeaponUI>("CurrentWeaponUI");
    engine::registerType<EdgeClimbTriggerActivate>("EdgeClimbTriggerActivate");
    engine::registerType<OnEvent>("OnEvent");
    // Differs only in case from the `timecontrol` namespace registered above, whose clock it
    // adjusts.
    engine::registerType<TimeControl>("TimeControl");
    engine::registerType<Dummy>("Dummy");
}
