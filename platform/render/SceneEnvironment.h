#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace render {

// How a scene's world is lit and how its air looks: the sky, the ambient light, the fog, the sun's
// disc and shadows, and the exposure of the picture. A scene file sets it in its top-level
// "environment" block (which becomes an "Environment" object carrying this component); without
// one the window draws the camera's background colour and a plain grey ambient. The sun is the
// scene's first directional light. Colours are sRGB, as picked.
class SceneEnvironment final : public engine::Behaviour {
public:
    // The sky: a gradient from the horizon up to the zenith, the ground colour below the horizon.
    engine::Color skyZenithColor{0.23f, 0.33f, 0.55f, 1};
    engine::Color skyHorizonColor{0.98f, 0.64f, 0.38f, 1};
    engine::Color skyGroundColor{0.55f, 0.40f, 0.30f, 1};
    // Angular size of the sun's disc in degrees, and its colour (0 size: no disc).
    float sunDiscSize = 3.0f;
    engine::Color sunDiscColor{1.0f, 0.85f, 0.6f, 1};
    // Hemisphere ambient: light from above and from the ground, blended by the surface's facing.
    engine::Color ambientSkyColor{0.42f, 0.45f, 0.6f, 1};
    engine::Color ambientGroundColor{0.45f, 0.32f, 0.24f, 1};
    float ambientIntensity = 0.55f;
    // Distance fog: none nearer than fogStart, full (the fog colour) at fogEnd.
    engine::Color fogColor{0.93f, 0.62f, 0.45f, 1};
    float fogStart = 60;
    float fogEnd = 650;
    // The sun's shadows: how far from the camera they are drawn, and how dark (0–1).
    bool shadows = true;
    float shadowDistance = 120;
    float shadowStrength = 0.75f;
    // Picture exposure before the filmic tone curve.
    float exposure = 1.0f;

    // The enabled environment on an active object of the loaded scenes, or null.
    static SceneEnvironment* current();

    static void describe(engine::TypeBuilder<SceneEnvironment>& t) {
        t.field("skyZenithColor", &SceneEnvironment::skyZenithColor)
            .field("skyHorizonColor", &SceneEnvironment::skyHorizonColor)
            .field("skyGroundColor", &SceneEnvironment::skyGroundColor)
            .field("sunDiscSize", &SceneEnvironment::sunDiscSize)
            .field("sunDiscColor", &SceneEnvironment::sunDiscColor)
            .field("ambientSkyColor", &SceneEnvironment::ambientSkyColor)
            .field("ambientGroundColor", &SceneEnvironment::ambientGroundColor)
            .field("ambientIntensity", &SceneEnvironment::ambientIntensity)
            .field("fogColor", &SceneEnvironment::fogColor)
            .field("fogStart", &SceneEnvironment::fogStart)
            .field("fogEnd", &SceneEnvironment::fogEnd)
            .field("shadows", &SceneEnvironment::shadows)
            .field("shadowDistance", &SceneEnvironment::shadowDistance)
            .field("shadowStrength", &SceneEnvironment::shadowStrength)
            .field("exposure", &SceneEnvironment::exposure);
    }
};

} // namespace render
