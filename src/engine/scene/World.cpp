#include "engine/scene/World.h"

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
    if (changed) {
        MarkChanged();
    }
}

void World::UpdateObject(SceneObject& object, float deltaTime, bool& changed) {
    if (!object.ActiveSelf() || object._tickers == 0) {
        return;
    }
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        SceneComponent& component = *object.Components()[i];
        if (component.Enabled() && component.Update(deltaTime)) {
            changed = true;
        }
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        UpdateObject(*object.Children()[i], deltaTime, changed);
    }
}

}  // namespace vc::engine
