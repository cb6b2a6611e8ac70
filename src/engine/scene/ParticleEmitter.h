#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// A burst or stream of camera-facing particles, simulated headless (positions in world space).
class ParticleEmitter final : public SceneComponent {
public:
    struct Burst {
        float time = 0.0f;  // seconds after Play
        int count = 10;
    };
    struct Settings {
        float duration = 1.0f;
        bool loop = false;
        float rateOverTime = 0.0f;  // particles per second while playing
        std::vector<Burst> bursts{Burst{}};
        float lifetime = 1.0f;
        float startSpeed = 2.0f;
        float speedRandomness = 0.3f;  // 0..1 fraction of the speed
        float spreadAngle = 35.0f;     // cone half-angle about the object's up axis, degrees
        float shapeRadius = 0.1f;
        glm::vec3 gravity{0.0f, -4.0f, 0.0f};
        float startSize = 0.12f;
        float endSize = 0.0f;
        Color startColor{1.0f, 0.9f, 0.4f, 1.0f};
        Color endColor{1.0f, 0.6f, 0.9f, 0.0f};
        bool additive = true;
        std::string sprite = "spark";
        int maxParticles = 256;
    };
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleEmitter() = default;
    explicit ParticleEmitter(Settings settings) : _settings(std::move(settings)) {}

    Settings& GetSettings() { return _settings; }
    const Settings& GetSettings() const { return _settings; }

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Size and colour of a particle now.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    bool Update(float deltaTime) override;
    bool Ticks() const override { return true; }

private:
    void Emit(int count);
    float NextRandom();

    Settings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0.0f;
    float _rateCarry = 0.0f;
    std::size_t _nextBurst = 0;
    std::uint32_t _seed = 0x9E3779B9u;
};

}  // namespace vc::engine
