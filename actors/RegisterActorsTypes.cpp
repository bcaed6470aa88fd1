#include "actors/RegisterActorsTypes.h"

#include "actors/CurrentWeaponUI.h"
#include "actors/Dummy.h"
#include "actors/EdgeClimbTriggerActivate.h"
#include "actors/OnEvent.h"
#include "actors/TimeControl.h"
#include "actors/UIMountScript.h"
#include "platform/packages/timecontrol/RegisterTimeControlTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/ui/RegisterUiTypes.h"

void registerActorsTypes() {
    ui::registerUiTypes();
    physics::registerPhysicsTypes();
    timecontrol::registerTimeControlTypes();

    engine::registerType<UIMountScript>("UIMountScript");
    engine::registerType<CurrentWeaponUI>("CurrentWeaponUI");
    engine::registerType<EdgeClimbTriggerActivate>("EdgeClimbTriggerActivate");
    engine::registerType<OnEvent>("OnEvent");
    engine::registerType<TimeControl>("TimeControl");
    engine::registerType<Dummy>("Dummy");
}
