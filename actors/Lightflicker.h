#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/render/Light.h"

// A lantern's flame: the light on the same object flickers smoothly between the two intensities,
// following its own slice of two-dimensional noise (the slice drawn when it starts).
class Lightflicker : public engine::Behaviour {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;
    render::Light* mylight = nullptr;
    float randomintensity = 0;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<Lightflicker>& t) {
        t.field("minFlickerIntensity", &Lightflicker::minFlickerIntensity)
            .field("maxFlickerIntensity", &Lightflicker::maxFlickerIntensity);
    }
};
