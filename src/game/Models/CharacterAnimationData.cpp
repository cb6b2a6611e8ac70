/*
 * Keeps plain and additive props in two lists; the isAdditive flag picks the one that adding,
 * launching and stopping act on. The props are not owned and are called without a null check, so
 * they must stay alive while listed.
 */
#include "game/Models/CharacterAnimationData.h"

#include "game/Models/AnimationPops/AnimationPropModel.h"

namespace vc {

void CharacterAnimationData::AddProp(AnimationPropModel* prop, bool isAdditive) {
    (isAdditive ? _additiveAnimationProps : _animationProps).push_back(prop);
}

void CharacterAnimationData::LaunchAnimationProp(bool isAdditive) {
    for (AnimationPropModel* prop : isAdditive ? _additiveAnimationProps : _animationProps) {
        prop->LaunchAnimation();
    }
}

void CharacterAnimationData::StopAnimationProp(bool isAdditive) {
    for (AnimationPropModel* prop : isAdditive ? _additiveAnimationProps : _animationProps) {
        prop->StopAnimation();
    }
}

}  // namespace vc
