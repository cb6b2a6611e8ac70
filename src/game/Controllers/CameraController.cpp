/*
 * Moves the scene camera by cross-fading between animator states that each hold a still pose,
 * while the field of view is blended separately in LateUpdate. Bind must come before Awake, which
 * subscribes to the managers, and Start then takes the camera and fills the states. Recording
 * events and the public methods end in Play, which starts both blends and records the framing in
 * _current. A room change swaps the poses under the same states.
 */
#include "game/Controllers/CameraController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/RoomEnum.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/RoomsManager.h"

namespace vc {
namespace {

// A held pose: one key of position and rotation on the camera itself.
std::shared_ptr<engine::AnimationClip> PoseClip(const std::string& name,
                                                const CameraFramingData& framing) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->loop = false;
    // A target on top of the position gives no direction, and normalizing a near-zero vector would
    // yield NaN in the rotation. The fallback looks along negative Z.
    glm::vec3 forward = framing.target - framing.position;
    if (glm::length(forward) < 1e-4f) {
        forward = {0.0f, 0.0f, -1.0f};
    }
    glm::quat rotation = glm::quatLookAt(glm::normalize(forward), {0.0f, 1.0f, 0.0f});
    engine::AnimationClip::Channel position;
    position.path = engine::AnimationClip::Path::Translation;
    position.times = {0.0f};
    position.values = {glm::vec4(framing.position, 0.0f)};
    engine::AnimationClip::Channel turn;
    turn.path = engine::AnimationClip::Path::Rotation;
    turn.times = {0.0f};
    // Written out by component as x, y, z, w, because glm's quaternion constructor takes w first.
    turn.values = {glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w)};
    clip->channels = {position, turn};
    return clip;
}

}  // namespace

void CameraController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _gameManager = &refs.game;
    _roomsManager = &refs.rooms;
}

void CameraController::Awake() {
    _subs.Add(_gameManager->StartRecordAction, [this] { EnableRoomZoomInCamera(); });
    _subs.Add(_gameManager->FinishRecordAction, [this] { EnableRoomZoomOutCamera(); });
    _subs.Add(_gameManager->PauseRecordAction, [this] { EnableRoomZoomOutCamera(); });
    _subs.Add(_gameManager->ContinueRecordAction, [this] { EnableRoomZoomInCamera(); });
    // The animator callback is relayed through the controller's own actions, so listeners need not
    // know about the state behaviour.
    _subs.Add(_cameraRoomOutCallback->CameraMoveAction,
              [this] { CameraRoomZoomOutAction.Invoke(); });
    _subs.Add(_cameraRoomOutCallback->CameraExitAction,
              [this] { CameraRoomZoomOutExitAction.Invoke(); });
    _subs.Add(_roomsManager->RoomChangedAction, [this](RoomEnum) { RebuildFramings(); });
    if (Engine().ui != nullptr) {
        engine::UILayoutLoader loader;
        loader.SetLocalization(Engine().localization);
        _recPanel = loader.LoadFile("rec_overlay.json", Engine().ui->Root()).Root();
        if (_recPanel != nullptr) {
            _recPanel->SetSiblingIndex(1);  // over the room, under every panel
            _recPanel->SetActive(false);
        }
    }
}

void CameraController::Start() {
    // The rooms manager made the camera in its Awake.
    _camera = _roomsManager->MainCamera();
    // Without a camera the animator stays null as well, and Play then only tracks the framing's
    // name.
    if (_camera == nullptr) {
        return;
    }
    _animatorStateDriven = &_camera->Object().AddComponent<engine::Animator>();
    BuildStates();
    RebuildFramings();
}

void CameraController::OnDestroy() {
    _subs.Clear();
}

// Each state's clip slot bears the state's own name, which is why RebuildFramings can pass the
// state to SetClip. Only RoomZoomOut gets the callback, so the zoom-out actions tell of that state
// alone.
void CameraController::BuildStates() {
    for (const char* state : kStates) {
        auto& added = _animatorStateDriven->AddState(state, state);
        if (std::string_view(state) == "RoomZoomOut") {
            added.behaviours.push_back(_cameraRoomOutCallback);
        }
    }
    // Nothing plays until a framing is chosen.
    _animatorStateDriven->SetDefaultState("");
}

void CameraController::RebuildFramings() {
    if (_animatorStateDriven == nullptr) {
        return;
    }
    for (const char* state : kStates) {
        if (auto framing = _roomsManager->Framing(state)) {
            _animatorStateDriven->SetClip(state, PoseClip(state, *framing));
        } else {
            // Clearing the clip keeps the previous room's pose from staying under a state that the
            // new room does not frame.
            _animatorStateDriven->SetClip(state, nullptr);
        }
    }
    if (!_current.empty()) {
        if (auto framing = _roomsManager->Framing(_current)) {
            // Only the goal changes, not the blend's clock. If the blend is over, the next
            // LateUpdate applies the new value at once.
            _fovTo = framing->fieldOfView;
        }
    }
}

// Returns false and leaves _current and both blends untouched when the room lacks the framing.
bool CameraController::Play(const std::string& state) {
    if (_animatorStateDriven == nullptr) {
        _current = state;  // headless scenes without a world still track the framing
        return true;
    }
    auto framing = _roomsManager->Framing(state);
    if (!framing) {
        RoomModel* room = _roomsManager->CurrentRoomModel();
        engine::Log::Warning("Camera framing " + state + " missing for room " +
                             (room != nullptr ? EnumName(room->GetRoomEnum()) : "none") +
                             "; the camera stays at " +
                             (_current.empty() ? "its place" : _current));
        return false;
    }
    // Starts from the lens as it is now, so interrupting a running blend causes no jump.
    _fovFrom = _camera->FieldOfView();
    _fovTo = framing->fieldOfView;
    _fovTime = 0.0f;
    // The first framing is a cut with zero duration, since there is no earlier framing to blend
    // from.
    _fovDuration = _current.empty() ? 0.0f : framing->blendTime;
    _current = state;
    _animatorStateDriven->CrossFade(state, _fovDuration);
    return true;
}

void CameraController::LateUpdate() {
    if (_camera == nullptr) {
        return;
    }
    _fovTime += Engine().clock != nullptr ? Engine().clock->DeltaTime() : 0.0f;
    float t = _fovDuration > 0.0f ? std::min(1.0f, _fovTime / _fovDuration) : 1.0f;
    // Smoothstep easing, slow at both ends. From 38 to 30 at t = 0.25 the weight is 0.0625 * 2.5 =
    // 0.15625, which gives 36.75.
    float fov = _fovFrom + (_fovTo - _fovFrom) * (t * t * (3.0f - 2.0f * t));
    if (std::abs(fov - _camera->FieldOfView()) > 1e-4f) {
        _camera->SetFieldOfView(fov);
    }
}

void CameraController::ShowRecPanel(bool shown) {
    if (_recPanel != nullptr) {
        _recPanel->SetActive(shown);
    }
}

bool CameraController::IsRecPanelShown() const {
    return _recPanel != nullptr && _recPanel->ActiveSelf();
}

void CameraController::EnableSelectionCamera() {
    Play("StartGame");
}

void CameraController::EnableRoomZoomOutCamera() {
    Play("RoomZoomOut");
    ShowRecPanel(false);
}

// The overlay appears whether or not Play found the framing, so it reflects recording and not the
// camera's place.
void CameraController::EnableRoomZoomInCamera() {
    Play(_dataManager->IsCollaboration() ? "CollabRoomZoomIn" : "RoomZoomIn");
    ShowRecPanel(true);
}

void CameraController::EnableWardrobeZoomOutCamera() {
    Play("WardrobeZoomOut");
    _isWardrobeZoomInCamera = false;
}

void CameraController::EnableWardrobeZoomInCamera() {
    Play("WardrobeZoomIn");
    _isWardrobeZoomInCamera = true;
}

// Restores the wardrobe framing chosen last. The pet close-up does not touch the flag, so
// returning from it leads back to the earlier zoom.
void CameraController::WardrobeOpenedCameraSwitch() {
    Play(_isWardrobeZoomInCamera ? "WardrobeZoomIn" : "WardrobeZoomOut");
}

void CameraController::EnableWarsrobePetZoomInCamera() {
    Play("WardrobePetZoomIn");
}

void CameraController::DisableWardrobeCamera() {
    Play("RoomZoomOut");  // the overlay stays as it was
}

}  // namespace vc
