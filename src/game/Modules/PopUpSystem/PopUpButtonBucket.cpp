/*
 * Connects one button's click to two replaceable callbacks. The subscribed handlers capture the
 * bucket and read the stored callback when the click comes, so a callback can be swapped without
 * subscribing again. Removing a listener clears both the callback and its subscription.
 */
#include "game/Modules/PopUpSystem/PopUpButtonBucket.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"

namespace vc {
PopUpButtonBucket::PopUpButtonBucket(ButtonEnum key, engine::UIElement* button,
                                     bool closeAutomatically)
    : _key(key), _button(button), _closeAutomatically(closeAutomatically) {}

PopUpButtonBucket::~PopUpButtonBucket() {
    RemoveListeners();
}

engine::Button* PopUpButtonBucket::Button() const {
    return _button.Get<engine::Button>();
}

void PopUpButtonBucket::AddListener(Callback callback) {
    // Stored before the check, so a second call replaces the callback behind the existing
    // subscription. Without a button nothing is subscribed, and a later call tries again.
    _action = std::move(callback);
    if (!HasListener()) {
        if (engine::Button* button = Button()) {
            _actionSubs.Add(button->onClick, [this] { OnPressed(); });
        }
    }
}

void PopUpButtonBucket::AddCloseListener(CloseCallback callback) {
    _closingCallback = std::move(callback);
    if (!HasCloseListener()) {
        if (engine::Button* button = Button()) {
            _closeSubs.Add(button->onClick, [this] { OnClosePressed(); });
        }
    }
}

void PopUpButtonBucket::RemoveCloseListener() {
    _closingCallback = nullptr;
    _closeSubs.Clear();
}

void PopUpButtonBucket::RemoveListeners() {
    _action = nullptr;
    _actionSubs.Clear();
    RemoveCloseListener();
}

// The callbacks are copied first: they may close the pop-up, which clears them.
void PopUpButtonBucket::OnPressed() const {
    if (Callback action = _action) {
        action(_key);
    }
}

void PopUpButtonBucket::OnClosePressed() const {
    // An empty callback makes the press do nothing.
    if (CloseCallback close = _closingCallback) {
        close(_closeAutomatically);
    }
}

}  // namespace vc
