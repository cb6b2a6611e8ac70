/*
 * Sends a tapped store offer down one of three paths, chosen by its store type. Conversions and
 * boosters follow one pattern: check that the grant is possible, check the balance, then pay and
 * grant inside one RunAsOneWrite. An advert offer takes no currency and grants later, from the
 * advert's callback. Every path that grants ends by raising PurchaseCompletedAction. Bind must
 * come first, because the paths use the bound managers directly.
 */
#include "game/Managers/StoreManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/SO/ConvertationStoreUIDataSO.h"
#include "game/SO/PurchaseBoostStoreUIDataSO.h"

namespace vc {

void StoreManager::Bind(const Refs& refs) {
    _idleManager = &refs.idle;
    _dataManager = &refs.data;
    _adsManager = &refs.ads;
    _boostersController = &refs.boosters;
}

bool StoreManager::TryToPurchaseBundle(const BaseStoreUIDataSO& data) {
    _activePurchaseData = &data;
    switch (data.StoreType()) {
        case StoreBlockEnum::Ads:
            return BuyWithAdvert(data);
        case StoreBlockEnum::Convertation:
            return Convert(data);
        case StoreBlockEnum::TemporaryBoosts:
            return BuyBooster(data);
    }
    // Reached only by a store type outside the three cases; nothing is taken.
    return false;
}

bool StoreManager::BuyWithAdvert(const BaseStoreUIDataSO& data) {
    // A second tap while the advert runs must not queue a second reward.
    if (_advertPending) {
        return false;
    }
    // Set before the call, so that a callback that comes at once can clear it without being
    // overwritten here.
    _advertPending = true;
    // Copied out of the offer, so the callback does not need the offer to live until the advert
    // ends.
    const double amount = data.Offer();
    const CurrencyEnum currency = data.OfferType();
    _adsManager->ShowRewardVideo(
        [this, amount, currency](bool success) {
            // Cleared on failure too, or one failed advert would block later ones.
            _advertPending = false;
            if (!success) {
                return;
            }
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->PlaySound(SoundEnum::BuyShopItem);
            }
            _dataManager->AddCurrecy(amount, currency);
            PurchaseCompletedAction.Invoke();
        },
        kAdsPlacement, false, false);
    return false;
}

bool StoreManager::Convert(const BaseStoreUIDataSO& data) {
    // The store type is just a value in the data; the cast confirms that the object really has the
    // conversion fields.
    const auto* swap = dynamic_cast<const ConvertationStoreUIDataSO*>(&data);
    if (swap == nullptr) {
        return false;
    }
    // Worked out before anything is paid. A NaN, infinite, zero or negative income ends the
    // purchase here, with the price untouched.
    const double grant = _idleManager->CalculateIncomeByHours(swap->HoursIncome());
    if (!std::isfinite(grant) || grant <= 0.0) {
        engine::Log::Error(
            "TryToPurchaseBundle: the income to convert is not sound; nothing taken");
        return false;
    }
    if (!_dataManager->CheckCurrencyAvailability(swap->Price(), swap->PriceType())) {
        return false;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::BuyShopItem);
    }
    // Price and grant belong to one write, so the charge is not recorded apart from what it
    // bought.
    _dataManager->RunAsOneWrite([&] {
        _dataManager->SubstractCurrency(swap->Price(), swap->PriceType());
        _dataManager->AddCurrecy(grant, swap->OfferType());
    });
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogStoreConvertationCompleted(swap->HoursIncome());
    }
    PurchaseCompletedAction.Invoke();
    return true;
}

bool StoreManager::BuyBooster(const BaseStoreUIDataSO& data) {
    const auto* boost = dynamic_cast<const PurchaseBoostStoreUIDataSO*>(&data);
    if (boost == nullptr) {
        return false;
    }
    // Paying for a booster that runs already would buy nothing.
    if (_boostersController->IsRunning(boost->BoosterType()) ||
        _boostersController->Config(boost->BoosterType()) == nullptr) {
        engine::Log::Warning("TryToPurchaseBundle: " + EnumName(boost->BoosterType()) +
                             " cannot be started now; nothing taken");
        return false;
    }
    // Boosters are paid in Hard currency whatever the offer's price type says. This check and the
    // charge below must name the same currency.
    if (!_dataManager->CheckCurrencyAvailability(boost->Price(), CurrencyEnum::Hard)) {
        return false;
    }
    // The activation sits in the same write as the charge, as in Convert.
    _dataManager->RunAsOneWrite([&] {
        _dataManager->SubstractCurrency(boost->Price(), CurrencyEnum::Hard);
        _boostersController->ActivateBooster(boost->BoosterType(), true);
    });
    PurchaseCompletedAction.Invoke();
    return true;
}

}  // namespace vc
