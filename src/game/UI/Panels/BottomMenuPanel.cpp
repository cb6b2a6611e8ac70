#include "game/UI/Panels/BottomMenuPanel.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"

namespace vc {
namespace {

engine::Button* ButtonOf(const engine::ElementRef& ref) {
    engine::UIElement* e = ref.Get();
    return e != nullptr ? e->Get<engine::Button>() : nullptr;
}

}  // namespace

void BottomMenuPanel::Awake() {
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

void BottomMenuPanel::Bind(const engine::ElementRef& button, engine::Action<>& event) {
    engine::Button* control = ButtonOf(button);
    if (control == nullptr) {
        engine::Log::Error("BottomMenuPanel: a menu button is missing");
        return;
    }
    _clicks.emplace_back(button, control->onClick.Subscribe([&event] {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySound(SoundEnum::ButtonClick);
        }
        event.Invoke();
    }));
}

void BottomMenuPanel::OnDestroy() {
    for (auto& [button, token] : _clicks) {
        if (engine::Button* control = ButtonOf(button)) {
            control->onClick.Unsubscribe(token);
        }
    }
    _clicks.clear();
    _slide.Kill();
    BaseUIPanel::OnDestroy();
}

void BottomMenuPanel::SlideTo(float height) {
    engine::UIElement* bar = _bottomPanelRect.Get();
    if (bar == nullptr || !HasEngine() || Engine().tweens == nullptr) {
        return;
    }
    _slide.Kill();
    engine::ElementRef ref(bar);
    _slide = Engine().tweens->To(
        [ref] {
            engine::UIElement* e = ref.Get();
            return e != nullptr ? e->Transform().AnchoredPosition().y : 0.0f;
        },
        [ref](float y) {
            if (engine::UIElement* e = ref.Get()) {
                e->Transform().SetAnchoredPosition({e->Transform().AnchoredPosition().x, y});
            }
        },
        height, kSlideSeconds);
}

void BottomMenuPanel::HidePanel() {
    SlideTo(kHiddenHeight);
}

void BottomMenuPanel::ShowPanel() {
    SlideTo(kShownHeight);
}

void BottomMenuPanel::AllowTopicChoosing(bool allow) {
    if (engine::Button* record = ButtonOf(_startRecordButton)) {
        record->SetInteractable(allow);
    }
}

}  // namespace vc
