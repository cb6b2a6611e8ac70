#include "game/UI/Panels/CurrencyPanel.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/Utils/ShortScale.h"
#include "game/Utils/UpdateCurrency.h"

namespace vc {
namespace {

template <typename C>
C* ComponentOf(const engine::ElementRef& ref) {
    engine::UIElement* e = ref.Get();
    return e != nullptr ? e->Get<C>() : nullptr;
}

std::string Shown(double value) {
    return ShortScale::ParseDouble(value, ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale);
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
}

// The pictures of the currencies, kept in the layout file's own section:
//   "currencyBuckets": [ { "key": "Soft", "sprite": "Soft", "spriteIndex": 1 }, ... ]
std::vector<CurrencyBucket> ReadBuckets(const std::string& file) {
    engine::UILayoutLoader loader;
    std::string text;
    std::vector<CurrencyBucket> buckets;
    if (!loader.ReadText(file, text)) {
        return buckets;
    }
    const std::string where = "Currency panel " + loader.Resolve(file) + ": currencyBuckets";
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const auto list = doc.is_object() ? doc.find("currencyBuckets") : doc.end();
    if (list == doc.end() || !list->is_array()) {
        engine::Log::Error(where + ": expected a list of buckets");
        return buckets;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        const auto key = entry.is_object() && entry.contains("key") && entry["key"].is_string()
                             ? EnumParse<CurrencyEnum>(entry["key"].get<std::string>())
                             : std::nullopt;
        if (!key) {
            engine::Log::Error(at + ".key: expected a currency name");
            continue;
        }
        if (!entry.contains("sprite") || !entry["sprite"].is_string()) {
            engine::Log::Error(at + ".sprite: expected a sprite name");
            continue;
        }
        if (!entry.contains("spriteIndex") || !entry["spriteIndex"].is_number_integer()) {
            engine::Log::Error(at + ".spriteIndex: expected a whole number");
            continue;
        }
        if (std::any_of(buckets.begin(), buckets.end(),
                        [&key](const CurrencyBucket& b) { return b.Key() == *key; })) {
            engine::Log::Error(at + ".key: " + EnumName(*key) + " has a bucket already");
            continue;
        }
        buckets.emplace_back(*key, entry["sprite"].get<std::string>(),
                             entry["spriteIndex"].get<int>());
    }
    return buckets;
}

// How many icons fly for an amount: one per unit while the pool lasts (0: the whole pool).
int IconCount(double amount) {
    return amount >= 1.0 && amount <= static_cast<double>(INT_MAX) ? static_cast<int>(amount) : 0;
}

}  // namespace

void CurrencyPanel::Awake() {
    if (!_softCountText) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            BindLayout(*root);
        }
    }
    if (_currencyBuckets.empty()) {
        _currencyBuckets = ReadBuckets(_layoutFile);
    }
    BindButtons();
    Subscribe();
}

void CurrencyPanel::BindLayout(engine::UIElement& root) {
    const auto find = [this, &root](std::string_view path) {
        engine::ElementRef part;
        BindPart(root, part, path);
        return part;
    };
    _accountButton = find("TopBar/Account");
    _subscribersProgressSlider = find("TopBar/Subscribers/Progress");
    _subscribersCountText = find("TopBar/Subscribers/Count");
    _softCurrencyButton = find("TopBar/Soft");
    _softCountText = find("TopBar/Soft/Count");
    _hardCurrencyButton = find("TopBar/Hard");
    _hardCountText = find("TopBar/Hard/Count");
    // The balance icons are where flying coins land.
    if (_flyingCurrencyController != nullptr) {
        if (!_flyingCurrencyController->_softCurrencyPoint) {
            _flyingCurrencyController->_softCurrencyPoint = find("TopBar/Soft/Icon");
        }
        if (!_flyingCurrencyController->_hardCurrencyPoint) {
            _flyingCurrencyController->_hardCurrencyPoint = find("TopBar/Hard/Icon");
        }
    }
}

void CurrencyPanel::BindButtons() {
    const std::pair<engine::ElementRef*, engine::Action<>*> buttons[] = {
        {&_softCurrencyButton, &StorePanelOpenAction},
        {&_hardCurrencyButton, &StorePanelOpenAction},
        {&_accountButton, &ProfilePanelOpenAction},
    };
    for (const auto& [ref, action] : buttons) {
        if (engine::Button* button = ComponentOf<engine::Button>(*ref)) {
            engine::Action<>* raised = action;
            _buttonTokens.emplace_back(*ref, button->onClick.Subscribe([raised] {
                PlayClick();
                raised->Invoke();
            }));
        }
    }
}

void CurrencyPanel::Subscribe() {
    if (_dataManager == nullptr) {
        engine::Log::Error("CurrencyPanel: no data manager; the balances stay empty");
    } else {
        _dataLoadToken = _dataManager->DataLoadAction.Subscribe([this] { OnDataLoaded(); });
        _currencyToken = _dataManager->CurrencyUpdateAction.Subscribe(
            [this](CurrencyEnum currency) { OnCurrencyUpdated(currency); });
    }
    if (_updateCurrency != nullptr) {
        _valueUpdatedToken =
            _updateCurrency->ValueUpdatedAction.Subscribe([this] { RememberShownValues(); });
    }
}

void CurrencyPanel::OnDestroy() {
    for (auto& [ref, token] : _buttonTokens) {
        if (engine::Button* button = ComponentOf<engine::Button>(ref)) {
            button->onClick.Unsubscribe(token);
        }
    }
    _buttonTokens.clear();
    if (_dataManager != nullptr) {
        _dataManager->DataLoadAction.Unsubscribe(_dataLoadToken);
        _dataManager->CurrencyUpdateAction.Unsubscribe(_currencyToken);
    }
    if (_updateCurrency != nullptr) {
        _updateCurrency->ValueUpdatedAction.Unsubscribe(_valueUpdatedToken);
    }
}

const CurrencyBucket* CurrencyPanel::FindBucket(CurrencyEnum currency) const {
    for (const CurrencyBucket& bucket : _currencyBuckets) {
        if (bucket.Key() == currency) {
            return &bucket;
        }
    }
    return nullptr;
}

double CurrencyPanel::Balance(CurrencyEnum currency) const {
    switch (currency) {
        case CurrencyEnum::Soft:
            return _dataManager->SoftCurrency();
        case CurrencyEnum::Hard:
            return _dataManager->HardCurrency();
        case CurrencyEnum::Subcrisbers:
            return _dataManager->SubscribersCurrency();
        default:
            return 0.0;
    }
}

engine::Text* CurrencyPanel::TextOf(CurrencyEnum currency) const {
    switch (currency) {
        case CurrencyEnum::Soft:
            return ComponentOf<engine::Text>(_softCountText);
        case CurrencyEnum::Hard:
            return ComponentOf<engine::Text>(_hardCountText);
        case CurrencyEnum::Subcrisbers:
            return ComponentOf<engine::Text>(_subscribersCountText);
        default:
            return nullptr;
    }
}

double* CurrencyPanel::OldValueOf(CurrencyEnum currency) {
    switch (currency) {
        case CurrencyEnum::Soft:
            return &_softOldValue;
        case CurrencyEnum::Hard:
            return &_hardOldValue;
        case CurrencyEnum::Subcrisbers:
            return &_subscribersOldValue;
        default:
            return nullptr;
    }
}

void CurrencyPanel::OnDataLoaded() {
    RememberShownValues();
    for (CurrencyEnum currency :
         {CurrencyEnum::Subcrisbers, CurrencyEnum::Soft, CurrencyEnum::Hard}) {
        if (engine::Text* text = TextOf(currency)) {
            text->SetText(Shown(Balance(currency)));
        }
    }
}

void CurrencyPanel::OnCurrencyUpdated(CurrencyEnum currency) {
    double* oldValue = OldValueOf(currency);
    engine::Text* text = TextOf(currency);
    if (oldValue == nullptr || text == nullptr) {
        return;
    }
    if (_updateCurrency == nullptr) {
        text->SetText(Shown(Balance(currency)));
        RememberShownValues();
        return;
    }
    _updateCurrency->UpdateUICurrencyValue(text, *oldValue, Balance(currency));
}

void CurrencyPanel::RememberShownValues() {
    if (_dataManager == nullptr) {
        return;
    }
    _softOldValue = _dataManager->SoftCurrency();
    _hardOldValue = _dataManager->HardCurrency();
    _subscribersOldValue = _dataManager->SubscribersCurrency();
}

void CurrencyPanel::SetSliderValue(float value) {
    if (engine::Slider* slider = ComponentOf<engine::Slider>(_subscribersProgressSlider)) {
        slider->SetValue(value);
    }
}

void CurrencyPanel::OnCurrencyNotEnough() {
    if (_dataManager == nullptr) {
        return;
    }
    const CurrencyEnum currency = _dataManager->CurrencyDifferenceEnum();
    const CurrencyBucket* bucket = FindBucket(currency);
    if (bucket == nullptr) {
        engine::Log::Warning("CurrencyPanel: no picture for " + EnumName(currency) +
                             "; the shortfall cannot be offered");
        return;
    }
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (popUps == nullptr) {
        return;
    }
    const std::string name = EnumName(currency);
    const engine::Localization* localization = HasEngine() ? Engine().localization : nullptr;
    const auto localize = [localization](std::string_view keyFormat, const std::string& name) {
        const std::string key = engine::Format::Composite(keyFormat, name);
        return localization != nullptr ? localization->Localize(key) : key;
    };
    popUps->GetPopUp(PopUpEnum::NoCurrency)
        .Open()
        .SetText(PopUpTextEnum::Label, localize(kNotEnoughKey, name))
        .SetText(PopUpTextEnum::MainInfo, localize(kMoreKey, name))
        .SetText(
            PopUpTextEnum::AdditiveInfo,
            engine::Format::Composite(kShortfallFormat, Shown(_dataManager->CurrencyDifference()),
                                      bucket->CurrencyIndex()))
        .SetImage(bucket->Sprite())
        .SetCallback(ButtonEnum::Accept, [this] { OpenTopicsAction.Invoke(); })
        .SetCallback(ButtonEnum::AcceptWithHardPurchase, [this] { OpenStoreAction.Invoke(); })
        .SetCallback(ButtonEnum::AcceptWithAdWatch, [this] {
            if (_adsManager == nullptr) {
                return;
            }
            _adsManager->ShowRewardVideo(
                [this](bool success) { OnReplenishmentAdvertWatched(success); },
                kReplenishmentPlacement, false, false);
        });
}

void CurrencyPanel::OnReplenishmentAdvertWatched(bool success) {
    if (!success || _dataManager == nullptr) {
        return;
    }
    const CurrencyEnum currency = _dataManager->CurrencyDifferenceEnum();
    const double amount = _dataManager->CurrencyDifference();
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (_flyingCurrencyController != nullptr) {
        const engine::UIElement* start =
            popUps != nullptr
                ? popUps->GetButtonTransform(PopUpEnum::NoCurrency, ButtonEnum::AcceptWithAdWatch)
                : nullptr;
        _flyingCurrencyController->AddCurrency(start, currency, IconCount(amount), nullptr);
    }
    _dataManager->AddCurrecy(amount, currency);
    if (popUps != nullptr) {
        popUps->ClosePopUp(PopUpEnum::NoCurrency);
    }
}

}  // namespace vc
