#pragma once
// Simple particles (smoke, sparks, flames, debris), simulated in the model every frame so
// headless runs match windowed ones, with the system's own seeded random: the same seed
// and the same calls give the same particles. The renderer draws the live particles as
// camera-facing quads (additive for sparks and flames, alpha for smoke).
//
// Time: particles move with game time (they freeze while the game is paused). Emission
// is from the object's position into a cone around its up axis. Particles live in world
// space: a moving emitter leaves a trail. Deactivating or disabling the system clears it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/render/material.h"

namespace kr {

enum class ParticleKind { Custom, Smoke, Sparks, Flames, Debris };

struct ParticleParams {
    float rate = 10.0f;           // particles per second while emitting
    float lifetime = 1.0f;        // seconds
    float lifetimeJitter = 0.2f;  // +- fraction of the lifetime
    float speed = 1.0f;           // metres per second at birth
    float speedJitter = 0.3f;     // +- fraction of the speed
    float spread = 25.0f;         // cone half-angle around the object's up axis, degrees
    float sizeStart = 0.3f;       // metres
    float sizeEnd = 0.6f;
    Color colorStart = Color::white();
    Color colorEnd{1, 1, 1, 0};
    float gravity = 0.0f;  // multiplies (0, -9.81, 0)
    float drag = 0.0f;     // fraction of velocity lost per second
    int maxParticles = 200;
    BlendMode blend = BlendMode::Alpha;
    std::string texture;  // Resources name; "" draws a soft round dot

    // Presets the effects start from.
    static ParticleParams preset(ParticleKind kind);
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float rotation = 0;  // degrees about the view axis, for billboard variety
    float t() const { return lifetime > 0 ? age / lifetime : 1.0f; }  // 0..1 through its life
};

class ParticleSystem : public Component {
    KR_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleKind kind) : kind(kind), params(ParticleParams::preset(kind)) {}
    // A copy (template spawning) takes the settings and starts empty, seeded afresh
    // from its own name when it wakes.
    ParticleSystem(const ParticleSystem& o);

    ParticleKind kind = ParticleKind::Custom;
    ParticleParams params;
    bool playOnAwake = true;
    // Seed of the system's own random. The object's name is mixed in at the first
    // particle, so systems sharing a seed still differ; reseed() uses the seed as is.
    uint64_t seed = 1;

    void play();   // emits at `rate` from now on
    void stop();   // stops emitting; live particles finish their lives
    void clear();  // removes every live particle
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    // n particles at once from where the object is now (works while stopped).
    void emit(int n);
    void reseed(uint64_t s);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float sizeAt(const Particle& p) const;
    Color colorAt(const Particle& p) const;

    // Moves everything on by dt seconds of game time and emits what the rate owes.
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    void lateFrameStep() override;

private:
    void spawnOne();
    void seedFromName();
    Random random_;
    std::vector<Particle> particles_;
    float owed_ = 0;  // fractional particles carried between frames
    bool emitting_ = false;
    bool seeded_ = false;
};

}  // namespace kr
