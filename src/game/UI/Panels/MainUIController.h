#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class BaseUIHeader;
class CompositeRoomTaskHeader;
class CurrencyHeader;
class GameManager;
class RoomInfoHeader;

// The home screen over the room: round buttons for the calendar, equipment, achievements,
// image and collaborations, the three header strips, and the tap area that speeds a recording
// up while one runs.
class MainUIController final : public BaseUIPanel {
public:
    static constexpr int _tapAmount = 1;
    // The tap delay counter stops growing here; it only has to outgrow the tap delay.
    static constexpr float kTapDelayCounterLimit = 100.0f;

    engine::Action<> OpenCalendarAction;
    engine::Action<> OpenImagePanelAction;
    engine::Action<> OpenEquipmentAction;
    engine::Action<> OpenAchievmentAction;
    engine::Action<> CollaborationAction;
    engine::Action<int> TapDoneAction;

    struct Refs {
        GameManager& game;
        CurrencyHeader& idleSpeedHeader;
        CompositeRoomTaskHeader* compositeRoomTaskHeader = nullptr;  // optional: the goal strip
        RoomInfoHeader* roomInfoHeader = nullptr;                    // optional: the room strip
    };
    // Once, before Awake.
    void Bind(const Refs& refs) {
        _gameManager = &refs.game;
        _idleSpeedHeader = &refs.idleSpeedHeader;
        _compositeRoomTaskHeader = refs.compositeRoomTaskHeader;
        _roomInfoHeader = refs.roomInfoHeader;
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OpenRoomInfoHeader();
    void CloseRoomInfoHeader();
    void OpenIdleSpeedHeader();
    void CloseIdleSpeedHeader();
    // Opens the room-task header when forced or when it has a task to show.
    void OpenCompositeRoomTasksHeader(bool forceOpen);
    void CloseCompositeRoomTasksHeader();
    bool IsAllCompositeTaskDisabled() const;

    void EnableRecordPanel(bool enable);
    void EnableHintPanel(bool enable);

    int TapForceMultiplier() const { return _tapForceMultiplier; }
    // Values below 2 store 1: a tap always counts at least once.
    void SetTapForceMultiplier(int value);
    // The operator booster's tap; only while the tap area takes taps.
    void OperatorTap();

    bool IsTapInteractable() const;
    float TapDelayCounter() const { return _tapDelayCounter; }

    std::string _layoutFile = "main_screen.json";
    float _tapHitDelayTime = 3.0f;
    float _tapMaxDelayAmount = 0.05f;

    // From the layout (or set before Awake).
    engine::ElementRef _openCalendarButton;
    engine::ElementRef _openAchievementsButton;
    engine::ElementRef _openImagePanelButton;
    engine::ElementRef _openEquipmentPanelButton;
    engine::ElementRef _collaborationButton;
    engine::ElementRef _tapButton;
    engine::ElementRef _tapHitPanel;
    engine::ElementRef _recordPanel;
    engine::ElementRef _raycastArea;

private:
    void BindLayout(engine::UIElement& root);
    void BindButtons();
    void SubscribeToRecording();
    void OnTapPressed();
    void SetRecordingInput(bool recording);
    void RestartHint();
    void ShowHint();
    void StopHint();
    engine::Routine HintTimer();
    void PlayTapPulse();
    void PulseHint(bool pulse);

    GameManager* _gameManager = nullptr;
    CurrencyHeader* _idleSpeedHeader = nullptr;
    RoomInfoHeader* _roomInfoHeader = nullptr;
    CompositeRoomTaskHeader* _compositeRoomTaskHeader = nullptr;
    engine::Subscriptions _subs;
    int _tapForceMultiplier = 1;
    float _tapDelayCounter = 0.0f;
    engine::RoutineHandle _hintTimer;
};

}  // namespace vc
