/*
 * Forwards launch and stop to a particle emitter that it holds by pointer and does not own, so the
 * emitter must outlive the prop.
 */
#pragma once

#include "engine/scene/ParticleEmitter.h"
#include "game/Models/AnimationProps/BaseAnimationProp.h"

namespace vc {

class ParticleAnimationProp final : public BaseAnimationProp {
public:
    explicit ParticleAnimationProp(engine::ParticleEmitter& particle) : _particle(&particle) {}
    void LaunchAnimation() override { _particle->Play(); }
    void StopAnimation() override { _particle->Stop(); }

private:
    engine::ParticleEmitter* _particle;
};

}  // namespace vc
