/*
 * Shows its scene object on launch and hides it on stop; the object is borrowed, so it must
 * outlive the prop.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Models/AnimationProps/BaseAnimationProp.h"

namespace vc {

class SimpleAnimationProp final : public BaseAnimationProp {
public:
    explicit SimpleAnimationProp(engine::SceneObject& object) : _object(&object) {}
    void LaunchAnimation() override { _object->SetActive(true); }
    void StopAnimation() override { _object->SetActive(false); }

private:
    engine::SceneObject* _object;
};

}  // namespace vc
