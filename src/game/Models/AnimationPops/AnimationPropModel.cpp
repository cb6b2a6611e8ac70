/*
 * Switches an optional object and effect together; a null one is skipped and the launched flag
 * still changes.
 */
#include "game/Models/AnimationPops/AnimationPropModel.h"

#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace vc {

void AnimationPropModel::LaunchAnimation() {
    _launched = true;
    if (_object != nullptr) {
        _object->SetActive(true);
    }
    // A repeated launch leaves an effect that is already playing alone.
    if (_effect != nullptr && !_effect->IsPlaying()) {
        _effect->Play();
    }
}

void AnimationPropModel::StopAnimation() {
    _launched = false;
    if (_effect != nullptr) {
        _effect->Stop();
    }
    if (_object != nullptr) {
        _object->SetActive(false);
    }
}

}  // namespace vc
