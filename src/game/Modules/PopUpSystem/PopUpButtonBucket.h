#pragma once

#include <functional>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"

namespace vc::engine {
class Button;
class UIElement;
}  // namespace vc::engine

namespace vc {

// A button of a pop-up with its two press handlers: one reports the button's key to the
// pop-up-wide callback, the other forwards whether the button closes the pop-up to the pop-up's
// close request. A handler is attached at most once; the callbacks it calls are read at press
// time. The click sound is the button's own (the layout names it).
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

    bool HasListener() const { return _actionSubs.Count() != 0; }
    bool HasCloseListener() const { return _closeSubs.Count() != 0; }

private:
    void OnPressed() const;
    void OnClosePressed() const;

    ButtonEnum _key;
    engine::ElementRef _button;
    bool _closeAutomatically;
    Callback _action;
    CloseCallback _closingCallback;
    engine::Subscriptions _actionSubs;
    engine::Subscriptions _closeSubs;
};

}  // namespace vc
