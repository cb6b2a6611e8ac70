/*
 * Turns an object about its y axis while the pointer is dragged and eases it back some time after
 * release. With a rooms manager set, Update switches the control on in the wardrobe and off
 * elsewhere. Pointer events only start and end a drag; Update applies the turn each frame. The
 * drag and the TurnBack routine write the same rotation, so a press stops the routine first.
 */
#include "game/Modules/RotationSystem/RotationController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UITree.h"
#include "game/Managers/RoomsManager.h"

namespace vc {

void RotationController::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    _subs.Clear();
    _isDrag = false;
    if (!enabled) {
        return;
    }
    // The pose at the moment of enabling is what TurnBack returns to, so the transform has to be
    // set before this call.
    if (_rotationTransform != nullptr) {
        _defaultRotation = _rotationTransform->LocalEulerAngles();
    }
    if (auto* events = _inputTrigger ? _inputTrigger->Get<engine::PointerEvents>() : nullptr) {
        _subs.Add(events->onPointerDown,
                  [this](const engine::PointerEventData& data) { OnPress(data.position); });
        _subs.Add(events->onPointerUp, [this](const engine::PointerEventData&) { OnRelease(); });
    }
}

void RotationController::OnDestroy() {
    _subs.Clear();
}

void RotationController::OnPress(engine::Vector2 point) {
    StopRoutine(_backRotation);
    _swipe.StartPoint = point;
    _swipe.EndPoint = point;
    _isDrag = true;
}

void RotationController::OnRelease() {
    if (!_isDrag) {
        return;
    }
    _isDrag = false;
    StopRoutine(_backRotation);
    _backRotation = StartRoutine(TurnBack());
}

void RotationController::FollowWardrobe() {
    bool wardrobe = _roomsManager->RoomState() == RoomState::Wardrobe &&
                    _roomsManager->WardrobeRoot() != nullptr;
    // The target is looked up only when the wardrobe is entered; SetEnabled below runs each frame
    // and returns early while nothing changes.
    if (wardrobe && !_enabled) {
        engine::SceneObject* root = _roomsManager->WardrobeRoot();
        engine::SceneObject* podium = root->FindDeep("Spot_Wardrobe");
        _rotationTransform = podium != nullptr ? podium : root;
        if (!_inputTrigger && Engine().ui != nullptr) {
            _inputTrigger = Engine().ui->Find("SceneTapArea");
        }
    }
    SetEnabled(wardrobe);
}

void RotationController::Update() {
    if (_roomsManager != nullptr) {
        FollowWardrobe();
    }
    if (!_isDrag || _rotationTransform == nullptr || Engine().ui == nullptr) {
        return;
    }
    _swipe.EndPoint = Engine().ui->PointerPosition();
    // The angle follows the distance from the press point alone: the object rests when the
    // pointer does (the creeping term of the old formula is left out).
    float d = _swipe.GetVector().x;
    // With a speed of 10, a frame of 0.02 s and d of 50 the step is -10, added to the current y
    // angle.
    float angle = -_rotationSpeed * Engine().clock->DeltaTime() * d;
    glm::vec3 euler = _rotationTransform->LocalEulerAngles();
    euler.y += angle;
    _rotationTransform->SetLocalEulerAngles(euler);
}

engine::Routine RotationController::TurnBack() {
    co_await engine::WaitForSeconds(_backRotationDelay);
    if (_rotationTransform == nullptr) {
        co_return;
    }
    glm::quat from = _rotationTransform->LocalRotation();
    // A temporary object turns the stored Euler angles into a quaternion by the same conversion
    // the target uses.
    engine::SceneObject probe("probe");
    probe.SetLocalEulerAngles(_defaultRotation);
    glm::quat to = probe.LocalRotation();
    float elapsed = 0.0f;
    while (elapsed < _backRotationDuration) {
        co_await engine::NextFrame();
        elapsed += Engine().clock->DeltaTime();
        float t = std::min(1.0f, elapsed / std::max(0.001f, _backRotationDuration));
        // Eases in and out: 0.25 becomes 0.15625, 0.5 stays 0.5 and 1 stays 1.
        t = t * t * (3.0f - 2.0f * t);
        _rotationTransform->SetLocalRotation(glm::slerp(from, to, t));
    }
    // Lands exactly on the default, also when the duration is zero and the loop does not run.
    _rotationTransform->SetLocalRotation(to);
}

}  // namespace vc
