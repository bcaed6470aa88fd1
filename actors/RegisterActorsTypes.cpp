#include "actors/RegisterActorsTypes.h"

#include "actors/CurrentWeaponUI.h"
#include "actors/Dummy.h"
#include "actors/EdgeClimbTriggerActivate.h"
#include "actors/HingeTest.h"
#include "actors/HouseDamageBar.h"
#include "actors/Lightflicker.h"
#include "actors/NoCollidersBehavior.h"
#include "actors/OnEvent.h"
#include "actors/PathWay.h"
#include "actors/RootMotionBehaviour.h"
#include "actors/TimeControl.h"
#include "actors/TrainManager.h"
#include "actors/TrainStopper.h"
#include "actors/TrainWayPointFollow.h"
#include "actors/UIMountScript.h"
#include "actors/WheelRotation.h"
#include "actors/dynamite.h"
#include "actors/houseDamage.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/anim/StateBehaviour.h"
#include "platform/audio/AudioTypes.h"
#include "platform/packages/fpkit/RegisterFpkitTypes.h"
#include "platform/packages/timecontrol/RegisterTimeControlTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

void registerActorsTypes() {
    physics::registerPhysicsTypes();
    audio::registerAudioTypes();
    render::registerRenderTypes();
    ui::registerUiTypes();
    fpkit::registerFpkitTypes();
    timecontrol::registerTimeControlTypes();
    anim::registerAnimTypes();

    anim::StateBehaviours::add<NoCollidersBehavior>("NoCollidersBehavior");
    anim::StateBehaviours::add<RootMotionBehaviour>("RootMotionBehaviour");
    engine::registerType<PathWay>("PathWay");
    engine::registerType<TrainWayPointFollow>("TrainWayPointFollow");
    engine::registerType<TrainManager>("TrainManager");
    engine::registerType<TrainStopper>("TrainStopper");
    engine::registerType<WheelRotation>("WheelRotation");
    engine::registerType<dynamite>("dynamite");
    engine::registerType<houseDamage>("houseDamage");
    engine::registerType<HouseDamageBar>("HouseDamageBar");
    engine::registerType<Lightflicker>("Lightflicker");
    engine::registerType<HingeTest>("HingeTest");
    engine::registerType<UIMountScript>("UIMountScript");
    engine::registerType<CurrentWeaponUI>("CurrentWeaponUI");
    engine::registerType<EdgeClimbTriggerActivate>("EdgeClimbTriggerActivate");
    engine::registerType<OnEvent>("OnEvent");
    engine::registerType<TimeControl>("TimeControl");
    engine::registerType<Dummy>("Dummy");
}
