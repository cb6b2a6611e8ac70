#pragma once

#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/SettingsToggleEnum.h"

namespace vc::engine {
class TweenManager;
}

namespace vc {

// One switch of the settings panel: a press reports which switch it is; showing a state slides
// the knob to its side, then paints the track.
class SettingsToggleItem {
public:
    engine::Action<SettingsToggleEnum> ToggleChangedAction;

    SettingsToggleItem() = default;
    ~SettingsToggleItem() { _move.Kill(); }
    SettingsToggleItem(const SettingsToggleItem&) = delete;
    SettingsToggleItem& operator=(const SettingsToggleItem&) = delete;

    // Takes "Switch" and "Switch/Knob" below `row` unless they are set, and connects the press.
    void Bind(engine::UIElement& row, engine::TweenManager* tweens);
    // Slides (or, without tweens, jumps) to the state.
    void SetState(bool isOn);
    // The state last shown.
    bool IsShownOn() const { return _shownOn; }

    engine::ElementRef _onOffRect;
    engine::ElementRef _changeToggleButton;
    engine::ElementRef _backImage;
    std::string _onSprite = "button_green";
    std::string _offSprite = "button_grey";
    SettingsToggleEnum _settingsToggleEnum = SettingsToggleEnum::Sound;
    float _moveTime = 0.3f;
    float _moveOffset = 40.0f;

private:
    void ShowSprite(bool isOn) const;

    engine::TweenManager* _tweens = nullptr;
    engine::TweenHandle _move;
    engine::Subscriptions _subs;
    bool _shownOn = true;
};

}  // namespace vc
