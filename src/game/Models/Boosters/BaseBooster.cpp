/*
 * Runs a booster from its offer to its end and reports through onActivated and onComplete. An
 * offer goes from the pop-up to a rewarded advert and then to ActivateBooster, with Failed
 * reported when a step is refused or cannot run; StartBooster skips both and activates at once.
 * Subclasses put their effect into ActivateBooster and, where it has to be undone, override
 * EndEffect. The pop-up and advert callbacks check a shared flag, which Discard clears, before
 * they touch the booster.
 */
#include "game/Models/Boosters/BaseBooster.h"

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/EngineContext.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AnalyticsConstants.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"

namespace vc {
namespace {
constexpr std::string_view kPlacement = "Click_Booster";
}

BaseBooster::BaseBooster(const BoosterDataSO& data, const BoosterContext& context)
    : _currentData(data), _context(context) {}

void BaseBooster::Discard() {
    *_alive = false;
}

void BaseBooster::StartBoosterWithAds() {
    _currentTime = 0.0f;
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (popUps == nullptr) {
        onActivated.Invoke(CurrentType(), ActivationStatusType::Failed);
        return;
    }
    const engine::Localization* localization =
        _context.engine != nullptr ? _context.engine->localization : nullptr;
    // The texts are looked up by this name: a type named X uses Booster.X and
    // Booster.XDescription, so renaming a type needs matching keys. Without localization the key
    // stands in for the text.
    const std::string name = EnumName(CurrentType());
    const auto localize = [localization](const std::string& key) {
        return localization != nullptr ? localization->Localize(key) : key;
    };
    const bool russian = localization != nullptr && localization->CurrentLanguage() == "ru";
    // The callbacks hold a weak pointer: it expires when the booster is destroyed and reads false
    // after Discard, and either case stops them before they use the booster.
    std::weak_ptr<bool> alive = _alive;
    popUps->GetPopUp(PopUpEnum::Booster)
        .Open()
        .SetText(PopUpTextEnum::Label, localize("Booster." + name))
        .SetText(PopUpTextEnum::MainInfo,
                 engine::Format::Composite(localize("Booster." + name + "Description"),
                                           _currentData.PriceTranslateString))
        .SetImage(russian ? _currentData._boosterRusSprite : _currentData._boosterEngSprite)
        .SetCallback([this, alive](ButtonEnum button) {
            auto token = alive.lock();
            if (!token || !*token) {
                return;  // a discarded booster no longer answers
            }
            if (button != ButtonEnum::AcceptWithAdWatch) {
                onActivated.Invoke(CurrentType(), ActivationStatusType::Failed);
                return;
            }
            if (_context.ads == nullptr) {
                onActivated.Invoke(CurrentType(), ActivationStatusType::Failed);
                return;
            }
            _context.ads->ShowRewardVideo(
                [this, alive](bool success) {
                    // Checked again, because the booster may have been discarded while the advert
                    // ran.
                    auto still = alive.lock();
                    if (still && *still) {
                        OnAdvertWatched(success);
                    }
                },
                kPlacement, false, false);
        });
}

void BaseBooster::OnAdvertWatched(bool success) {
    if (!success) {
        onActivated.Invoke(CurrentType(), ActivationStatusType::Failed);
        return;
    }
    if (PopUpUniversal* popUps = PopUpUniversal::Instance()) {
        popUps->ClosePopUp(PopUpEnum::Booster);
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogBoosterUse(std::string(AnalyticsConstants::RV), EnumName(CurrentType()));
        analytics->LogAdsShown(std::string(AnalyticsConstants::Rewarded), std::string(kPlacement),
                               std::string(AnalyticsConstants::Finished));
    }
    ActivateBooster();
}

void BaseBooster::StartBooster(int timeLeft) {
    // Turns time left into time already run: with an active time of 60 and 45 left, the clock
    // starts at 15.
    _currentTime = static_cast<float>(_currentData.ActiveTime() - timeLeft);
    std::weak_ptr<bool> alive = _alive;
    ActivateBooster();
    auto still = alive.lock();
    if (!still || !*still) {
        return;  // ended and let go within its activation
    }
    onActivated.Invoke(CurrentType(), CurrentClass() == BoosterClassEnum::InfinityBooster
                                          ? ActivationStatusType::Succes
                                          : ActivationStatusType::ForceSucces);
}

void BaseBooster::ActivateBooster() {
    onActivated.Invoke(CurrentType(), ActivationStatusType::Succes);
}

void BaseBooster::Tick(float seconds) {
    // Other classes don't run on this clock. A main booster ends once its time exceeds the active
    // time, not when it equals it.
    if (CurrentClass() != BoosterClassEnum::MainBooster || _ended) {
        return;
    }
    _currentTime += seconds;
    if (_currentTime > static_cast<float>(_currentData.ActiveTime())) {
        DeactivateBooster();
    }
}

void BaseBooster::DeactivateBooster() {
    if (_ended) {
        return;
    }
    // Set before the calls below, so that a listener of onComplete that ends the booster again
    // stops at the guard above.
    _ended = true;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogBoosterEnd(std::string(AnalyticsConstants::RV), EnumName(CurrentType()));
    }
    onComplete.Invoke(CurrentType());
    // Still runs on this object after onComplete, so a listener may discard the booster there but
    // must not destroy it.
    EndEffect();
}

void BaseBooster::EndNow() {
    DeactivateBooster();
}

}  // namespace vc
