#pragma once

namespace vc::engine {
class ParticleEmitter;
class SceneObject;
}  // namespace vc::engine

namespace vc {

// Something shown while a clip plays: an object switched on, an effect played.
class AnimationPropModel {
public:
    AnimationPropModel(engine::SceneObject* object, engine::ParticleEmitter* effect)
        : _object(object), _effect(effect) {}

    void LaunchAnimation();
    void StopAnimation();
    bool IsLaunched() const { return _launched; }

private:
    engine::SceneObject* _object;
    engine::ParticleEmitter* _effect;
    bool _launched = false;
};

}  // namespace vc
