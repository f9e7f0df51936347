/*
 * Runs a small particle simulation on the CPU, in world space. Each late frame step ages and moves
 * the live particles, drops the expired ones, then emits what the rate has earned. Every new
 * particle, from the rate or from emit(), goes through spawnOne, which enforces the cap and seeds
 * the generator on first use. Size and colour are not stored but worked out from a particle's age
 * when asked for.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr {

KR_REGISTER_CLASS(ParticleSystem) {
    KR_FIELDS(playOnAwake, kind);
    KR_ACTIONS(play, stop, clear, emit);
}

ParticleParams ParticleParams::preset(ParticleKind kind) {
    ParticleParams p;
    switch (kind) {
        case ParticleKind::Custom:
            break;
        case ParticleKind::Smoke:
            p.rate = 20;
            p.lifetime = 2.0f;
            p.speed = 1.2f;
            p.spread = 20;
            p.sizeStart = 0.4f;
            p.sizeEnd = 1.6f;
            p.colorStart = {0.55f, 0.55f, 0.55f, 0.6f};
            p.colorEnd = {0.7f, 0.7f, 0.7f, 0.0f};
            // A factor on 9.81 downwards, so a negative value makes smoke rise, here by about 0.49
            // m/s each second before drag.
            p.gravity = -0.05f;
            p.drag = 0.5f;
            p.maxParticles = 120;
            p.blend = BlendMode::Alpha;
            break;
        case ParticleKind::Sparks:
            p.rate = 40;
            p.lifetime = 0.4f;
            p.speed = 6.0f;
            p.spread = 60;
            p.sizeStart = 0.08f;
            p.sizeEnd = 0.02f;
            p.colorStart = {1.0f, 0.85f, 0.4f, 1.0f};
            p.colorEnd = {1.0f, 0.3f, 0.0f, 0.0f};
            p.gravity = 1.0f;
            p.maxParticles = 150;
            p.blend = BlendMode::Additive;
            break;
        case ParticleKind::Flames:
            p.rate = 50;
            p.lifetime = 0.35f;
            p.speed = 3.0f;
            p.spread = 12;
            p.sizeStart = 0.35f;
            p.sizeEnd = 0.05f;
            p.colorStart = {1.0f, 0.7f, 0.2f, 0.9f};
            p.colorEnd = {1.0f, 0.1f, 0.0f, 0.0f};
            p.gravity = -0.2f;
            p.maxParticles = 100;
            p.blend = BlendMode::Additive;
            break;
        case ParticleKind::Debris:
            // No steady flow: debris appears only through emit().
            p.rate = 0;
            p.lifetime = 1.2f;
            p.speed = 4.0f;
            p.spread = 50;
            p.sizeStart = 0.1f;
            p.sizeEnd = 0.1f;
            p.colorStart = {0.3f, 0.28f, 0.25f, 1.0f};
            p.colorEnd = {0.3f, 0.28f, 0.25f, 0.0f};
            p.gravity = 1.0f;
            p.maxParticles = 80;
            p.blend = BlendMode::Alpha;
            break;
    }
    return p;
}

namespace {
uint64_t mixName(uint64_t seed, const std::string& name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char ch : name) h = (h ^ ch) * 1099511628211ull;
    // Objects with the same name and seed get the same sequence.
    return seed ^ h;
}
}  // namespace

// Copies settings and seed only; live particles, emission state and the generator's progress stay
// with the source.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o), kind(o.kind), params(o.params), playOnAwake(o.playOnAwake), seed(o.seed) {}

void ParticleSystem::reseed(uint64_t s) {
    seed = s;
    random_.reseed(s);
    // Keeps spawnOne from replacing this seed with one mixed from the name.
    seeded_ = true;
}

// Seeded at the first particle rather than on wake: a spawned copy wakes before it
// gets its "(Clone)" name.
void ParticleSystem::seedFromName() {
    random_.reseed(mixName(seed, gameObject().name()));
    seeded_ = true;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    emitting_ = false;
    clear();
}

void ParticleSystem::play() { emitting_ = true; }

// Live particles play out their lifetime; only the fraction owed is dropped. clear() is the
// reverse: it removes them but leaves emission running.
void ParticleSystem::stop() {
    emitting_ = false;
    owed_ = 0;
}

void ParticleSystem::clear() {
    particles_.clear();
    owed_ = 0;
}

void ParticleSystem::emit(int n) {
    for (int i = 0; i < n; ++i) spawnOne();
}

void ParticleSystem::spawnOne() {
    // A full system drops the request before any random draw, so refused particles do not advance
    // the sequence.
    if (static_cast<int>(particles_.size()) >= std::max(0, params.maxParticles)) return;
    if (!seeded_) seedFromName();
    // A direction in the cone around the object's up axis.
    float spread = std::clamp(params.spread, 0.0f, 180.0f) * kDeg2Rad;
    // The square root spreads directions evenly over a narrow cone instead of crowding its axis:
    // with a spread of 20, a draw of 0.25 gives 10 degrees. The order of the draws from here on is
    // part of what a seed reproduces.
    float a = spread * std::sqrt(random_.value());
    float b = random_.range(0.0f, 2.0f * kPi);
    Vec3 local{std::sin(a) * std::cos(b), std::cos(a), std::sin(a) * std::sin(b)};
    Particle p;
    p.position = transform().position();
    float speed = params.speed * (1.0f + params.speedJitter * random_.range(-1.0f, 1.0f));
    p.velocity = (transform().rotation() * local) * speed;
    // The floor keeps a large jitter from giving a zero or negative lifetime.
    p.lifetime = std::max(0.01f, params.lifetime * (1.0f + params.lifetimeJitter * random_.range(-1.0f, 1.0f)));
    p.rotation = random_.range(0.0f, 360.0f);
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    const Vec3 g = Vec3{0, -9.81f, 0} * params.gravity;
    // Drag 0.5 over 0.02 s keeps 0.99 of the velocity. The clamp makes a long frame stop a
    // particle rather than reverse it.
    const float keep = std::max(0.0f, 1.0f - params.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + g * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Removed before emission, so expired particles free room under the cap in the same frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_ && params.rate > 0) {
        // Carries fractions between frames: a rate of 20 at 0.016 s owes 0.32 a frame, so the
        // fourth frame reaches 1.28, emits one and keeps 0.28.
        owed_ += params.rate * dt;
        int n = static_cast<int>(owed_);
        owed_ -= static_cast<float>(n);
        emit(n);
    }
}

void ParticleSystem::lateFrameStep() { simulate(engine().clock().deltaTime()); }

float ParticleSystem::sizeAt(const Particle& p) const {
    float t = std::clamp(p.t(), 0.0f, 1.0f);
    // Linear over the lifetime: smoke going from 0.4 to 1.6 is 1.0 halfway.
    return params.sizeStart + (params.sizeEnd - params.sizeStart) * t;
}

Color ParticleSystem::colorAt(const Particle& p) const { return lerp(params.colorStart, params.colorEnd, p.t()); }

}  // namespace kr
