/*
 * Simulates particles on the CPU. Play rewinds the emitter's clock and runs a zero-length Update;
 * each later Update moves and ages the live particles, drops the expired ones, then emits what the
 * bursts and the steady rate owe. Emission reads the object's world matrix only at birth, so
 * particles already in flight do not follow the object.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/scene/SceneObject.h"

namespace vc::engine {

void ParticleEmitter::Play() {
    _playing = true;
    _time = 0.0f;
    _rateCarry = 0.0f;
    _nextBurst = 0;
    // A burst at time 0 shows in the frame Play is called from.
    Update(0.0f);
}

void ParticleEmitter::Stop() {
    _playing = false;
}

// Leaves the playing state alone, so a playing emitter goes on to fill the list again.
void ParticleEmitter::Clear() {
    _particles.clear();
    Object().MarkChanged();
}

float ParticleEmitter::NextRandom() {
    // xorshift: deterministic per emitter, so headless runs repeat exactly.
    _seed ^= _seed << 13;
    // The seed must never be zero, because xorshift would then return zero for ever.
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    // The low 24 bits divided by 2^24 fit a float exactly and give a value from 0 up to, but not
    // including, 1.
    return static_cast<float>(_seed & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

void ParticleEmitter::Emit(int count) {
    const glm::mat4& m = Object().WorldMatrix();
    glm::vec3 origin = glm::vec3(m[3]);
    glm::vec3 up = glm::normalize(glm::vec3(m[1]));
    // The helper axis must not be nearly parallel to up, or the cross product shrinks towards
    // zero; X takes over within about 26 degrees of vertical.
    glm::vec3 side = std::abs(up.y) < 0.9f ? glm::normalize(glm::cross(up, {0, 1, 0}))
                                           : glm::normalize(glm::cross(up, {1, 0, 0}));
    glm::vec3 other = glm::cross(up, side);
    float spread = glm::radians(_settings.spreadAngle);
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(_particles.size()) >= _settings.maxParticles) {
            return;
        }
        float angle = NextRandom() * glm::two_pi<float>();
        // The square root spreads directions over the cone instead of crowding them at its axis: a
        // random 0.25 with a 35 degree spread tilts by 17.5 degrees.
        float tilt = std::sqrt(NextRandom()) * spread;
        glm::vec3 across = side * std::cos(angle) + other * std::sin(angle);
        glm::vec3 direction = up * std::cos(tilt) + across * std::sin(tilt);
        // Randomness only slows: speed 2 with randomness 0.3 gives values from 1.4 to 2.
        float speed = _settings.startSpeed * (1.0f - _settings.speedRandomness * NextRandom());
        Particle p;
        p.position = origin + across * (_settings.shapeRadius * NextRandom());
        p.velocity = direction * speed;
        p.lifetime = _settings.lifetime * (0.75f + 0.25f * NextRandom());
        _particles.push_back(p);
    }
}

bool ParticleEmitter::Update(float deltaTime) {
    bool hadParticles = !_particles.empty();
    for (auto& p : _particles) {
        p.age += deltaTime;
        p.velocity += _settings.gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    // Removing before emitting frees room under maxParticles, and newborn particles are not aged
    // in their first frame.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing) {
        _time += deltaTime;
        // Bursts must be sorted by time, since one that is not yet due holds back those after it.
        // The loop fires several when a long frame passes them.
        while (_nextBurst < _settings.bursts.size() && _settings.bursts[_nextBurst].time <= _time) {
            Emit(_settings.bursts[_nextBurst++].count);
        }
        // The fraction carries over: 30 per second at 60 frames adds 0.5 a frame, so one particle
        // appears every second frame.
        _rateCarry += _settings.rateOverTime * deltaTime;
        int whole = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(whole);
        Emit(whole);
        if (_time >= _settings.duration) {
            if (_settings.loop) {
                _time = 0.0f;
                _nextBurst = 0;
            } else {
                _playing = false;
            }
        }
    }
    // Also true in the frame the last particle dies, so that its disappearance gets drawn.
    return hadParticles || !_particles.empty();
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return _settings.startSize + (_settings.endSize - _settings.startSize) * t;
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return Color::Lerp(_settings.startColor, _settings.endColor, t);
}

}  // namespace vc::engine
