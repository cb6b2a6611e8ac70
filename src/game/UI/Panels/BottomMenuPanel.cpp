/*
 * Turns clicks on the menu buttons into the panel's actions and slides the bar by tweening its
 * height. Awake takes the elements from the scene or the layout file, then Bind connects each
 * button; the subscriptions and the slide last until OnDestroy.
 */
#include "game/UI/Panels/BottomMenuPanel.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"
#include "game/UI/Custom/ElementTweens.h"

namespace vc {

void BottomMenuPanel::Awake() {
    // A bar set in the scene skips the layout, so the buttons must then be set there too.
    if (!_bottomPanelRect && !_layoutFile.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            _bottomPanelRect = root->Find("Bar");
            _openLocationsButton = root->Find("Bar/Locations");
            _openWardrobeButton = root->Find("Bar/Wardrobe");
            _openStoreButton = root->Find("Bar/Store");
            _openAchievementsButton = root->Find("Bar/Achievements");
            _startRecordButton = root->Find("Bar/Record");
            _boostButton = root->Find("Skip");
        }
    }
    Bind(_startRecordButton, StartRecordAction);
    Bind(_openAchievementsButton, AchievementsPanelOpenAction);
    Bind(_openLocationsButton, LocationsPanelOpenAction);
    Bind(_openWardrobeButton, WardrobePanelOpenAction);
    Bind(_openStoreButton, StorePanelOpenAction);
    Bind(_boostButton, BoostVideoRecordAction);
}

// The handler keeps a reference to `event`, so the action must outlive the subscription. A missing
// button is logged and the others are still bound.
void BottomMenuPanel::Bind(const engine::ElementRef& button, engine::Action<>& event) {
    engine::Button* control = button.Get<engine::Button>();
    if (control == nullptr) {
        engine::Log::Error("BottomMenuPanel: a menu button is missing");
        return;
    }
    _subs.Add(control->onClick, [&event] { event.Invoke(); });
}

void BottomMenuPanel::OnDestroy() {
    _subs.Clear();
    _slide.Kill();
    BaseUIPanel::OnDestroy();
}

void BottomMenuPanel::SlideTo(float height) {
    if (!_bottomPanelRect || !HasEngine() || Engine().tweens == nullptr) {
        return;
    }
    // Stops the slide in progress so that two tweens never drive the height at once: ShowPanel
    // during a hide leaves just the show tween.
    _slide.Kill();
    _slide =
        ElementTweens::AnchoredHeightTo(*Engine().tweens, _bottomPanelRect, height, kSlideSeconds);
}

void BottomMenuPanel::HidePanel() {
    SlideTo(kHiddenHeight);
}

void BottomMenuPanel::ShowPanel() {
    SlideTo(kShownHeight);
}

void BottomMenuPanel::AllowTopicChoosing(bool allow) {
    if (auto* record = _startRecordButton.Get<engine::Button>()) {
        record->SetInteractable(allow);
    }
}

}  // namespace vc
