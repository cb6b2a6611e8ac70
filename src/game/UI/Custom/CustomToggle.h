#pragma once

#include <functional>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc {

// A two-state button: a press flips the state, shows or hides the "on" picture and tells the
// listeners the new state.
class CustomToggle final : public engine::Component {
public:
    using Callback = std::function<void(bool)>;
    using ListenerId = int;

    // Connects the button's press and shows the picture for the current state.
    void Awake() override;
    void OnDestroy() override;

    bool IsOn() const { return _isOn; }
    void SetState(bool isOn);

    // The id removes the listener again (callbacks cannot be compared).
    ListenerId AddListener(Callback callback);
    void RemoveListener(ListenerId id);

    // Set in the scene: the starting state, the "on" picture and the element with the Button.
    bool _isOn = false;
    engine::ElementRef _graphic;
    engine::ElementRef _button;

private:
    struct Listener {
        ListenerId id;
        Callback callback;
    };

    void OnPressed();
    void Apply(bool isOn);

    std::vector<Listener> _callbacks;
    ListenerId _nextId = 0;
    engine::Subscriptions _subs;
};

}  // namespace vc
