#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace vc::engine {
class AdsService;
}

namespace vc {

// The one place the game talks to the advertising service. Each rewarded request gets one
// yes-or-no answer: yes only when the advert was watched to its end and then closed.
// Interstitials are never shown (every player is ad-free), so they succeed at once.
class AdsManager final : public engine::Component {
public:
    using AdsCallback = std::function<void(bool success)>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowRewardVideo(AdsCallback callback, std::string_view adsPlacement,
                         bool withLoading = false, bool showInt = false);
    void ShowInterstitialAd(const AdsCallback& callback);

    // The service was reachable at start and has finished initialising.
    bool IsInitialized() const { return _manager != nullptr && _isInitialized; }
    bool HasPendingRequester() const { return static_cast<bool>(_onEndVideo); }
    bool IsWaitingForAdvert() const { return static_cast<bool>(_waitingCallback); }

    // Rewarded adverts closed today, kept for the designers (nothing in the game reads them).
    static constexpr std::string_view kRewardAdsPerDayKey = "RewardAdsPerDay";
    static constexpr std::string_view kRewardAdsCountPerDayTimeKey = "RewardAdsCountPerDayTime";

    // Set in the scene: service configuration per platform.
    int _androidId = 0;
    int _iosId = 0;

private:
    bool IsReachable() const;
    bool CanShowRewarded() const;
    void OnInitializationComplete(bool succeeded);
    void Show(AdsCallback callback, std::string_view adsPlacement);
    void Answer(bool success);
    void CancelWaiting();
    engine::Routine WaitForRewardedVideo(std::string adsPlacement);
    void OnRewardedCompleted();
    void OnRewardedFailedToShow();
    void OnRewardedClosed();
    void CountClosedAdvert();
    void ShowPending(bool shown);

    engine::AdsService* _manager = nullptr;
    int _id = 0;
    AdsCallback _onEndVideo;
    bool _isRewardVideoEnds = false;
    float _waitingLimit = 3.0f;
    double _rewardedVideoAdsLoadDelay = 1.0;

    bool _isInitialized = false;
    AdsCallback _waitingCallback;
    engine::RoutineHandle _waitingRoutine;
    engine::Subscriptions _subs;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vc
