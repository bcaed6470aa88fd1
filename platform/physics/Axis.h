#pragma once

namespace physics {

// A local axis of an object, for shapes that point along one.
enum class Axis { X = 0, Y = 1, Z = 2 };

} // namespace physics
