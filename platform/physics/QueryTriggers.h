#pragma once

namespace physics {

// Whether a query reports trigger colliders.
enum class QueryTriggers {
    UseGlobal, // as Physics::queriesHitTriggers() says (true unless changed)
    Ignore,
    Collide,
};

} // namespace physics
