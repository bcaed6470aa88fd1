#include "platform/render/Light.h"

namespace render {

void Light::describe(engine::TypeBuilder<Light>& t) {
    // "type" names the component in a scene file, so scenes set the kind of light as "lightType".
    t.field("type", &Light::type)
        .field("lightType", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

} // namespace render
