/*
 * Converts material fields to and from JSON by name, leaving the material's contents out. Checking
 * only looks for the file, while reading fetches the shared object from the current library.
 */
#include "platform/render/MaterialCodec.h"

#include "platform/render/MaterialLibrary.h"

namespace engine {

void Codec<std::shared_ptr<render::Material>>::check(const Json& j, CheckContext& c) {
    if (j.is_null()) return;
    if (!j.is_string()) {
        c.error("expected a material name, got " + detail::jsonKind(j));
        return;
    }
    if (!render::MaterialLibrary::exists(j.get<std::string>()))
        c.error("no material \"" + j.get<std::string>() + "\" in content/materials");
}

void Codec<std::shared_ptr<render::Material>>::read(const Json& j, std::shared_ptr<render::Material>& v,
                                                    ReadContext&) {
    v = j.is_string() ? render::MaterialLibrary::current().get(j.get<std::string>()) : nullptr;
}

Json Codec<std::shared_ptr<render::Material>>::write(const std::shared_ptr<render::Material>& v,
                                                     WriteContext&) {
    return v ? Json(v->name()) : Json(nullptr);
}

} // namespace engine
