/*
 * Runs the home screen: button clicks become actions, recording events switch the tap area on and
 * off, and accepted taps go out through TapDoneAction. SetRecordingInput is the switch between the
 * two states, and the hint and record panels then take turns through the _hintTimer routine.
 * Update grows _tapDelayCounter, which OnTapPressed checks and resets to limit the tap rate. Bind
 * has to come before Awake, which uses the game manager and the idle-speed header without testing
 * them.
 */
#include "game/UI/Panels/MainUIController.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/services/HapticsService.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/VibrationManager.h"
#include "game/UI/Headers/BaseUIHeader.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/UI/Headers/CurrencyHeader.h"
#include "game/UI/Headers/RoomInfoHeader.h"

namespace vc {
namespace {

constexpr float kHintPulseScale = 1.08f;
constexpr float kHintPulseSeconds = 0.6f;

// The fire pictures of the idle-speed strip, kept in the layout file's own section.
std::vector<std::string> ReadFireSprites(const engine::UILayoutResult& layout) {
    // A missing or malformed section is logged and gives an empty list. A bad entry costs only
    // itself: ["a", 3, "b"] gives "a" and "b".
    std::vector<std::string> sprites;
    const nlohmann::json* section = layout.Section("idleSpeedHeader");
    if (section == nullptr || !section->is_object() || !section->contains("fireSprites") ||
        !(*section)["fireSprites"].is_array()) {
        engine::Log::Error("Main screen " + layout.source +
                           ": idleSpeedHeader.fireSprites: expected a list of sprite names");
        return sprites;
    }
    for (const auto& name : (*section)["fireSprites"]) {
        if (name.is_string()) {
            sprites.push_back(name.get<std::string>());
        } else {
            engine::Log::Error("Main screen " + layout.source +
                               ": idleSpeedHeader.fireSprites: expected sprite names");
        }
    }
    return sprites;
}

}  // namespace

void MainUIController::Awake() {
    // A tap button set beforehand means the screen is already wired, so the layout is not built.
    if (!_tapButton) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            BindLayout(*root);
        }
    }
    BindButtons();
    SubscribeToRecording();
    // Starts in the state of no recording. This has to follow the layout, because parts that are
    // not bound yet are skipped silently.
    SetRecordingInput(false);
}

void MainUIController::BindLayout(engine::UIElement& root) {
    const auto find = [this, &root](std::string_view path) {
        engine::ElementRef part;
        BindPart(root, part, path);
        return part;
    };
    _openCalendarButton = find("LeftButtons/Calendar");
    _openAchievementsButton = find("LeftButtons/Achievements");
    _openImagePanelButton = find("LeftButtons/Image");
    _openEquipmentPanelButton = find("RightButtons/Equipment");
    _collaborationButton = find("RightButtons/Collaboration");
    _tapButton = find("TapArea/TapButton");
    _recordPanel = find("TapArea/RecordPanel");
    _tapHitPanel = find("TapArea/TapHint");
    _raycastArea = find("TapArea/RaycastArea");
    // The idle-speed header takes its view and sprites from the same layout, so it is bound here
    // only when this class built that layout.
    _idleSpeedHeader->BindView(find("IdleSpeedHeader").Get(), ReadFireSprites(Layout()));
}

void MainUIController::BindButtons() {
    const std::pair<engine::ElementRef*, engine::Action<>*> buttons[] = {
        {&_openCalendarButton, &OpenCalendarAction},
        {&_openImagePanelButton, &OpenImagePanelAction},
        {&_openEquipmentPanelButton, &OpenEquipmentAction},
        {&_openAchievementsButton, &OpenAchievmentAction},
        {&_collaborationButton, &CollaborationAction},
    };
    for (const auto& [ref, action] : buttons) {
        if (engine::Button* button = ref->Get<engine::Button>()) {
            // A lambda cannot capture a structured binding before C++20, so the pointer is copied
            // to a plain variable. It points at a member action, which the subscription must not
            // outlive.
            engine::Action<>* raised = action;
            _subs.Add(button->onClick, [raised] { raised->Invoke(); });
        }
    }
    if (engine::Button* tap = _tapButton.Get<engine::Button>()) {
        _subs.Add(tap->onClick, [this] { OnTapPressed(); });
    }
}

// A pause closes the tap area just as a finish does, and continuing acts like a new start: the
// hint shows again until the next tap.
void MainUIController::SubscribeToRecording() {
    _subs.Add(_gameManager->StartRecordAction, [this] { SetRecordingInput(true); });
    _subs.Add(_gameManager->FinishRecordAction, [this] { SetRecordingInput(false); });
    _subs.Add(_gameManager->PauseRecordAction, [this] { SetRecordingInput(false); });
    _subs.Add(_gameManager->ContinueRecordAction, [this] { SetRecordingInput(true); });
}

void MainUIController::OnDestroy() {
    _subs.Clear();
    // The hint's tween loops without end, so it has to be killed explicitly.
    PulseHint(false);
}

void MainUIController::Update() {
    // Without a clock the counter stays at 0, and with the default delay OnTapPressed then drops
    // the taps.
    if (_tapDelayCounter < kTapDelayCounterLimit && HasEngine() && Engine().clock != nullptr) {
        _tapDelayCounter += Engine().clock->DeltaTime();
    }
}

void MainUIController::OnTapPressed() {
    // With the default delay of 0.05 s, a tap when the counter is at 0.03 is dropped and one at
    // 0.06 counts. A dropped tap does not reset the counter, so fast tapping cannot lock itself
    // out.
    if (_tapDelayCounter < _tapMaxDelayAmount) {
        return;
    }
    _tapDelayCounter = 0.0f;
    RestartHint();
    PlayTapPulse();
    TapDoneAction.Invoke(_tapForceMultiplier);
}

// Sends the base amount of 1, not the multiplier, and bypasses the tap delay, the hint and the
// vibration.
void MainUIController::OperatorTap() {
    if (IsTapInteractable()) {
        TapDoneAction.Invoke(_tapAmount);
    }
}

// SetRecordingInput sets this flag, so it also tells whether a recording is taking taps.
bool MainUIController::IsTapInteractable() const {
    const engine::Button* button = _tapButton.Get<engine::Button>();
    return button != nullptr && button->Interactable();
}

void MainUIController::SetTapForceMultiplier(int value) {
    _tapForceMultiplier = value < 2 ? _tapAmount : value;
}

// Changes the button, its raycast target, the raycast area and the hint together so that they stay
// in step. The raycast area is active when the button is not. Each missing part is skipped on its
// own.
void MainUIController::SetRecordingInput(bool recording) {
    if (engine::Button* button = _tapButton.Get<engine::Button>()) {
        button->SetInteractable(recording);
        // Outside a recording the tap area lets touches through to the room below.
        if (auto* image = button->Element().Get<engine::Image>()) {
            image->SetRaycastTarget(recording);
        }
    }
    if (engine::UIElement* blocker = _raycastArea.Get()) {
        blocker->SetActive(!recording);
    }
    if (recording) {
        ShowHint();
    } else {
        StopHint();
    }
}

void MainUIController::RestartHint() {
    // Each accepted tap starts the countdown anew: with the default 3 s, taps at 0 s and 2 s bring
    // the hint back at 5 s. A timer left running would bring it back at 3 s, in the middle of the
    // tapping.
    StopRoutine(_hintTimer);
    EnableRecordPanel(true);
    EnableHintPanel(false);
    _hintTimer = StartRoutine(HintTimer());
}

// Before the first tap the player is told what a tap does; nothing is sped up yet.
void MainUIController::ShowHint() {
    StopRoutine(_hintTimer);
    EnableRecordPanel(false);
    EnableHintPanel(true);
}

void MainUIController::StopHint() {
    // The timer goes first; otherwise it could show the hint after the recording has stopped.
    StopRoutine(_hintTimer);
    EnableHintPanel(false);
    EnableRecordPanel(false);
}

engine::Routine MainUIController::HintTimer() {
    co_await engine::WaitForSeconds(_tapHitDelayTime);
    EnableRecordPanel(false);
    EnableHintPanel(true);
}

void MainUIController::EnableRecordPanel(bool enable) {
    if (engine::UIElement* panel = _recordPanel.Get()) {
        panel->SetActive(enable);
    }
}

void MainUIController::EnableHintPanel(bool enable) {
    if (engine::UIElement* hint = _tapHitPanel.Get()) {
        hint->SetActive(enable);
    }
    PulseHint(enable);
}

// A slow breathing of the hint draws the eye without flashing.
void MainUIController::PulseHint(bool pulse) {
    engine::UIElement* hint = _tapHitPanel.Get();
    if (hint == nullptr || !HasEngine() || Engine().tweens == nullptr) {
        return;
    }
    engine::TweenManager& tweens = *Engine().tweens;
    // SetTarget below is what lets this find the earlier tween. The scale returns to 1 so that a
    // stopped hint rests at its normal size and a restarted one breathes from 1 to 1.08, not from
    // wherever the last breath was cut off.
    tweens.KillTarget(&hint->Transform());
    hint->Transform().SetLocalScale(1.0f);
    if (!pulse) {
        return;
    }
    // The tween keeps a reference that it resolves at every step instead of a raw pointer, and
    // both callbacks cope with a null element.
    const engine::ElementRef ref(hint);
    tweens
        .To(
            [ref] {
                engine::UIElement* e = ref.Get();
                return e != nullptr ? e->Transform().LocalScale() : engine::Vector3::One();
            },
            [ref](const engine::Vector3& scale) {
                if (engine::UIElement* e = ref.Get()) {
                    e->Transform().SetLocalScale(scale);
                }
            },
            engine::Vector3{kHintPulseScale, kHintPulseScale, 1.0f}, kHintPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(&hint->Transform());
}

void MainUIController::PlayTapPulse() {
    if (HasEngine()) {
        VibrationManager::Pulse(Engine(), HapticTypes::LightImpact);
    }
}

void MainUIController::OpenRoomInfoHeader() {
    if (_roomInfoHeader != nullptr) {
        _roomInfoHeader->OpenHeader();
    }
}

void MainUIController::CloseRoomInfoHeader() {
    if (_roomInfoHeader != nullptr) {
        _roomInfoHeader->CloseHeader();
    }
}

// Bind takes this header by reference, so unlike the two optional strips it is not tested for
// null.
void MainUIController::OpenIdleSpeedHeader() {
    _idleSpeedHeader->OpenHeader();
}

void MainUIController::CloseIdleSpeedHeader() {
    _idleSpeedHeader->CloseHeader();
}

// Forcing opens the strip even when all its tasks are disabled, but cannot open one that was not
// bound.
void MainUIController::OpenCompositeRoomTasksHeader(bool forceOpen) {
    if (_compositeRoomTaskHeader != nullptr && (forceOpen || !IsAllCompositeTaskDisabled())) {
        _compositeRoomTaskHeader->OpenHeader();
    }
}

void MainUIController::CloseCompositeRoomTasksHeader() {
    if (_compositeRoomTaskHeader != nullptr) {
        _compositeRoomTaskHeader->CloseHeader();
    }
}

// A missing header counts as having nothing to show.
bool MainUIController::IsAllCompositeTaskDisabled() const {
    return _compositeRoomTaskHeader == nullptr || _compositeRoomTaskHeader->IsAllTasksDisabled();
}

}  // namespace vc
