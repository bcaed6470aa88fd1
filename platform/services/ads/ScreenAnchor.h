#pragma once

namespace ads {

// Where a banner sits on the screen.
enum class ScreenAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

} // namespace ads
