#include "actors/RegisterActorsTypes.h"

#include "actors/HingeTest.h"
#include "actors/Lightflicker.h"
#include "actors/PathWay.h"
#include "actors/TrainManager.h"
#include "actors/TrainStopper.h"
#include "actors/TrainWayPointFollow.h"
#include "actors/WheelRotation.h"
#include "actors/dynamite.h"
#include "actors/houseDamage.h"
#include "platform/audio/AudioTypes.h"
#include "platform/packages/fpkit/RegisterFpkitTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

void registerActorsTypes() {
    physics::registerPhysicsTypes();
    audio::registerAudioTypes();
    render::registerRenderTypes();
    ui::registerUiTypes();
    fpkit::registerFpkitTypes();

    engine::registerType<PathWay>("PathWay");
    engine::registerType<TrainWayPointFollow>("TrainWayPointFollow");
    engine::registerType<TrainManager>("TrainManager");
    engine::registerType<TrainStopper>("TrainStopper");
    engine::registerType<WheelRotation>("WheelRotation");
    engine::registerType<dynamite>("dynamite");
    engine::registerType<houseDamage>("houseDamage");
    engine::registerType<Lightflicker>("Lightflicker");
    engine::registerType<HingeTest>("HingeTest");
}
