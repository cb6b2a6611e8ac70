/*
 * Shows the trail's object on launch; stopping hides it and then clears the trail, so that one
 * run's points don't show up in the next.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Trail.h"
#include "game/Models/AnimationProps/BaseAnimationProp.h"

namespace vc {

class TrailAnimationProp final : public BaseAnimationProp {
public:
    explicit TrailAnimationProp(engine::Trail& renderer) : _renderer(&renderer) {}
    void LaunchAnimation() override { _renderer->Object().SetActive(true); }
    void StopAnimation() override {
        _renderer->Object().SetActive(false);
        _renderer->Clear();
    }

private:
    engine::Trail* _renderer;
};

}  // namespace vc
