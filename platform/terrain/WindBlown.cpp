#include "platform/terrain/WindBlown.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <cmath>

namespace terrain {

void WindBlown::start() {
    origin_ = transform().position();
    scale_ = transform().localScale();
}

void WindBlown::update() {
    const float dt = engine::time().deltaTime();
    engine::Vector3 flat(wind.x, 0, wind.z);
    const float speed = glm::length(flat);
    if (dt <= 0 || speed <= 0 || travel <= 0) return;
    const engine::Vector3 direction = flat / speed;
    rolled_ += speed * dt;
    if (rolled_ >= travel) rolled_ = std::fmod(rolled_, travel);
    engine::Vector3 position = origin_ + direction * rolled_;
    Terrain* ground = Terrain::find(&gameObject());
    const float floor = ground ? ground->heightAt(position.x, position.z) : origin_.y;
    // A bounce every couple of turns.
    const float turn = rolled_ / std::max(radius, 0.01f);
    position.y = floor + radius + hop * std::abs(std::sin(turn * 0.25f));
    engine::Transform& t = transform();
    t.setPosition(position);
    // Rolling: about the axis across the wind, as far as the distance makes it turn.
    const engine::Vector3 across = glm::normalize(glm::cross(engine::Vector3(0, 1, 0), direction));
    t.setRotation(glm::angleAxis(std::fmod(turn, 6.2831853f), across));
    // Shrinks away over its last two metres and grows back over its first two.
    const float grow = std::clamp(std::min(rolled_, travel - rolled_) / 2.0f, 0.0f, 1.0f);
    t.setLocalScale(scale_ * grow);
}

} // namespace terrain
