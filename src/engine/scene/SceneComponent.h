#pragma once

namespace vc::engine {

class SceneObject;

// Something that hangs on a scene object (a renderer, a light, a collider, an animator).
// The object owns it; World::Update ticks the ones that animate.
class SceneComponent {
public:
    SceneComponent() = default;
    virtual ~SceneComponent() = default;
    SceneComponent(const SceneComponent&) = delete;
    SceneComponent& operator=(const SceneComponent&) = delete;

    SceneObject& Object() const { return *_object; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Once per frame while the object is active in the hierarchy. True when it changed what
    // is drawn (so an idle scene need not be redrawn).
    virtual bool Update(float /*deltaTime*/) { return false; }
    // True for the kinds that override Update; the world skips subtrees without any.
    virtual bool Ticks() const { return false; }

private:
    friend class SceneObject;
    SceneObject* _object = nullptr;
    bool _enabled = true;
};

}  // namespace vc::engine
