/*
 * Lists the light's fields by name for reflection, so they can be reached generically.
 */
#include "platform/render/Light.h"

namespace render {

void Light::describe(engine::TypeBuilder<Light>& t) {
    t.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

} // namespace render
