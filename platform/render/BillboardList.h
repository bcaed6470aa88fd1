#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace render {

// How a billboard's quad is filled.
enum class BillboardShape {
    Square, // the whole quad
    Soft,   // a round puff fading out to its rim (smoke, dust, sparks, glows)
    Disc,   // a round disc with a crisp edge
};

// A camera-facing quad: its centre in world space, width and height in metres, colour (its alpha
// the opacity), turn in degrees around the view direction, and whether it adds light (fire,
// sparks) rather than covering what is behind it. A camera draws it when it shows its `layer` (the
// layer of the object it stands for), as it does meshes.
struct Billboard {
    engine::Vector3 position{0};
    float width = 1;
    float height = 1;
    engine::Color color = engine::Color::white();
    float rotation = 0;
    BillboardShape shape = BillboardShape::Soft;
    bool additive = false;
    int layer = 0;
};

// The billboards to draw this frame. Whoever draws billboards (particle systems, distant props)
// adds them every frame, in update or lateUpdate; the list empties itself when the first one of a
// new frame is added, so nobody clears it. The window draws them after the opaque world, farthest
// first, with depth test and fog, in one instanced call.
class BillboardList {
public:
    void add(const Billboard& billboard);
    // This frame's billboards (empty when none were added this frame).
    const std::vector<Billboard>& current() const;
    void clear() { items_.clear(); }

private:
    std::vector<Billboard> items_;
    long long frame_ = -1;
};

} // namespace render
