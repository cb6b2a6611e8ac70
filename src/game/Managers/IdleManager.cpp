/*
 * Pays income on a repeating tick and offers one payment for the time the player was away. When
 * the player state is loaded, outdated videos are dropped, the offer is made, the income per tick
 * is stored in _totalAccrual and the timer starts. Later changes to videos or room items just
 * refresh that stored amount, which the running timer reads at its next tick. The offer waits in
 * _currencyAmount until a pop-up answer or a watched advert pays it through PayReturn. Bind has to
 * come before Awake, which subscribes through the data manager.
 */
#include "game/Managers/IdleManager.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Utils/EquipmentBalance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/UI/Headers/CurrencyHeader.h"
#include "game/UI/Headers/RelevanceUIController.h"
#include "game/Utils/RewardCalculator.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kSecondsPerHour = 3600.0;

// One decimal, ties to even (the default rounding mode).
double RoundToTenthEven(double value) {
    // Scaled to tenths, rounded, scaled back: 1.25 becomes 12.5, which ties to the even 12 and
    // gives 1.2.
    return std::nearbyint(value * 10.0) / 10.0;
}

// Three recent videos give 3 / 10 + 1 = 1.3. The value 10 is matched exactly, so a relevance above
// 10 falls through to 1.0.
double RelevanceFactor(double relevance) {
    if (relevance > 0.0 && relevance < 10.0) {
        return RoundToTenthEven(relevance / 10.0 + 1.0);
    }
    return relevance == 10.0 ? 2.0 : 1.0;
}

// As many icons as the amount asks for; the effect sends its whole pool for large amounts.
int IconCount(double amount) {
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. A fraction is cut off: 12.7 sends 12 icons.
    return static_cast<int>(std::clamp(amount, 0.0, static_cast<double>(INT_MAX)));
}

}  // namespace

// ---- Lifecycle -----------------------------------------------------------------------------

void IdleManager::Bind(const Refs& refs) {
    // Keeps addresses without owning the objects, so they must outlive this manager. The data and
    // advert managers are required; the four view pointers may be null and are tested where they
    // are used.
    _dataManager = &refs.data;
    _adsManager = &refs.ads;
    _flyingCurrencyController = refs.flyingCurrency;
    _panelController = refs.idleSpeedHeader;
    _getInTrendsPanel = refs.getInTrends;
    _panelControllerEndVideoRecord = refs.endVideoRecord;
}

void IdleManager::Awake() {
    // A NaN also fails this test and ends up with the 1 s tick.
    if (_softCurrencyUpdateTime > 0.0f) {
        _idleDelay = _softCurrencyUpdateTime;
    } else {
        // A wait of nothing would pay once per frame.
        engine::Log::Error("IdleManager: the income tick must be longer than 0 s; 1 s is used");
        _idleDelay = 1.0;
    }
    // The handlers capture this, so their subscriptions are held in _subs and dropped in
    // OnDestroy.
    _subs.Add(_dataManager->DataLoadAction, [this] { OnDataLoaded(); });
    _subs.Add(_dataManager->RecordedVideosUpdateAction, [this] { OnRecordedVideosUpdated(); });
    _subs.Add(_dataManager->RoomItemUnlockedAction, [this] { OnRoomItemChanged(); });
    _subs.Add(_dataManager->RoomItemUpgradedAction, [this] { OnRoomItemChanged(); });
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { ShowRelevance(); });
    }
}

// The pop-up and advert callbacks hold their own share of the flag, so they can still read it
// after this object is gone and then leave its members alone.
void IdleManager::OnDestroy() {
    *_alive = false;
    _subs.Clear();
}

// ---- Income --------------------------------------------------------------------------------

double IdleManager::CalculateRelevance() {
    // Counts the stored list without looking at ages, so it relies on ShowRelevance having removed
    // outdated videos. An empty list returns 1, which gives CalculateTotalAccrual the same factor,
    // 1.1, as a single video.
    const auto count = static_cast<std::int32_t>(_dataManager->RelevantVideos().size());
    _channelRelevance = count;
    return count == 0 ? 1.0 : static_cast<double>(count);
}

double IdleManager::CalculateRoomItemsFactor() {
    // Reset first, because the sum is built in the field itself and would otherwise grow with each
    // call.
    _roomItemsFactor = 0.0;
    RewardCalculator* calculator = RewardCalculator::Instance();
    if (calculator == nullptr) {
        engine::Log::Error("IdleManager: no RewardCalculator, no equipment income");
        return _roomItemsFactor;
    }
    for (const auto& [room, roomData] : _dataManager->RoomDatas()) {
        for (const EquipmentData& item : roomData.EquipmentDatas) {
            // The equipment's own balance falls back entry by entry where the tables are unsound.
            _roomItemsFactor +=
                _itemIncome != nullptr
                    ? _itemIncome->CalculateRoomItemSoftImpact(item.Level, item.ItemIndex, room)
                    : calculator->CalculateRoomItemSoftImpact(item.Level, item.ItemIndex, room);
        }
    }
    return _roomItemsFactor;
}

double IdleManager::CalculateTotalAccrual() {
    // With three recent videos, equipment worth 20 and a base income of 5, the result is 1.3 × (20
    // + 5) = 32.5 per tick.
    const double factor = RelevanceFactor(CalculateRelevance());
    const double equipment = CalculateRoomItemsFactor();
    const double baseIncome = RemoteConfigManager::GetConfigProgressData().idleBaseIncome;
    const double total = factor * (equipment + baseIncome);
    if (_panelController != nullptr) {
        _panelController->SetIdleInfo(total, factor);
    }
    return total;
}

double IdleManager::CalculateIncomeByHours(double hours) {
    // Counts one tick per second: 2 hours at 32.5 are 2 × 3600 × 32.5 = 234000. The income is
    // worked out afresh, which also updates the stored relevance and the header.
    return hours * kSecondsPerHour * CalculateTotalAccrual();
}

double IdleManager::SubscribersFor(double softAmount) const {
    // A rate of zero or less yields no subscribers instead of a division by it. At a rate of 10,
    // an amount of 32.5 is worth 3.25.
    return _softCurrenyForSubscriber > 0 ? softAmount / _softCurrenyForSubscriber : 0.0;
}

void IdleManager::StartIdleTimer() {
    // Both the data load and a video update can get here; a second routine would pay every tick
    // twice.
    if (!_idleRoutine.IsRunning()) {
        _idleRoutine = StartRoutine(IdleTimer());
    }
}

engine::Routine IdleManager::IdleTimer() {
    float subscribers = 0.0f;
    while (true) {
        // The wait comes first, so the first payment falls one full tick after the start. The
        // income is read after the wait, and a change takes effect without restarting the routine.
        co_await engine::WaitForSeconds(_idleDelay);
        // Written behind: a write every second was most of an idle frame's cost.
        _dataManager->AccrueCurrency(_totalAccrual, CurrencyEnum::Soft);
        // Small incomes add up over several ticks: 4 per tick at a rate of 10 gives 0.4, 0.8, then
        // 1.2, and one subscriber is paid.
        subscribers = subscribers + static_cast<float>(SubscribersFor(_totalAccrual));
        if (subscribers >= 1.0f) {
            // Whole subscribers only; the fraction is dropped, not carried.
            _dataManager->AccrueCurrency(std::floor(subscribers), CurrencyEnum::Subcrisbers);
            subscribers = 0.0f;
        }
    }
}

// ---- Relevance -----------------------------------------------------------------------------

void IdleManager::ShowRelevance() {
    // A language change can arrive before the player state is loaded, when there is no list to
    // clean up.
    if (!_dataManager->IsDataLoaded()) {
        return;
    }
    const engine::WallTime now = Engine().clock->Now();
    std::vector<RelevantVideoData> kept;
    for (const RelevantVideoData& video : _dataManager->RelevantVideos()) {
        // A video with a lifetime of 24 hours counts until just before its age reaches 24. A
        // record time in the future gives a negative age and the video is kept.
        const double ageHours = now.SecondsSince(video.RecordVideoTime) / kSecondsPerHour;
        if (ageHours < video.LifeTimeHours) {
            kept.push_back(video);
        }
    }
    // Saved before counting, because CalculateRelevance reads the list back from the data manager.
    _dataManager->SaveRelevantVideos(std::move(kept));
    CalculateRelevance();
    ShowRelevanceViews(_channelRelevance);
}

void IdleManager::ShowRelevanceViews(int relevance) {
    if (_panelController != nullptr) {
        _panelController->UpdateRelevanceView(relevance);
    }
    for (RelevanceUIController* bar : {_getInTrendsPanel, _panelControllerEndVideoRecord}) {
        if (bar != nullptr) {
            bar->UpdateRelevanceView(relevance);
        }
    }
}

void IdleManager::UpdateRelevancePanel() {
    // Shows the stored value without recounting, so a relevance set by SetTrendsOn stays on show.
    ShowRelevanceViews(_channelRelevance);
}

void IdleManager::SetTrendsOn() {
    // Lasts until the next CalculateRelevance, which overwrites the field with the real count.
    _channelRelevance = _maxRelevanceVideosCount;
    ShowRelevanceViews(_channelRelevance);
}

// ---- Handlers ------------------------------------------------------------------------------

void IdleManager::OnDataLoaded() {
    // Comes first because the offer uses _channelRelevance and the income uses the cleaned list.
    ShowRelevance();
    // A channel without a finished video earns nothing by itself yet.
    if (_dataManager->TotalRecordedVideos() < 2) {
        return;
    }
    OfferTimeAway();
    _totalAccrual = CalculateTotalAccrual();
    StartIdleTimer();
}

void IdleManager::OfferTimeAway() {
    // Cleared up front so that the early returns below leave no earlier offer behind.
    _currencyAmount = 0.0;
    if (_dataManager->LastExit().empty()) {
        return;
    }
    const std::optional<engine::WallTime> lastExit = _dataManager->LastExitTime();
    if (!lastExit) {
        engine::Log::Error("IdleManager: unreadable last exit time \"" + _dataManager->LastExit() +
                           "\", no offline earnings");
        return;
    }
    // A wall clock set back since the last exit makes the time away negative: nothing is owed.
    const double secondsAway = std::max(0.0, Engine().clock->Now().SecondsSince(*lastExit));
    if (secondsAway < kSecondsPerMinute) {
        return;
    }
    // Capped first, then cut to whole minutes; a negative range counts as 0 and leads to no offer.
    const double minutes =
        std::min(secondsAway / kSecondsPerMinute, std::max(0.0, _maxAfkMinutesRange));
    const double seconds = kSecondsPerMinute * std::trunc(minutes);
    // The offer comes from time and relevance, not from _totalAccrual: 5 min 40 s away counts as
    // 300 s, and with relevance 3 that makes 300 + 300 × 3 = 1200.
    _currencyAmount = seconds + seconds * _channelRelevance;
    if (_currencyAmount <= 0.0) {
        return;
    }
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (popUps == nullptr) {
        engine::Log::Error("IdleManager: no pop-ups, the offline earnings cannot be offered");
        return;
    }
    // Without localization the key itself serves as the format string for the shortened number.
    auto text = [this](double amount) {
        const std::string value = ShortScale::ParseDouble(amount, 2, 1000);
        engine::Localization* localization = Engine().localization;
        return localization != nullptr ? localization->Localize(kIdlePopUpPlusKey, value)
                                       : engine::Format::Composite(kIdlePopUpPlusKey, value);
    };
    popUps->OpenPopUp(
        PopUpEnum::ReturnX2PopUp,
        [this, alive = _alive](ButtonEnum button) {
            if (*alive) {
                OnReturnAnswered(button);
            }
        },
        {PopUpInfoBucket(PopUpTextEnum::MainInfo, text(_currencyAmount)),
         PopUpInfoBucket(PopUpTextEnum::AdditiveInfo, text(SubscribersFor(_currencyAmount)))});
}

// Any other button pays nothing.
void IdleManager::OnReturnAnswered(ButtonEnum button) {
    if (button == ButtonEnum::Accept) {
        Accept();
    } else if (button == ButtonEnum::AcceptWithAdWatch) {
        AcceptWithAdWatch();
    }
}

void IdleManager::Accept() {
    PayReturn(1.0, ButtonEnum::Accept);
}

void IdleManager::AcceptWithAdWatch() {
    // Nothing is paid here; the payment waits for the advert's result.
    _adsManager->ShowRewardVideo(
        [this, alive = _alive](bool success) {
            if (*alive) {
                OnReturnAdvertWatched(success);
            }
        },
        kReturnPlacement, false, false);
}

void IdleManager::OnReturnAdvertWatched(bool success) {
    if (!success) {
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogAdsShown("Rewarded", std::string(kReturnPlacement), "Finished");
    }
    // Paid before the pop-up is closed, because PayReturn asks it for the button from which the
    // icons fly.
    PayReturn(static_cast<double>(_rewardAdsFactor), ButtonEnum::AcceptWithAdWatch);
    if (PopUpUniversal* popUps = PopUpUniversal::Instance()) {
        popUps->ClosePopUp(PopUpEnum::ReturnX2PopUp);
    }
}

void IdleManager::PayReturn(double factor, ButtonEnum from) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::CollectReward);
    }
    // An offer of 1200 with a factor of 2 pays 2400 soft and, at a rate of 10, 240 subscribers.
    const double soft = _currencyAmount * factor;
    _dataManager->AddCurrecy(soft, CurrencyEnum::Soft);
    _dataManager->AddCurrecy(SubscribersFor(soft), CurrencyEnum::Subcrisbers);
    // Only the effect depends on the controller; both currencies are already credited. Without
    // pop-ups the start element is null.
    if (_flyingCurrencyController != nullptr) {
        PopUpUniversal* popUps = PopUpUniversal::Instance();
        const engine::UIElement* start =
            popUps != nullptr ? popUps->GetButtonTransform(PopUpEnum::ReturnX2PopUp, from)
                              : nullptr;
        _flyingCurrencyController->AddCurrency(start, CurrencyEnum::Soft, IconCount(soft), {});
    }
}

void IdleManager::OnRecordedVideosUpdated() {
    _totalAccrual = CalculateTotalAccrual();
    // The same limit as in OnDataLoaded, so a channel that reaches its second video during play
    // starts earning without a restart.
    if (!_idleRoutine.IsRunning() && _dataManager->TotalRecordedVideos() > 1) {
        StartIdleTimer();
    }
}

void IdleManager::OnRoomItemChanged() {
    // No timer check is needed: a running timer picks up the new amount, and a stopped one is
    // started by the video count alone.
    _totalAccrual = CalculateTotalAccrual();
}

}  // namespace vc
