#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ControllerAsset.h"
#include "platform/engine/Codec.h"

#include <memory>
#include <string>

namespace anim {

// A scene-file field naming a controller asset (content/animators/<Name>.json); null for none.
// Scene validation loads and checks the asset and reports its errors under the field.
struct ControllerRef {
    std::string name;
    std::shared_ptr<const ControllerAsset> asset;
};

// A scene-file field naming a clip (content/animations/<Name>.json); null for none.
struct ClipRef {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

} // namespace anim

namespace engine {

template <> struct Codec<anim::ControllerRef> {
    static std::string typeName() { return "AnimatorController"; }
    static void check(const Json& j, CheckContext& c);
    static void read(const Json& j, anim::ControllerRef& v, ReadContext& c);
    static Json write(const anim::ControllerRef& v, WriteContext& c);
};

template <> struct Codec<anim::ClipRef> {
    static std::string typeName() { return "AnimationClip"; }
    static void check(const Json& j, CheckContext& c);
    static void read(const Json& j, anim::ClipRef& v, ReadContext& c);
    static Json write(const anim::ClipRef& v, WriteContext& c);
};

} // namespace engine
