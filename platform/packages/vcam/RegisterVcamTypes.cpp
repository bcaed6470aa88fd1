/*
 * Hands Lens, VirtualCamera and CameraCore to the engine's type registry, each under the string
 * name given beside it.
 */
#include "platform/packages/vcam/RegisterVcamTypes.h"

#include "platform/packages/vcam/CameraCore.h"
#include "platform/packages/vcam/Lens.h"
#include "platform/packages/vcam/VirtualCamera.h"

namespace vcam {

void registerVcamTypes() {
    engine::registerType<Lens>("Lens");
    engine::registerType<VirtualCamera>("VirtualCamera");
    engine::registerType<CameraCore>("CameraCore");
}

} // namespace vcam
