#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Physics.h"
#include "engine/scene/SceneObject.h"

namespace vc::engine {

class Animator;
class Camera;
class Light;

// The 3D scene: a root object, the main camera and the one directional light. Holds no GL
// state; the renderer reads it. Version() grows whenever something visible changes, so a frame
// with a still scene and an unchanged interface need not be drawn again.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    SceneObject& Root() { return _root; }
    const SceneObject& Root() const { return _root; }

    Camera* MainCamera() const { return _camera; }
    void SetMainCamera(Camera* camera);
    Light* MainLight() const { return _light; }
    void SetMainLight(Light* light);

    // Ticks every enabled component of every active object (animators, particles, trails).
    void Update(float deltaTime);

    std::uint64_t Version() const { return _version; }
    void MarkChanged() {
        if (_settling == 0) {
            ++_version;
        }
    }

    // Animators leave the pose of their last update here; it is written to the joints the
    // moment anyone reads or moves a transform below them, so frames nobody looks at sample
    // no clips.
    void DeferPose(Animator& animator);
    void CancelPose(const Animator& animator);
    bool HasDeferredPoses() const { return !_deferredPoses.empty(); }
    // Writes the poses of the animators on `object` and above it; all of them for null.
    void SettlePoses(const SceneObject* object);

    const Physics& GetPhysics() const { return _physics; }

private:
    void UpdateObject(SceneObject& object, float deltaTime, bool& changed);

    // Before the root: animators leave the list as the root deletes them.
    std::vector<Animator*> _deferredPoses;
    int _settling = 0;
    SceneObject _root;
    Camera* _camera = nullptr;
    Light* _light = nullptr;
    std::uint64_t _version = 1;
    Physics _physics;
};

}  // namespace vc::engine
