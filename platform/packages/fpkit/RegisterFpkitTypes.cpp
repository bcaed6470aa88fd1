#include "platform/packages/fpkit/RegisterFpkitTypes.h"

#include "platform/packages/fpkit/Explosion.h"
#include "platform/render/RegisterRenderTypes.h"

namespace fpkit {

void registerFpkitTypes() {
    render::registerRenderTypes();
    engine::registerType<Explosion>("Explosion");
}

} // namespace fpkit
