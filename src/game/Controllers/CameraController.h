#pragma once

#include <memory>
#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Controllers/CameraRoomOutCallback.h"

namespace vc::engine {
class Animator;
class Camera;
class UIElement;
}  // namespace vc::engine

namespace vc {

class DataManager;
class GameManager;
class RoomsManager;

// Moves the scene camera between its named framings, each a state of the camera's animator
// that blends the camera there ("StartGame", "RoomZoomOut", "RoomZoomIn", "CollabRoomZoomIn",
// "WardrobeZoomOut", "WardrobeZoomIn", "WardrobePetZoomIn"). The framings come from the
// current room (content, else the template's camera markers) and follow room changes; a
// framing that is missing is logged and the camera stays where it is. The recording overlay
// shows with the close-ups and hides with the room overview.
class CameraController final : public engine::Component {
public:
    static constexpr const char* kStates[] = {
        "StartGame",       "RoomZoomOut",    "RoomZoomIn",       "CollabRoomZoomIn",
        "WardrobeZoomOut", "WardrobeZoomIn", "WardrobePetZoomIn"};

    struct Refs {
        DataManager& data;
        GameManager& game;
        RoomsManager& rooms;
    };

    engine::Action<> CameraRoomZoomOutAction;
    engine::Action<> CameraRoomZoomOutExitAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void EnableSelectionCamera();
    void EnableRoomZoomOutCamera();
    void EnableRoomZoomInCamera();
    void EnableWardrobeZoomOutCamera();
    void EnableWardrobeZoomInCamera();
    void WardrobeOpenedCameraSwitch();
    void EnableWarsrobePetZoomInCamera();
    void DisableWardrobeCamera();

    // The framing played last ("" before the first).
    const std::string& CurrentFraming() const { return _current; }
    bool IsRecPanelShown() const;
    engine::Animator* StateMachine() const { return _animatorStateDriven; }

private:
    void BuildStates();
    void RebuildFramings();
    bool Play(const std::string& state);
    void ShowRecPanel(bool shown);

    DataManager* _dataManager = nullptr;
    GameManager* _gameManager = nullptr;
    RoomsManager* _roomsManager = nullptr;
    engine::Animator* _animatorStateDriven = nullptr;
    engine::Camera* _camera = nullptr;
    engine::UIElement* _recPanel = nullptr;
    bool _isWardrobeZoomInCamera = false;
    std::shared_ptr<CameraRoomOutCallback> _cameraRoomOutCallback =
        std::make_shared<CameraRoomOutCallback>();
    std::string _current;
    float _fovFrom = 38.0f;
    float _fovTo = 38.0f;
    float _fovTime = 0.0f;
    float _fovDuration = 0.0f;
    engine::Subscriptions _subs;
};

}  // namespace vc
