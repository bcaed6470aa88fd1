#pragma once

#include "platform/physics/Collider.h"

namespace physics {

// What a character mover touched during its last move, as bits.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool has(CollisionFlags flags, CollisionFlags bit) {
    return (static_cast<int>(flags) & static_cast<int>(bit)) != 0;
}

// An upright capsule that game code walks around the level: move() sweeps it through the world,
// sliding along walls, stepping up ledges up to `stepOffset` and refusing slopes steeper than
// `slopeLimit`. It is not a simulated body: gravity and pushes are up to its owner. Other bodies
// and triggers see it as a kinematic collider. `height`, `radius` and `center` may change at any
// time (crouching).
class CharacterMover : public Collider {
public:
    float height = 2.0f;
    float radius = 0.5f;
    float stepOffset = 0.3f;
    // Degrees; steeper ground counts as wall.
    float slopeLimit = 45.0f;
    // The gap kept between the capsule and what it touches.
    float skinWidth = 0.02f;

    // Moves by `motion` (world space), stopping at and sliding along what is in the way; places the
    // object where the capsule ended up and returns what it touched.
    CollisionFlags move(const engine::Vector3& motion);
    // Standing on walkable ground after the last move.
    bool isGrounded() const { return has(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The distance really moved by the last move over the frame's delta time.
    engine::Vector3 velocity() const { return velocity_; }

    void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;
    btCollisionShape* createShape(const engine::Vector3& scale) const override;
    ShapeKey shapeKey() const override;
    bool isMover() const override { return true; }

    static void describe(engine::TypeBuilder<CharacterMover>& t) {
        t.base<Collider>()
            .field("height", &CharacterMover::height)
            .field("radius", &CharacterMover::radius)
            .field("stepOffset", &CharacterMover::stepOffset)
            .field("slopeLimit", &CharacterMover::slopeLimit)
            .field("skinWidth", &CharacterMover::skinWidth);
    }

private:
    CollisionFlags flags_ = CollisionFlags::None;
    engine::Vector3 velocity_{0, 0, 0};
};

} // namespace physics
