#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"

namespace vc {

class AdsManager;
class CurrencyHeader;
class DataManager;
class EquipmentBalance;
class FlyingCurrencyController;
class RelevanceUIController;

// Passive income: the income per tick from the owned equipment, the base income and the
// channel's relevance (how many recent videos still count), paid on a timer while the game
// runs, and a one-off offer for the time the player was away (doubled by an advert).
class IdleManager : public engine::Component {
public:
    static constexpr std::string_view kIdlePopUpPlusKey = "IdlePopUp.Plus";
    static constexpr std::string_view kReturnPlacement = "Return_X2";

    // The views are optional: the manager updates those that are there.
    struct Refs {
        DataManager& data;
        AdsManager& ads;
        FlyingCurrencyController* flyingCurrency = nullptr;
        CurrencyHeader* idleSpeedHeader = nullptr;
        RelevanceUIController* getInTrends = nullptr;
        RelevanceUIController* endVideoRecord = nullptr;
    };
    // Once, before Awake.
    void Bind(const Refs& refs);

    // Subscribes to the player state and to language changes.
    void Awake() override;
    void OnDestroy() override;

    // R = the number of recent videos; sets the channel relevance to R and returns R, except
    // that with no recent videos the relevance is 0 and the result 1.
    double CalculateRelevance();
    // f × (equipment income + base income), f from the relevance: 1.1 to 1.9 for 1 to 9
    // recent videos, 2 for 10, 1 otherwise. Also stores the equipment income and tells the
    // idle-speed header.
    double CalculateTotalAccrual();
    // Sum of the income of every equipment record of every unlocked room.
    double CalculateRoomItemsFactor();
    double CalculateIncomeByHours(double hours);

    // Drops the videos that no longer count, saves the rest and shows the relevance.
    void ShowRelevance();
    // Shows the current relevance on the idle-speed header and both relevance bars.
    void UpdateRelevancePanel();
    // The trend booster: full relevance on show (the income per tick stays as it is).
    void SetTrendsOn();

    // The welcome-back pop-up's answers.
    void Accept();
    void AcceptWithAdWatch();

    double TotalAccural() const { return _totalAccrual; }
    double RoomItemsFactor() const { return _roomItemsFactor; }
    int ChannelRelevance() const { return _channelRelevance; }
    // The offline payment on offer (before the advert's factor).
    double CurrencyAmount() const { return _currencyAmount; }
    bool IsIdleTimerRunning() const { return _idleRoutine.IsRunning(); }

    // Optional, set by the scene: the equipment's balance; without it the reward calculator
    // prices the items.
    const EquipmentBalance* _itemIncome = nullptr;
    // Editor values.
    float _softCurrencyUpdateTime = 1.0f;
    std::int32_t _softCurrenyForSubscriber = 10;
    std::int32_t _maxRelevanceVideosCount = 10;
    double _maxAfkMinutesRange = 60.0;
    std::int32_t _rewardAdsFactor = 2;

protected:
    std::int32_t _channelRelevance = 0;
    double _totalAccrual = 0.0;
    double _roomItemsFactor = 0.0;

private:
    void OnDataLoaded();
    void OnRecordedVideosUpdated();
    void OnRoomItemChanged();
    void OfferTimeAway();
    void OnReturnAnswered(ButtonEnum button);
    void OnReturnAdvertWatched(bool success);
    void PayReturn(double factor, ButtonEnum from);
    void ShowRelevanceViews(int relevance);
    void StartIdleTimer();
    engine::Routine IdleTimer();
    double SubscribersFor(double softAmount) const;

    AdsManager* _adsManager = nullptr;
    DataManager* _dataManager = nullptr;
    FlyingCurrencyController* _flyingCurrencyController = nullptr;
    // The idle-speed header.
    CurrencyHeader* _panelController = nullptr;
    RelevanceUIController* _getInTrendsPanel = nullptr;
    RelevanceUIController* _panelControllerEndVideoRecord = nullptr;
    engine::Subscriptions _subs;
    engine::RoutineHandle _idleRoutine;
    double _idleDelay = 1.0;
    double _currencyAmount = 0.0;
    // Lets an advert's answer that arrives after this manager is gone do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vc
