#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/render/ParticleBillboard.h"
#include "platform/render/ParticleBurst.h"

#include <cstdint>
#include <vector>

namespace render {

// A cloud of small camera-facing squares simulated on the CPU: smoke, dust, sparks, fire.
//
// Particles are emitted in world space from the object's position (within `shapeRadius`), moving
// along the object's `direction` (local space) within `spreadAngle` degrees of it (180 sends them
// every way) at a speed drawn from `startSpeed`. Each lives a time drawn from `startLifetime`; over
// its life its size goes from `sizeStart` to `sizeEnd` times the drawn `startSize` and its colour
// from `startColor` to `endColor` (alpha included). Gravity pulls with `gravityModifier` times
// 9.81 m/s², `drag` slows it by that fraction a second.
//
// A cycle lasts `duration` seconds: `rateOverTime` particles a second are emitted through it, and
// each burst once at its time. A looping system starts the next cycle; a one-shot one stops
// emitting and, with `destroyWhenDone`, removes its object once its last particle has died. At
// most `maxParticles` live at once; emission beyond that is dropped. Stepped once a frame in
// scaled time, so particles freeze while the game is paused.
class ParticleSystem final : public engine::Behaviour {
public:
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    // [min, max] of the values drawn for each particle.
    engine::Vector2 startLifetime{1, 1};
    engine::Vector2 startSpeed{1, 2};
    engine::Vector2 startSize{0.3f, 0.5f};
    float sizeStart = 1;
    float sizeEnd = 1;
    engine::Color startColor = engine::Color::white();
    engine::Color endColor{1, 1, 1, 0};
    float gravityModifier = 0;
    float drag = 0;
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    engine::Vector3 direction{0, 1, 0};
    float spreadAngle = 30;
    float shapeRadius = 0;
    int maxParticles = 1000;
    bool additive = false;
    bool destroyWhenDone = false;
    // 0 draws a fresh seed for each system; any other value makes its particles repeat exactly.
    int seed = 0;

    struct Particle {
        engine::Vector3 position;
        engine::Vector3 velocity;
        float age;
        float lifetime;
        float size;
    };

    // Starts a cycle from its beginning (bursts included); Stop ends emission and lets the live
    // particles die out; Clear removes them at once.
    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles now, whatever the cycle.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the system by `deltaTime` seconds: emission, then motion and ageing.
    void simulate(float deltaTime);
    // Appends a billboard for each live particle.
    void appendBillboards(std::vector<ParticleBillboard>& out) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void describe(engine::TypeBuilder<ParticleSystem>& t);

private:
    float random01();
    float range(const engine::Vector2& minMax) { return minMax.x + (minMax.y - minMax.x) * random01(); }
    void emitOne(const engine::Vector3& origin, const engine::Quaternion& rotation,
                 const engine::Vector3& axis);

    std::vector<Particle> particles_;
    std::uint32_t state_ = 0;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
};

} // namespace render
