#pragma once

#include "platform/engine/Codec.h"
#include "platform/engine/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace engine {

// A material field is written as the name of a shared material (content/materials/<Name>.json), or
// null for none.
template <> struct Codec<std::shared_ptr<render::Material>> {
    static std::string typeName() { return "Material"; }
    static void check(const Json& j, CheckContext& c);
    static void read(const Json& j, std::shared_ptr<render::Material>& v, ReadContext& c);
    static Json write(const std::shared_ptr<render::Material>& v, WriteContext& c);
};

} // namespace engine
