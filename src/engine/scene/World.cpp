/*
 * Ticks the object tree and raises the world's version when a component reports a change. Poses
 * that animators defer wait in a list shared with SettlePoses, which writes those that affect a
 * given object.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"

namespace vc::engine {

World::World() : _root("World"), _physics(_root) {
    _root.SetWorld(this);
}

void World::SetMainCamera(Camera* camera) {
    _camera = camera;
    MarkChanged();
}

void World::SetMainLight(Light* light) {
    _light = light;
    MarkChanged();
}

void World::Update(float deltaTime) {
    bool changed = false;
    UpdateObject(_root, deltaTime, changed);
    // Reports are gathered over the whole walk, so this raises the version once however many
    // components changed.
    if (changed) {
        MarkChanged();
    }
}

void World::DeferPose(Animator& animator) {
    _deferredPoses.push_back(&animator);
}

void World::CancelPose(const Animator& animator) {
    std::erase(_deferredPoses, &animator);
}

void World::SettlePoses(const SceneObject* object) {
    // The update that left a pose already counted as a change: writing it is not another.
    ++_settling;
    for (std::size_t i = 0; i < _deferredPoses.size();) {
        Animator* animator = _deferredPoses[i];
        // Null matches every animator. Otherwise the walk up the parents looks for the animator's
        // object: for a hand under an arm under an animated body, it matches at the third step.
        bool above = object == nullptr;
        for (const SceneObject* o = object; o != nullptr && !above; o = o->Parent()) {
            above = o == &animator->Object();
        }
        if (!above) {
            ++i;
            continue;
        }
        // Leaves the list, and may write others' poses first: start over.
        animator->ApplyDeferredPose();
        i = 0;
    }
    --_settling;
}

void World::UpdateObject(SceneObject& object, float deltaTime, bool& changed) {
    if (!object.ActiveSelf() || object._tickers == 0) {
        return;
    }
    // The size is read again on each pass, so components added during an update do not invalidate
    // the loop.
    for (std::size_t i = 0; object._ownTickers != 0 && i < object.Components().size(); ++i) {
        SceneComponent& component = *object.Components()[i];
        if (component.Enabled() && component.Update(deltaTime)) {
            changed = true;
        }
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        // The flags run parallel to the children, so both must keep the same order.
        if (object._childTicks[i] != 0) {
            UpdateObject(*object.Children()[i], deltaTime, changed);
        }
    }
}

}  // namespace vc::engine
