#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace ui {

// A texture (by name) stretched over its rectangle, tinted by `color`; without a texture, a flat
// rectangle. Full-screen flashes and overlays.
class RawImage final : public Graphic {
public:
    std::string texture;

    static void describe(engine::TypeBuilder<RawImage>& t) {
        t.base<Graphic>().field("texture", &RawImage::texture);
    }
};

} // namespace ui
