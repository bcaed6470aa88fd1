#include "actors/dynamite.h"

void dynamite::describe(engine::TypeBuilder<dynamite>& t) {
    t.field("explosion", &dynamite::explosion)
        .field("waitTime", &dynamite::waitTime)
        .field("hitpoints", &dynamite::hitpoints)
        .method("explode", &dynamite::explode)
        .method("Damage", &dynamite::Damage);
}

void dynamite::start() {
    startRoutine(fuse());
}

engine::Routine dynamite::fuse() {
    co_await engine::WaitForSeconds{waitTime};
    explode();
}

void dynamite::update() {
    if (hitpoints <= 0) explode();
}

void dynamite::explode() {
    // The fuse and the hit check can both fire in one frame; the charge goes off once.
    if (exploded_) return;
    exploded_ = true;
    engine::Transform& t = transform();
    if (explosion) engine::instantiate(*explosion, t.position() + engine::Vector3(0, 1, 0), t.rotation());
    engine::destroy(&gameObject());
}

void dynamite::Damage(float damage) {
    hitpoints -= damage;
}
