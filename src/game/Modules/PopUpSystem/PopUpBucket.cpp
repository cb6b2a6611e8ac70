/*
 * Shows, fills and hides one pop-up and routes its button presses. Open first asks the queue hook
 * whether the pop-up may show, then enables the canvas, attaches the close handlers and starts the
 * animation. A press reaches CloseRequest through the button's bucket and, if that button closes
 * the pop-up, goes on to Close. Close detaches what the opener attached, so callbacks have to be
 * set again for the next opening. The setters look their element up at each call and skip one that
 * is missing.
 */
#include "game/Modules/PopUpSystem/PopUpBucket.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace vc {

PopUpBucket::PopUpBucket(PopUpEnum key, engine::UIElement* canvas)
    : EditorName(EnumName(key)), _key(key), _canvas(canvas) {}

// Only the per-button callbacks are detached here; the button buckets take their own handlers off
// when they are destroyed.
PopUpBucket::~PopUpBucket() {
    RemoveAllCallbacks();
}

engine::Canvas* PopUpBucket::Surface() const {
    return _canvas.Get<engine::Canvas>();
}

engine::Slider* PopUpBucket::Slider() const {
    return ProgressSlider.Get<engine::Slider>();
}

engine::Image* PopUpBucket::Image() const {
    return MutableImage.Get<engine::Image>();
}

bool PopUpBucket::IsOpen() const {
    engine::Canvas* surface = Surface();
    return surface != nullptr && surface->Enabled();
}

PopUpButtonBucket* PopUpBucket::FindButton(ButtonEnum key) {
    for (PopUpButtonBucket& button : ButtonProps.Buckets) {
        if (button.Key() == key) {
            return &button;
        }
    }
    return nullptr;
}

PopUpBucket& PopUpBucket::Open() {
    // A queued pop-up waits until those ahead of it have closed; the queue opens it then.
    if (AddToOpeningQueue && OpeningQueueAction && !OpeningQueueAction(*this)) {
        // Nothing is shown or attached yet. The queue calls Open again once this pop-up is at the
        // head, and that call gets past the check.
        return *this;
    }
    if (engine::Canvas* surface = Surface()) {
        surface->SetEnabled(true);
    }
    if (UseButtonsComponent) {
        for (PopUpButtonBucket& button : ButtonProps.Buckets) {
            // Taking the handler off first makes the new subscription the latest one, behind
            // callbacks attached while the pop-up waited in the queue.
            button.RemoveCloseListener();
            button.AddCloseListener([this](bool close) { CloseRequest(close); });
        }
    }
    if (UseAnimationsComponent) {
        Animator.Play();
    }
    return *this;
}

PopUpBucket& PopUpBucket::Close() {
    if (AddToOpeningQueue) {
        // The queue hears of it first: if this was the head, the next pop-up opens inside this
        // call, before the canvas below is disabled.
        ClosingQueueAction.Invoke(*this);
    }
    if (engine::Canvas* surface = Surface()) {
        surface->SetEnabled(false);
    }
    for (PopUpButtonBucket& button : ButtonProps.Buckets) {
        button.RemoveListeners();
    }
    // Forgetting the keys lets the next opener set callbacks for the same buttons.
    RemoveAllCallbacks();
    if (UseAnimationsComponent) {
        Animator.Stop();
    }
    return *this;
}

void PopUpBucket::CloseRequest(bool closeAutomatically) {
    if (closeAutomatically) {
        Close();
    }
}

PopUpBucket& PopUpBucket::SetText(PopUpTextEnum type, std::string_view info) {
    if (UseMutableTextsComponent) {
        for (const PopUpTextBucket& bucket : TextProps.TextsToChange) {
            engine::Text* text = bucket.Key() == type ? bucket.Text() : nullptr;
            if (text != nullptr) {
                text->SetText(std::string(info));
            }
        }
    }
    return *this;
}

PopUpBucket& PopUpBucket::SetTextColor(PopUpTextEnum type, const engine::Color& color) {
    if (UseMutableTextsComponent) {
        for (const PopUpTextBucket& bucket : TextProps.TextsToChange) {
            engine::Text* text = bucket.Key() == type ? bucket.Text() : nullptr;
            if (text != nullptr) {
                text->SetColor(color);
            }
        }
    }
    return *this;
}

PopUpBucket& PopUpBucket::SetCallback(ButtonEnum buttonEnum, Callback action) {
    // A key already in the map is refused, even when RemoveCallback detached it but kept the key.
    if (!UseButtonsComponent || _callbacks.contains(buttonEnum)) {
        return *this;
    }
    std::vector<engine::Button*> controls;
    for (PopUpButtonBucket& button : ButtonProps.Buckets) {
        engine::Button* control = button.Key() == buttonEnum ? button.Button() : nullptr;
        if (control != nullptr) {
            controls.push_back(control);
        }
    }
    // Leaving before the map is touched keeps the key free, so a later call can still set it.
    if (controls.empty()) {
        return *this;
    }
    AttachedCallback& entry = _callbacks[buttonEnum];
    entry.action = std::move(action);
    for (engine::Button* control : controls) {
        entry.attached.Add(control->onClick, entry.action);
    }
    return *this;
}

void PopUpBucket::Detach(AttachedCallback& entry) {
    entry.attached.Clear();
}

PopUpBucket& PopUpBucket::RemoveCallback(ButtonEnum buttonEnum, bool removeFromDict) {
    auto it = _callbacks.find(buttonEnum);
    if (it != _callbacks.end()) {
        Detach(it->second);
        // A kept entry has no subscriptions, yet HasCallback still answers true for it.
        if (removeFromDict) {
            _callbacks.erase(it);
        }
    }
    return *this;
}

PopUpBucket& PopUpBucket::RemoveAllCallbacks() {
    for (auto& [key, entry] : _callbacks) {
        Detach(entry);
    }
    _callbacks.clear();
    return *this;
}

PopUpBucket& PopUpBucket::SetCallback(const ButtonCallback& callback) {
    if (UseButtonsComponent) {
        for (PopUpButtonBucket& button : ButtonProps.Buckets) {
            // RemoveListeners drops the close handler as well, so it is attached again after the
            // new callback; that order reports the key before the pop-up closes.
            button.RemoveListeners();
            button.AddListener(callback);
            button.AddCloseListener([this](bool close) { CloseRequest(close); });
        }
    }
    return *this;
}

PopUpBucket& PopUpBucket::SetSliderProgress(float value) {
    if (engine::Slider* slider = UseProgressSlider ? Slider() : nullptr) {
        slider->SetValue(value);
    }
    return *this;
}

PopUpBucket& PopUpBucket::SetMaxSliderProgress(float value) {
    if (engine::Slider* slider = UseProgressSlider ? Slider() : nullptr) {
        slider->SetMaxValue(value);
    }
    return *this;
}

PopUpBucket& PopUpBucket::SetAnimation(int animHash) {
    if (UseAnimationsComponent) {
        Animator.SetTrigger(animHash);
    }
    return *this;
}

PopUpBucket& PopUpBucket::SetImage(std::string_view sprite) {
    if (engine::Image* image = UseMutableImageComponent ? Image() : nullptr) {
        image->SetSprite(std::string(sprite));
        image->SetEnabled(!sprite.empty());
    }
    return *this;
}

}  // namespace vc
