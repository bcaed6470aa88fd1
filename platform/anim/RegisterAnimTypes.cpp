/*
 * Registers two components and the UpdateMode enumeration under string names that are independent
 * of the C++ ones: UpdateMode goes by "AnimationUpdateMode", so renaming the enum leaves the
 * registered name alone.
 */
#include "platform/anim/RegisterAnimTypes.h"

#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipPlayer.h"

namespace anim {

void registerAnimTypes() {
    engine::registerEnum<UpdateMode>("AnimationUpdateMode", {{"Normal", UpdateMode::Normal},
                                                             {"AnimatePhysics", UpdateMode::AnimatePhysics},
                                                             {"UnscaledTime", UpdateMode::UnscaledTime}});
    engine::registerType<AnimationController>("AnimationController");
    engine::registerType<ClipPlayer>("ClipPlayer");
}

} // namespace anim
