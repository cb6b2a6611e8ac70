/*
 * Keeps the booster configuration, the running boosters and the offer timers in one component.
 * ActivateBooster takes requests in, and the public actions report offers, starts and ends to
 * listeners. The owner calls Bind before Awake, and OnTutorialCompleted once offers may begin.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Models/Boosters/BaseBooster.h"
#include "game/SO/BoosterDataSO.h"

namespace vc {

class AdsManager;
class DataManager;
class IdleManager;
class MainUIController;
class RewardCalculator;
class VideoProgressManager;

// Offers a random booster from time to time, owns the running boosters (creates, ticks, ends,
// saves and resumes them) and starts the permanent ones.
class BoostersController final : public engine::Component {
public:
    struct BoostInfo {
        BoosterDataSO DataSo;
        bool IsActivated = false;
    };
    // What content/boosters.json gives.
    struct Content {
        std::vector<BoosterDataSO> boosters;
        // Limits in seconds for the random wait before an offer; the video pair applies during a
        // recording.
        float minDelayTime = 60.0f;
        float maxDelayTime = 240.0f;
        float minVideoDelayTime = 3.0f;
        float maxVideoDelayTime = 5.0f;
        int maxBoostersCount = 3;
    };
    // Only the addresses are kept, so these objects must stay alive until OnDestroy has run.
    struct Refs {
        DataManager& data;
        AdsManager& ads;
        IdleManager& idle;
        MainUIController& mainScreen;
        RewardCalculator& rewards;
        VideoProgressManager& recording;
    };

    // Started without an advert each time data is loaded, unless already running or not
    // configured.
    static constexpr BoostersEnum kPermanentBoosters[] = {BoostersEnum::HireCoolManager_Inf,
                                                          BoostersEnum::HireCoolOperator_Inf,
                                                          BoostersEnum::TripleForce_Inf};

    engine::Action<const BoosterDataSO&> ShowBoosterAction;
    // Sent both when an offer times out and when a running booster completes.
    engine::Action<BoostersEnum> DeactivateBoosterAction;
    // The flag is true for Succes and false for Failed.
    engine::Action<BoostersEnum, bool> BoosterActivatedAction;
    // The number is the booster's time left at the moment of the call.
    engine::Action<const BoosterDataSO&, int> BoosterForceActivatedAction;
    // Sent when a recording starts or finishes, as any shown offer is then cut off.
    engine::Action<> ForceDeactivateAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Starts the booster: through the booster pop-up and an advert, or at once with its whole
    // time. Nothing happens for a booster without configuration or one that already runs.
    void ActivateBooster(BoostersEnum type, bool withoutAds);
    // The tutorial is over: offers may come.
    void OnTutorialCompleted();
    void ShowRandomBooster();

    bool IsRunning(BoostersEnum type) const { return _activatedBoosters.contains(type); }
    // Null if the type is not running. Do not keep the pointer: an ended booster is freed at the
    // next Update.
    const BaseBooster* Running(BoostersEnum type) const;
    std::vector<BoostersEnum> RunningTypes() const;
    const BoosterDataSO* Config(BoostersEnum type) const;
    bool IsInLaunch() const { return _isInLaunch; }
    // Follows the countdown, so it turns false once the offer is taken, expires or is cut off.
    bool IsOfferShown() const { return _offerExpiry.IsRunning(); }
    // Keeps its value after the offer is gone, so check IsOfferShown first.
    BoostersEnum OfferedType() const { return _offeredType; }

    static std::string DefaultContentPath();
    static bool LoadContent(const std::string& path, Content& out);
    static bool ParseContent(std::string_view json, std::string_view source, Content& out);

    Content _content;
    // If empty, DefaultContentPath is used.
    std::string _contentFile;

private:
    std::unique_ptr<BaseBooster> Create(const BoosterDataSO& data) const;
    BaseBooster* SetUp(BoostersEnum type);
    void OnActivated(BoostersEnum type, BaseBooster::ActivationStatusType status);
    void OnComplete(BoostersEnum type);
    void Discard(BoostersEnum type);
    void RestoreMultipliers();
    void OnDataLoaded();
    void OnRecordStarted();
    void OnRecordFinished();
    void StopRoutines();
    void StartOfferLoop();
    void StoreRunning();
    engine::Routine OfferLoop();
    engine::Routine OfferExpiry(BoostersEnum type, float seconds);

    BoosterContext _context;
    // Entries are not erased, so pointers from Config stay valid as long as the controller lives.
    std::map<BoostersEnum, BoostInfo> _boostsDict;
    std::map<BoostersEnum, std::unique_ptr<BaseBooster>> _activatedBoosters;
    std::vector<std::unique_ptr<BaseBooster>> _discarded;
    engine::RoutineHandle _offerLoop;
    engine::RoutineHandle _offerExpiry;
    BoostersEnum _offeredType = BoostersEnum::EnergyShaker_Video;
    bool _isVideoRecordInProgress = false;
    bool _isInLaunch = false;
    engine::Subscriptions _subs;
};

}  // namespace vc
