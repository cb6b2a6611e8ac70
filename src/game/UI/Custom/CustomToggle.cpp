/*
 * Keeps an on/off state, mirrors it in a picture and reports it to listeners. A button press and
 * SetState both end in Apply, so listeners hear either one, even when SetState repeats the current
 * state.
 */
#include "game/UI/Custom/CustomToggle.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"

namespace vc {

void CustomToggle::Awake() {
    if (auto* button = _button.Get<engine::Button>()) {
        _subs.Add(button->onClick, [this] { OnPressed(); });
    }
    if (engine::UIElement* graphic = _graphic.Get()) {
        // The starting state is only shown; listeners are not called for it.
        graphic->SetActive(_isOn);
    }
}

void CustomToggle::OnDestroy() {
    _subs.Clear();
}

void CustomToggle::OnPressed() {
    Apply(!_isOn);
}

void CustomToggle::SetState(bool isOn) {
    Apply(isOn);
}

void CustomToggle::Apply(bool isOn) {
    _isOn = isOn;
    if (engine::UIElement* graphic = _graphic.Get()) {
        graphic->SetActive(_isOn);
    }
    // A listener may add or remove listeners.
    const std::vector<Listener> listeners = _callbacks;
    // A listener removed during this round is still called from the copy; one added waits for the
    // next change.
    for (const Listener& listener : listeners) {
        if (listener.callback) {
            listener.callback(_isOn);
        }
    }
}

CustomToggle::ListenerId CustomToggle::AddListener(Callback callback) {
    // Ids start at 1 and are not reused.
    _callbacks.push_back({++_nextId, std::move(callback)});
    return _nextId;
}

void CustomToggle::RemoveListener(ListenerId id) {
    auto it = std::find_if(_callbacks.begin(), _callbacks.end(),
                           [id](const Listener& l) { return l.id == id; });
    if (it != _callbacks.end()) {
        _callbacks.erase(it);
    }
}

}  // namespace vc
