/*
 * Keeps the three balance texts in step with the data manager and offers a rewarded advert when a
 * price cannot be met. Bind has to run first, because Awake subscribes through the pointers it
 * stores. A data load writes the texts at once, while a currency update hands the text, the
 * remembered value and the new balance to UpdateCurrency, whose own event then refreshes the
 * remembered values. A shortfall opens a pop-up whose buttons raise this panel's actions or start
 * an advert, and a successful advert pays out the shortfall and closes the pop-up.
 */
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

std::string Shown(double value) {
    return ShortScale::ParseDouble(value, ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale);
}

// The pictures of the currencies, kept in the layout file's own section:
//   "currencyBuckets": [ { "key": "Soft", "sprite": "Soft", "spriteIndex": 1 }, ... ]
std::vector<CurrencyBucket> ReadBuckets(const engine::UILayoutResult& layout) {
    // A faulty entry is logged and skipped while the rest are kept, so one mistake costs only that
    // currency's shortfall offer: FindBucket then returns null for it.
    std::vector<CurrencyBucket> buckets;
    const std::string where = "Currency panel " + layout.source + ": currencyBuckets";
    const nlohmann::json* list = layout.Section("currencyBuckets");
    if (list == nullptr || !list->is_array()) {
        engine::Log::Error(where + ": expected a list of buckets");
        return buckets;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        // The tests run in this order because reading a member of a const json value requires an
        // object that has that key. A missing key, a value that is not a string and a name
        // EnumParse rejects all end as an empty optional and share one error message.
        const auto key = entry.is_object() && entry.contains("key") && entry["key"].is_string()
                             ? EnumParse<CurrencyEnum>(entry["key"].get<std::string>())
                             : std::nullopt;
        if (!key) {
            engine::Log::Error(at + ".key: expected a currency name");
            continue;
        }
        // The entry is known to be an object from here on, since a key was read from it.
        if (!entry.contains("sprite") || !entry["sprite"].is_string()) {
            engine::Log::Error(at + ".sprite: expected a sprite name");
            continue;
        }
        if (!entry.contains("spriteIndex") || !entry["spriteIndex"].is_number_integer()) {
            engine::Log::Error(at + ".spriteIndex: expected a whole number");
            continue;
        }
        // The first bucket of a currency wins. FindBucket stops at the first match, so a second
        // one could never be reached.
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
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 3.7 gives 3 icons; 0.5, a negative amount, NaN or anything above INT_MAX gives 0.
    return amount >= 1.0 && amount <= static_cast<double>(INT_MAX) ? static_cast<int>(amount) : 0;
}

}  // namespace

void CurrencyPanel::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _adsManager = &refs.ads;
    _updateCurrency = &refs.updateCurrency;
    _flyingCurrencyController = &refs.flyingCurrency;
}

void CurrencyPanel::Awake() {
    // The soft count text stands for the whole set of references: when it is set, no layout is
    // built and none of the other parts are looked up.
    if (!_softCountText) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            BindLayout(*root);
        }
    }
    // Buckets supplied beforehand are kept as they are, and the layout's section is then not read.
    if (_currencyBuckets.empty()) {
        _currencyBuckets = ReadBuckets(Layout());
    }
    // Buttons are bound after the layout, as the references they are read from may have been
    // filled only just now.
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
    if (!_flyingCurrencyController->_softCurrencyPoint) {
        // A landing point that is already set is kept; the bar's own icon only fills an empty one.
        _flyingCurrencyController->_softCurrencyPoint = find("TopBar/Soft/Icon");
    }
    if (!_flyingCurrencyController->_hardCurrencyPoint) {
        _flyingCurrencyController->_hardCurrencyPoint = find("TopBar/Hard/Icon");
    }
}

void CurrencyPanel::BindButtons() {
    // The soft and hard buttons share one action, so a listener cannot tell which balance was
    // tapped.
    const std::pair<engine::ElementRef*, engine::Action<>*> buttons[] = {
        {&_softCurrencyButton, &StorePanelOpenAction},
        {&_hardCurrencyButton, &StorePanelOpenAction},
        {&_accountButton, &ProfilePanelOpenAction},
    };
    for (const auto& [ref, action] : buttons) {
        if (engine::Button* button = ref->Get<engine::Button>()) {
            // The pointer is copied because the handler outlives the local array. It points at a
            // member of this panel, so it stays valid until the panel itself goes.
            engine::Action<>* raised = action;
            _subs.Add(button->onClick, [raised] { raised->Invoke(); });
        }
    }
}

void CurrencyPanel::Subscribe() {
    _subs.Add(_dataManager->DataLoadAction, [this] { OnDataLoaded(); });
    _subs.Add(_dataManager->CurrencyUpdateAction,
              [this](CurrencyEnum currency) { OnCurrencyUpdated(currency); });
    // The remembered values move on only when this event arrives; OnCurrencyUpdated does not
    // assign them itself. They are therefore the starting point of a count, not simply the latest
    // balance.
    _subs.Add(_updateCurrency->ValueUpdatedAction, [this] { RememberShownValues(); });
}

void CurrencyPanel::OnDestroy() {
    // The handlers capture this panel, so they are dropped before it goes away.
    _subs.Clear();
}

const CurrencyBucket* CurrencyPanel::FindBucket(CurrencyEnum currency) const {
    for (const CurrencyBucket& bucket : _currencyBuckets) {
        if (bucket.Key() == currency) {
            return &bucket;
        }
    }
    return nullptr;
}

// Balance, TextOf and OldValueOf cover the same three currencies. Another displayed currency needs
// a case in each of them, as well as a place in RememberShownValues and in the loop of
// OnDataLoaded.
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
            return _softCountText.Get<engine::Text>();
        case CurrencyEnum::Hard:
            return _hardCountText.Get<engine::Text>();
        case CurrencyEnum::Subcrisbers:
            return _subscribersCountText.Get<engine::Text>();
        default:
            return nullptr;
    }
}

// Returns a pointer into this object, or null for a currency that the bar does not show.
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
    // Loaded balances become the starting values, so that the next update counts from them and not
    // from the initial 0.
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
    // Currencies without a place on the bar, and texts that were not found, are ignored here.
    if (oldValue == nullptr || text == nullptr) {
        return;
    }
    _updateCurrency->UpdateUICurrencyValue(text, *oldValue, Balance(currency));
}

void CurrencyPanel::RememberShownValues() {
    // All three are taken together, whichever currency changed, because the event carries no
    // currency.
    _softOldValue = _dataManager->SoftCurrency();
    _hardOldValue = _dataManager->HardCurrency();
    _subscribersOldValue = _dataManager->SubscribersCurrency();
}

void CurrencyPanel::SetSliderValue(float value) {
    if (engine::Slider* slider = _subscribersProgressSlider.Get<engine::Slider>()) {
        slider->SetValue(value);
    }
}

void CurrencyPanel::OnCurrencyNotEnough() {
    const CurrencyEnum currency = _dataManager->CurrencyDifferenceEnum();
    const CurrencyBucket* bucket = FindBucket(currency);
    // Without a bucket there is neither a sprite nor an index for the texts below, so no pop-up
    // opens at all.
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
    // The currency name completes the key: "Store.NotEnough.{0}" with "Soft" becomes
    // "Store.NotEnough.Soft". Without a localization the key itself is shown.
    const auto localize = [localization](std::string_view keyFormat, const std::string& of) {
        const std::string key = engine::Format::Composite(keyFormat, of);
        return localization != nullptr ? localization->Localize(key) : key;
    };
    // The shortfall line joins the shortened amount with a sprite tag, so a bucket index of 1 ends
    // it in "<sprite=1>". The callbacks capture only the panel, not the currency or the amount,
    // which are read again once the advert has been watched.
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
            _adsManager->ShowRewardVideo(
                [this](bool success) { OnReplenishmentAdvertWatched(success); },
                kReplenishmentPlacement, false, false);
        });
}

void CurrencyPanel::OnReplenishmentAdvertWatched(bool success) {
    // An advert that did not succeed pays nothing and leaves the pop-up as it is, so the other
    // choices remain.
    if (!success) {
        return;
    }
    // Both values come from the data manager now, not from the moment the pop-up opened, and are
    // copied before the balance is changed below.
    const CurrencyEnum currency = _dataManager->CurrencyDifferenceEnum();
    const double amount = _dataManager->CurrencyDifference();
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    // The icons start from the advert button, so its element is fetched while the pop-up is still
    // open. It stays null when there is no pop-up system, and the payout goes ahead regardless.
    const engine::UIElement* start =
        popUps != nullptr
            ? popUps->GetButtonTransform(PopUpEnum::NoCurrency, ButtonEnum::AcceptWithAdWatch)
            : nullptr;
    _flyingCurrencyController->AddCurrency(start, currency, IconCount(amount), nullptr);
    // The full amount is credited whatever the icon count: a shortfall of 3.7 asks for 3 icons but
    // adds 3.7.
    _dataManager->AddCurrecy(amount, currency);
    if (popUps != nullptr) {
        popUps->ClosePopUp(PopUpEnum::NoCurrency);
    }
}

}  // namespace vc
