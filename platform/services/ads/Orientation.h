#pragma once

namespace ads {

// The screen orientation an app-open ad is made for.
enum class Orientation { Landscape, Portrait };

} // namespace ads
