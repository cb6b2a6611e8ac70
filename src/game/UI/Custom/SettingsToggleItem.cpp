/*
 * Reports presses of one switch and shows the state it is told. A press only plays a sound and
 * invokes ToggleChangedAction; the knob moves when SetState is called, so whoever handles the
 * action has to call it.
 */
#include "game/UI/Custom/SettingsToggleItem.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"

namespace vc {

void SettingsToggleItem::Bind(engine::UIElement& row, engine::TweenManager* tweens) {
    _tweens = tweens;
    if (!_changeToggleButton) {
        _changeToggleButton = row.Find("Switch");
    }
    // Runs after the button lookup, since the track defaults to the same element.
    if (!_backImage) {
        _backImage = _changeToggleButton;
    }
    if (!_onOffRect) {
        _onOffRect = row.Find("Switch/Knob");
    }
    if (auto* button = _changeToggleButton.Get<engine::Button>()) {
        _subs.Add(button->onClick, [this] {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->PlaySound(SoundEnum::ButtonClick);
            }
            ToggleChangedAction.Invoke(_settingsToggleEnum);
        });
    }
}

void SettingsToggleItem::SetState(bool isOn) {
    _shownOn = isOn;
    // Otherwise two slides would pull the knob at once and the older could paint its sprite last.
    _move.Kill();
    // With an offset of 40 the knob rests at 40 for on and -40 for off.
    const float x = isOn ? _moveOffset : -_moveOffset;
    engine::ElementRef knob = _onOffRect;
    auto place = [knob](float value) {
        if (engine::UIElement* e = knob.Get()) {
            e->Transform().SetAnchoredPosition({value, e->Transform().AnchoredPosition().y});
        }
    };
    // With nothing to animate, the sprite is painted at once instead of at the end of a slide.
    if (_tweens == nullptr || !knob) {
        place(x);
        ShowSprite(isOn);
        return;
    }
    // The completion callback captures this, so the tween must not outlive the item; the
    // destructor kills it.
    _move = _tweens
                ->To(
                    [knob] {
                        engine::UIElement* e = knob.Get();
                        return e != nullptr ? e->Transform().AnchoredPosition().x : 0.0f;
                    },
                    place, x, _moveTime)
                .SetUpdate(true)
                .OnComplete([this, isOn] { ShowSprite(isOn); });
}

void SettingsToggleItem::ShowSprite(bool isOn) const {
    if (auto* image = _backImage.Get<engine::Image>()) {
        image->SetSprite(isOn ? _onSprite : _offSprite);
    }
}

}  // namespace vc
