#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/UI/Models/CurrencyBucket.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc::engine {
class Text;
class UIElement;
}  // namespace vc::engine

namespace vc {

class AdsManager;
class DataManager;
class FlyingCurrencyController;
class UpdateCurrency;

// The balance bar at the top of the screen: the account button with the progress towards the
// next channel award, subscribers, soft and hard currency. Balances count up to their new
// value; a price the player cannot pay offers the missing amount for a rewarded advert.
class CurrencyPanel final : public BaseUIPanel {
public:
    static constexpr std::string_view kNotEnoughKey = "Store.NotEnough.{0}";
    static constexpr std::string_view kMoreKey = "Store.More.{0}";
    static constexpr std::string_view kShortfallFormat = "{0} <sprite={1}>";
    static constexpr std::string_view kReplenishmentPlacement = "Currency_Replenishment_Reward";

    engine::Action<> OpenTopicsAction;
    engine::Action<> StorePanelOpenAction;
    engine::Action<> ProfilePanelOpenAction;
    engine::Action<> OpenStoreAction;

    struct Refs {
        DataManager& data;
        AdsManager& ads;
        UpdateCurrency& updateCurrency;
        FlyingCurrencyController& flyingCurrency;
    };
    // Once, before Awake.
    void Bind(const Refs& refs);

    void Awake() override;
    void OnDestroy() override;

    void SetSliderValue(float value);
    void OnCurrencyNotEnough();

    // The bucket of a currency, or null.
    const CurrencyBucket* FindBucket(CurrencyEnum currency) const;

    std::string _layoutFile = "currency_panel.json";
    // From the layout file (or set before Awake).
    std::vector<CurrencyBucket> _currencyBuckets;

    // From the layout (or set before Awake).
    engine::ElementRef _subscribersCountText;
    engine::ElementRef _softCountText;
    engine::ElementRef _hardCountText;
    engine::ElementRef _subscribersProgressSlider;
    engine::ElementRef _accountButton;
    engine::ElementRef _softCurrencyButton;
    engine::ElementRef _hardCurrencyButton;

private:
    void BindLayout(engine::UIElement& root);
    void BindButtons();
    void Subscribe();
    void OnDataLoaded();
    void OnCurrencyUpdated(CurrencyEnum currency);
    void RememberShownValues();
    void OnReplenishmentAdvertWatched(bool success);
    double Balance(CurrencyEnum currency) const;
    engine::Text* TextOf(CurrencyEnum currency) const;
    double* OldValueOf(CurrencyEnum currency);

    DataManager* _dataManager = nullptr;
    AdsManager* _adsManager = nullptr;
    UpdateCurrency* _updateCurrency = nullptr;
    FlyingCurrencyController* _flyingCurrencyController = nullptr;
    engine::Subscriptions _subs;

    double _softOldValue = 0.0;
    double _hardOldValue = 0.0;
    double _subscribersOldValue = 0.0;
};

}  // namespace vc
