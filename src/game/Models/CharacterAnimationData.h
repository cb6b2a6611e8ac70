#pragma once

#include <string>
#include <vector>

namespace vc::engine {
class SceneObject;
}

namespace vc {

class CollabRoomController;
class AnimationPropModel;

// One clip a character, guest or pet can act, with the props it shows. The place fields are
// overwritten each time the entry is chosen, so an entry is shared between choices.
class CharacterAnimationData {
public:
    bool IsCollaboration = false;

    explicit CharacterAnimationData(std::string clip, float propEnableDelay = 0.0f)
        : _animationClip(std::move(clip)), _propEnableDelay(propEnableDelay) {}

    // The clip's name in the model that plays it.
    const std::string& AnimationClip() const { return _animationClip; }
    float PropEnableDelay() const { return _propEnableDelay; }
    CollabRoomController* CollabController() const { return _collabController; }
    engine::SceneObject* AnimationPoint() const { return _animationPoint; }
    float RotationAngle() const { return _rotationAngle; }

    void SetCollaboration(bool isCollab, CollabRoomController* controller) {
        IsCollaboration = isCollab;
        _collabController = controller;
    }
    void SetAnimationPoint(engine::SceneObject* point) { _animationPoint = point; }
    void SetRotationAngle(float degrees) { _rotationAngle = degrees; }
    void AddProp(AnimationPropModel* prop, bool isAdditive);
    void LaunchAnimationProp(bool isAdditive);
    void StopAnimationProp(bool isAdditive);

private:
    std::vector<AnimationPropModel*> _animationProps;
    std::vector<AnimationPropModel*> _additiveAnimationProps;
    std::string _animationClip;
    float _propEnableDelay = 0.0f;
    CollabRoomController* _collabController = nullptr;
    engine::SceneObject* _animationPoint = nullptr;
    float _rotationAngle = 0.0f;
};

}  // namespace vc
