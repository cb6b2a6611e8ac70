/*
 * Shows income per second and a trend multiplier with a fire picture, and turns a tap on the fire
 * into a booster paid for by a rewarded advert. BindView supplies the elements and pictures, and
 * Prepare then derives the picture step and connects the button; Awake runs Prepare too, so
 * elements set beforehand work without BindView. A tap opens a pop-up, accepting it starts the
 * advert, and a successful advert starts the booster. Bind has to come first, because the accepted
 * pop-up uses the adverts manager without a null check.
 */
#include "game/UI/Headers/CurrencyHeader.h"

#include "engine/localization/Localization.h"

#include <algorithm>
#include <utility>

#include "engine/format/Format.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Enums/BoostersEnum.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AnalyticsConstants.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

// Relevance runs from 0 to 10; the fire pictures share that range evenly.
constexpr int kRelevanceRange = 10;

}  // namespace

void CurrencyHeader::Awake() {
    Prepare();
}

void CurrencyHeader::OnDestroy() {
    UnbindFireButton();
}

// Runs again when the main screen hands over its strip, whichever of the two steps comes first.
void CurrencyHeader::Prepare() {
    const int count = static_cast<int>(_fireSprites.size());
    // Whole-number division: four pictures give a step of 2, so relevance 4 and 5 share the third
    // picture. More than ten pictures give 0, which UpdateRelevanceView treats as "use the first
    // picture" rather than dividing by it.
    _spriteStep = count > 0 ? kRelevanceRange / count : 0;
    BindFireButton();
}

void CurrencyHeader::UnbindFireButton() {
    _fireSubs.Clear();
    // Forgetting the element matters as much as dropping the subscription: BindFireButton skips a
    // button it still remembers, so it could not be connected again.
    _boundFireButton = engine::ElementRef();
}

void CurrencyHeader::BindView(engine::UIElement* strip, std::vector<std::string> fireSprites) {
    // The pictures are taken before the strip is checked, so a missing strip still leaves the new
    // list in place.
    if (!fireSprites.empty()) {
        _fireSprites = std::move(fireSprites);
    }
    if (strip == nullptr) {
        engine::Log::Error("CurrencyHeader: no idle-speed strip to show");
        return;
    }
    // A part that is not found is logged and leaves an empty reference; the update methods test
    // each element before using it, so the rest of the strip keeps working.
    const auto find = [strip](std::string_view path) {
        engine::UIElement* e = strip->Find(path);
        if (e == nullptr) {
            engine::Log::Error("CurrencyHeader: the idle-speed strip has no " + std::string(path));
        }
        return engine::ElementRef(e);
    };
    if (strip->Get<engine::CanvasGroup>() != nullptr) {
        _canvasGroup = strip;
    }
    _trandFireButton = find("Fire");
    _trandFireImage = find("Fire/Icon");
    _trendsText = find("Fire/Trends/Text");
    _idleText = find("Idle/Text");
    SetIdleInfo(_idleAccrual, 1.0);  // the layout's placeholder, in the player's language
    // Has to follow the assignments above, since it counts the new pictures and connects the
    // button just found.
    Prepare();
}

void CurrencyHeader::BindFireButton() {
    engine::Button* button = _trandFireButton.Get<engine::Button>();
    // Prepare can run several times for one button. Without the second test each run would add a
    // subscription, and one tap would open the pop-up more than once.
    if (button == nullptr || _boundFireButton == _trandFireButton) {
        return;
    }
    UnbindFireButton();
    _fireSubs.Add(button->onClick, [this] { OnFireClicked(); });
    _boundFireButton = _trandFireButton;
}

void CurrencyHeader::SetIdleInfo(double totalAccrual, double /*relevanceFactor*/) {
    // Kept even when there is no text yet, so that BindView can show the latest amount once the
    // text exists.
    _idleAccrual = totalAccrual;
    if (engine::Text* text = _idleText.Get<engine::Text>()) {
        // The unit is the player's language; without a table entry the built-in English.
        const engine::Localization* localization = HasEngine() ? Engine().localization : nullptr;
        std::string format = localization != nullptr && localization->HasKey(kIdleFormatKey)
                                 ? localization->Localize(kIdleFormatKey)
                                 : std::string(kIdleFormat);
        text->SetText(engine::Format::Composite(
            format, ShortScale::ParseDouble(totalAccrual, ShortScale::DefaultPrecision,
                                            ShortScale::DefaultStartShortScale)));
    }
}

void CurrencyHeader::UpdateRelevanceView(int relevance) {
    engine::Image* image = _trandFireImage.Get<engine::Image>();
    if (image != nullptr && !_fireSprites.empty()) {
        const int last = static_cast<int>(_fireSprites.size()) - 1;
        // The clamp covers the top of the range: with four pictures and a step of 2, relevance 10
        // gives 5 and is held at index 3.
        const int index = _spriteStep > 0 ? std::clamp(relevance / _spriteStep, 0, last) : 0;
        image->SetSprite(_fireSprites[static_cast<std::size_t>(index)]);
    }
    if (engine::Text* text = _trendsText.Get<engine::Text>()) {
        // A relevance of 0 is written as x1, a multiplier that changes nothing.
        text->SetText(engine::Format::Composite(kTrendsFormat, relevance == 0 ? 1 : relevance));
    }
}

void CurrencyHeader::OnFireClicked() {
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (popUps == nullptr) {
        return;
    }
    popUps->GetPopUp(PopUpEnum::GetInTrends).Open().SetCallback([this](ButtonEnum button) {
        OnTrendsAnswered(button);
    });
}

void CurrencyHeader::OnTrendsAnswered(ButtonEnum button) {
    if (button != ButtonEnum::Accept) {
        return;
    }
    _adsManager->ShowRewardVideo([this](bool success) { OnTrendsAdvertWatched(success); },
                                 kTrendsPlacement, false, false);
}

void CurrencyHeader::OnTrendsAdvertWatched(bool success) {
    if (success) {
        StartTrendsBooster();
    }
}

void CurrencyHeader::StartTrendsBooster() {
    // Leaving here also skips the analytics below, so a booster that did not start is not reported
    // as used.
    if (_boostersController == nullptr) {
        engine::Log::Warning("CurrencyHeader: no boosters controller to start " +
                             EnumName(BoostersEnum::GetInTrends_Moment));
        return;
    }
    // The advert was the price: the booster starts without another one.
    _boostersController->ActivateBooster(BoostersEnum::GetInTrends_Moment, true);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogBoosterUse(std::string(AnalyticsConstants::RV),
                                 EnumName(BoostersEnum::GetInTrends_Moment));
        analytics->LogAdsShown(std::string(AnalyticsConstants::Rewarded),
                               std::string(kTrendsPlacement),
                               std::string(AnalyticsConstants::Finished));
    }
}

}  // namespace vc
