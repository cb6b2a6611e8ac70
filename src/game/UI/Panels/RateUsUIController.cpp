/*
 * Runs the store rating pop-up: Awake builds or adopts the elements and hooks up the clicks,
 * OpenPanel resets the stars and the reward text, and the accept or decline handler closes the
 * panel. Acceptance is remembered in two places, the stored preference under kRateUsKey and the
 * _removed flag of this object, and IsRateUsReadyToOpen checks both. Bind has to come first for
 * the reward to be paid, since OnAccept skips the currency calls while those pointers are null.
 */
#include "game/UI/Panels/RateUsUIController.h"

#include "engine/log/Log.h"
#include "engine/services/ApplicationService.h"
#include "engine/services/LinkSettings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Utils/ShortScale.h"

namespace vc {

void RateUsUIController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _flyingCurrencyController = &refs.flyingCurrency;
}

void RateUsUIController::Awake() {
    // An accept button already set by the scene means the layout is not built, so the scene then
    // has to supply the other elements too.
    if (!_acceptButton && !_layoutFile.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            BindPart(*root, _rewardText, "Card/Reward/Text");
            BindPart(*root, _acceptButton, "Card/Accept");
            BindPart(*root, _declineButton, "Card/Decline");
            BindPart(*root, _closeButton, "Card/Close");
            // A slot is added for each index even if the lookup finds nothing, which keeps a
            // star's position equal to the number in its name.
            for (int i = 0; i < _starsCount; ++i) {
                _starsImages.emplace_back(root->Find("Card/Stars/Star" + std::to_string(i)));
            }
        }
    }
    for (std::size_t i = 0; i < _starsImages.size(); ++i) {
        if (auto* star = _starsImages[i].Get<engine::Button>()) {
            // The index is captured by value, so each star keeps its own: a click on the third
            // passes 2 and fills three.
            _subs.Add(star->onClick, [this, i] { SetStars(static_cast<int>(i)); });
        }
    }
    if (auto* accept = _acceptButton.Get<engine::Button>()) {
        _subs.Add(accept->onClick, [this] { OnAccept(); });
    }
    for (const engine::ElementRef* decline : {&_declineButton, &_closeButton}) {
        if (auto* button = (*decline).Get<engine::Button>()) {
            _subs.Add(button->onClick, [this] { OnDecline(); });
        }
    }
}

void RateUsUIController::OnDestroy() {
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

bool RateUsUIController::IsRateUsReadyToOpen() const {
    // A missing preference store counts as not ready, because an earlier acceptance could not be
    // ruled out or a new one remembered.
    const engine::PreferenceStore* prefs = Engine().prefs;
    const engine::LinkSettings* links = Engine().links;
    return !_removed && prefs != nullptr && prefs->GetInt(kRateUsKey, 0) == 0 && links != nullptr &&
           links->Has(kStoreLink);
}

void RateUsUIController::OpenPanel() {
    // Refuses even a direct call that did not ask IsRateUsReadyToOpen first.
    if (_removed) {
        return;
    }
    BaseUIPanel::OpenPanel();
    SetStars(0);
    if (auto* text = _rewardText.Get<engine::Text>()) {
        text->SetText("+" +
                      ShortScale::ParseDouble(_rewardAmount, ShortScale::DefaultPrecision,
                                              ShortScale::DefaultStartShortScale) +
                      " <sprite name=Soft>");
    }
    LogRateUsShow();
}

// Recounts from zero on each call, so the count matches the stars drawn. With five stars, index 2
// gives 3, index -1 gives 0 and index 9 gives 5.
void RateUsUIController::SetStars(int index) {
    _filledStars = 0;
    for (std::size_t i = 0; i < _starsImages.size(); ++i) {
        const bool filled = static_cast<int>(i) <= index;
        if (auto* star = _starsImages[i].Get<engine::Image>()) {
            star->SetSprite(filled ? _fillStarSprite : _emptyStarSprite);
        }
        _filledStars += filled ? 1 : 0;
    }
}

// The filled stars are not consulted here: the reward and the store page are the same for one star
// or five.
void RateUsUIController::OnAccept() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::CollectReward);
    }
    if (engine::PreferenceStore* prefs = Engine().prefs) {
        prefs->SetInt(kRateUsKey, 1);
    }
    LogRateUsClick();
    if (_flyingCurrencyController != nullptr) {
        _flyingCurrencyController->AddCurrency(_acceptButton.Get(), CurrencyEnum::Soft, 0, {});
    }
    if (_dataManager != nullptr) {
        _dataManager->AddCurrecy(_rewardAmount, CurrencyEnum::Soft);
    }
    const engine::LinkSettings* links = Engine().links;
    if (links != nullptr && Engine().application != nullptr) {
        Engine().application->OpenURL(links->Get(kStoreLink));
    }
    ClosePanel();
    _removed = true;
}

void RateUsUIController::OnDecline() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
    ClosePanel();
}

void RateUsUIController::LogRateUsShow() const {
    engine::Log::Info("Analytics: Rate_Us_Show");
}

void RateUsUIController::LogRateUsClick() const {
    engine::Log::Info("Analytics: Rate_Us_Click");
}

}  // namespace vc
