#pragma once

#include <functional>

#include "engine/events/Action.h"
#include "engine/ui/ElementRef.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"

namespace vc::engine {
class Button;
class UIElement;
}  // namespace vc::engine

namespace vc {

// A button of a pop-up with its two press handlers: one reports the button's key to the
// pop-up-wide callback, the other forwards whether the button closes the pop-up to the pop-up's
// close request. Each handler plays the button-click sound first. A handler is attached at most
// once; the callbacks it calls are read at press time.
class PopUpButtonBucket {
public:
    using Callback = std::function<void(ButtonEnum)>;
    using CloseCallback = std::function<void(bool)>;

    PopUpButtonBucket(ButtonEnum key, engine::UIElement* button, bool closeAutomatically);
    ~PopUpButtonBucket();
    // Handlers point at the bucket, so it stays where it was made.
    PopUpButtonBucket(const PopUpButtonBucket&) = delete;
    PopUpButtonBucket& operator=(const PopUpButtonBucket&) = delete;

    ButtonEnum Key() const { return _key; }
    // Null when the element is gone or has no button.
    engine::Button* Button() const;
    engine::UIElement* ButtonElement() const { return _button.Get(); }
    bool CloseAutomatically() const { return _closeAutomatically; }

    void AddListener(Callback callback);
    void AddCloseListener(CloseCallback callback);
    void RemoveCloseListener();
    void RemoveListeners();

    bool HasListener() const { return _actionToken != 0; }
    bool HasCloseListener() const { return _closeToken != 0; }

private:
    void Detach(engine::SubscriptionToken& token);
    void OnPressed() const;
    void OnClosePressed() const;

    ButtonEnum _key;
    engine::ElementRef _button;
    bool _closeAutomatically;
    Callback _action;
    CloseCallback _closingCallback;
    engine::SubscriptionToken _actionToken = 0;
    engine::SubscriptionToken _closeToken = 0;
};

}  // namespace vc
