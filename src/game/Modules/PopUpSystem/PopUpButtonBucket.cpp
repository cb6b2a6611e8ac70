#include "game/Modules/PopUpSystem/PopUpButtonBucket.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"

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
    _action = std::move(callback);
    if (_actionToken == 0) {
        if (engine::Button* button = Button()) {
            _actionToken = button->onClick.Subscribe([this] { OnPressed(); });
        }
    }
}

void PopUpButtonBucket::AddCloseListener(CloseCallback callback) {
    _closingCallback = std::move(callback);
    if (_closeToken == 0) {
        if (engine::Button* button = Button()) {
            _closeToken = button->onClick.Subscribe([this] { OnClosePressed(); });
        }
    }
}

void PopUpButtonBucket::RemoveCloseListener() {
    _closingCallback = nullptr;
    Detach(_closeToken);
}

void PopUpButtonBucket::RemoveListeners() {
    _action = nullptr;
    Detach(_actionToken);
    RemoveCloseListener();
}

void PopUpButtonBucket::Detach(engine::SubscriptionToken& token) {
    if (token != 0) {
        if (engine::Button* button = Button()) {
            button->onClick.Unsubscribe(token);
        }
        token = 0;
    }
}

// The callbacks are copied first: they may close the pop-up, which clears them.
void PopUpButtonBucket::OnPressed() const {
    if (Callback action = _action) {
        action(_key);
    }
}

void PopUpButtonBucket::OnClosePressed() const {
    if (CloseCallback close = _closingCallback) {
        close(_closeAutomatically);
    }
}

}  // namespace vc
