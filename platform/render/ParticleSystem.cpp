/*
 * Runs a particle effect on the CPU: it emits particles in a cone from the object's position, ages
 * and moves them, and turns them into billboards. Play() restarts the cycle, and update() advances
 * it through simulate(), which emits due bursts and the steady rate before moving what is alive.
 * Emit() caps the count, and emitOne() picks directions from the system's own random state, so
 * changing the order of draws changes what a fixed seed produces. Particles are kept in world
 * space, so moving the object leaves emitted ones behind.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystems.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace render {

namespace {

// The low bit is set so the result is never 0, which random01() takes to mean unseeded and which
// xorshift could never leave.
std::uint32_t freshSeed() {
    static std::atomic<std::uint32_t> counter{0x9e3779b9u};
    return counter.fetch_add(0x6d2b79f5u) | 1u;
}

} // namespace

void ParticleSystem::describe(engine::TypeBuilder<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("sizeStart", &ParticleSystem::sizeStart)
        .field("sizeEnd", &ParticleSystem::sizeEnd)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("drag", &ParticleSystem::drag)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("bursts", &ParticleSystem::bursts)
        .field("direction", &ParticleSystem::direction)
        .field("spreadAngle", &ParticleSystem::spreadAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("additive", &ParticleSystem::additive)
        .field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .field("seed", &ParticleSystem::seed)
        .method("Play", &ParticleSystem::Play)
        .method("Stop", &ParticleSystem::Stop)
        .method("Clear", &ParticleSystem::Clear)
        .method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::onEnable() {
    if (auto* systems = ParticleSystems::current()) systems->add(*this);
}

void ParticleSystem::onDisable() {
    if (auto* systems = ParticleSystems::current()) systems->remove(*this);
}

// Rewinds the cycle but keeps live particles; call Clear() as well for an empty start.
void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    // Bursts at the very start of a cycle go out at once, so a one-frame effect shows this frame.
    simulate(0);
}

// Ends emission only: simulate() goes on moving live particles until their lifetimes run out.
void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

float ParticleSystem::random01() {
    // Seeded on first use, so a seed set after the component was added still counts.
    if (state_ == 0) state_ = seed != 0 ? static_cast<std::uint32_t>(seed) | 1u : freshSeed();
    // xorshift32: cheap, and repeatable for a fixed seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const engine::Transform& t = transform();
    const engine::Vector3 origin = t.position();
    const engine::Quaternion rotation = t.rotation();
    const float length = glm::length(direction);
    const engine::Vector3 axis = length > 1e-6f ? direction / length : engine::Vector3(0, 1, 0);
    // Particles beyond the cap are dropped, not queued: with maxParticles 100 and 95 alive,
    // Emit(20) adds 5.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        emitOne(origin, rotation, axis);
}

void ParticleSystem::emitOne(const engine::Vector3& origin, const engine::Quaternion& rotation,
                             const engine::Vector3& axis) {
    // A direction within the spread cone around the axis: cosine drawn uniformly over the cap.
    const float spread = std::clamp(spreadAngle, 0.0f, 180.0f) * engine::math::degToRad;
    // Drawing the cosine, not the angle, keeps directions from crowding around the axis. For a
    // spread of 90 degrees, a draw of 0.5 gives cosine 0.5, which is 60 degrees off the axis.
    const float cosTheta = 1.0f - random01() * (1.0f - std::cos(spread));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random01() * 6.2831853f;
    // The helper must not be parallel to the axis, or the cross product would vanish and
    // normalize() would divide by zero; a nearly vertical axis therefore uses X.
    const engine::Vector3 helper =
        std::abs(axis.y) < 0.99f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0);
    const engine::Vector3 u = glm::normalize(glm::cross(helper, axis));
    const engine::Vector3 v = glm::cross(axis, u);
    const engine::Vector3 local = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
    const engine::Vector3 dir = rotation * local;

    Particle p;
    p.position = origin;
    if (shapeRadius > 0) {
        // The offset is uniform in a cube of half side shapeRadius, aligned to the world axes
        // whatever the object's rotation.
        engine::Vector3 offset(random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1);
        p.position += offset * shapeRadius;
    }
    p.velocity = dir * range(startSpeed);
    p.age = 0;
    // The minimum keeps the lifetime above 0, since appendBillboards() divides by it.
    p.lifetime = std::max(0.001f, range(startLifetime));
    p.size = range(startSize);
    particles_.push_back(p);
}

void ParticleSystem::simulate(float deltaTime) {
    // A step of 0 is let through because Play() uses it to emit the first bursts; a NaN would stay
    // in cycleTime_ for good.
    if (deltaTime < 0 || !std::isfinite(deltaTime)) return;

    // Emission over the cycle.
    if (playing_) {
        const float cycleEnd = cycleTime_ + deltaTime;
        // The cursor stops at the first burst not yet due, so bursts must be listed in ascending
        // time.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleEnd) {
            Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // Counts only the part of the step inside the cycle: at 0.9 of a duration of 1, a step of
        // 0.2 emits for 0.1 seconds.
        const float emitting = std::max(0.0f, std::min(cycleEnd, duration) - cycleTime_);
        emitCarry_ += rateOverTime * emitting;
        if (emitCarry_ >= 1) {
            const int whole = static_cast<int>(emitCarry_);
            Emit(whole);
            // The fraction carries over, so low rates still emit: a carry of 1.5 emits one
            // particle and leaves 0.5 for the next step.
            emitCarry_ -= static_cast<float>(whole);
        }
        cycleTime_ = cycleEnd;
        if (cycleTime_ >= duration) {
            if (looping && duration > 0) {
                // Keeps the overshoot so that loops do not drift: 1.1 with a duration of 1
                // continues at 0.1, and bursts due by then go out in this step.
                cycleTime_ = std::fmod(cycleTime_, duration);
                nextBurst_ = 0;
                while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
                    Emit(bursts[nextBurst_].count);
                    ++nextBurst_;
                }
            } else {
                playing_ = false;
            }
        }
    }

    if (deltaTime == 0 || particles_.empty()) return;
    const engine::Vector3 gravity(0, -9.81f * gravityModifier * deltaTime, 0);
    // Drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The clamp stops a long step from
    // reversing it.
    const float keep = std::clamp(1.0f - drag * deltaTime, 0.0f, 1.0f);
    // Dead particles are overwritten by the last one: order does not matter for additive or
    // near-transparent squares, and the loop never moves memory.
    std::size_t n = particles_.size();
    Particle* data = particles_.data();
    for (std::size_t i = 0; i < n;) {
        Particle& p = data[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The index stays put, so the particle moved into this slot is still aged and moved in
            // this step.
            data[i] = data[--n];
            continue;
        }
        p.velocity = p.velocity * keep + gravity;
        p.position += p.velocity * deltaTime;
        ++i;
    }
    particles_.resize(n);
}

void ParticleSystem::appendBillboards(std::vector<ParticleBillboard>& out) const {
    const int layer = gameObject().layer();
    for (const Particle& p : particles_) {
        // Stays below 1, because simulate() removes a particle once its age reaches its lifetime.
        const float t = p.age / p.lifetime;
        ParticleBillboard b;
        b.position = p.position;
        b.size = p.size * (sizeStart + (sizeEnd - sizeStart) * t);
        b.color = engine::Color::lerp(startColor, endColor, t);
        b.additive = additive;
        b.layer = layer;
        out.push_back(b);
    }
}

void ParticleSystem::update() {
    simulate(engine::Engine::current().time().deltaTime());
    // Checked after the step, so an effect that ends in it is destroyed in the same update; the
    // isDestroying() test avoids a second request.
    if (destroyWhenDone && !isAlive() && !gameObject().isDestroying()) engine::destroy(&gameObject());
}

} // namespace render
