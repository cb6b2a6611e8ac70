/*
 * Brings each rewarded request to a yes-or-no callback. Start obtains the service, and
 * OnInitializationComplete subscribes to its events, after which ShowRewardVideo either shows an
 * advert at once, parks the request in a waiting routine, or refuses it. A shown request sits in
 * _onEndVideo until a service event settles it through Answer, while a parked one sits in
 * _waitingCallback until the routine or CancelWaiting takes it out. The two slots hold one request
 * each, so a newer request pushes out the older one with a no.
 */
#include "game/Managers/AdsManager.h"

#include <utility>

#include "engine/services/AdsService.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"

namespace vc {

void AdsManager::Awake() {
    _id = _androidId;
}

void AdsManager::Start() {
    engine::AdsService* service = HasEngine() ? Engine().ads : nullptr;
    if (service == nullptr || !service->IsNetworkReachable()) {
        // Offline at start: no adverts for the rest of the run.
        return;
    }
    service->SetUserConsent(true);
    // Stored before Initialize, because OnInitializationComplete ignores a report that arrives
    // while _manager is null, even one made during the call itself.
    _manager = service;
    // The callback holds a raw this, so it first locks a weak pointer to _alive. That lock fails
    // once this component is gone, and a late report is then dropped.
    _manager->Initialize(_id, [this, alive = std::weak_ptr<bool>(_alive)](bool succeeded) {
        if (alive.lock()) {
            OnInitializationComplete(succeeded);
        }
    });
}

void AdsManager::OnDestroy() {
    CancelWaiting();
    _subs.Clear();
    _isInitialized = false;
    _onEndVideo = nullptr;
}

// A second report returns early; subscribing twice would run each handler twice per event.
void AdsManager::OnInitializationComplete(bool /*succeeded*/) {
    if (_manager == nullptr || _isInitialized) {
        return;
    }
    // Whatever the outcome, the service reports on its adverts from now on.
    _manager->SetDebugMode(false);
    _subs.Add(_manager->RewardedCompletedAction, [this] { OnRewardedCompleted(); });
    _subs.Add(_manager->RewardedFailedToShowAction, [this] { OnRewardedFailedToShow(); });
    _subs.Add(_manager->RewardedClosedAction, [this] { OnRewardedClosed(); });
    _isInitialized = true;
}

bool AdsManager::IsReachable() const {
    return _manager != nullptr && _manager->IsNetworkReachable();
}

bool AdsManager::CanShowRewarded() const {
    return IsReachable() && _isInitialized && _manager->IsRewardedReady();
}

// An empty callback is left unwrapped, since the wrapper calls it unchecked and an empty
// std::function throws when called.
void AdsManager::ShowRewardVideo(AdsCallback callback, std::string_view adsPlacement,
                                 bool withLoading, bool showInt) {
    if (showInt && callback) {
        // An interstitial follows a watched advert before the requester hears of it.
        callback = [this, inner = std::move(callback)](bool success) {
            if (!success) {
                inner(false);
                return;
            }
            ShowInterstitialAd([inner](bool) { inner(true); });
        };
    }
    if (CanShowRewarded()) {
        CancelWaiting();
        Show(std::move(callback), adsPlacement);
        return;
    }
    if (IsReachable() && _isInitialized && withLoading) {
        CancelWaiting();
        _waitingCallback = std::move(callback);
        ShowPending(true);
        // The placement is copied into a string because the routine outlives this call and the
        // caller's view may not.
        _waitingRoutine = StartRoutine(WaitForRewardedVideo(std::string(adsPlacement)));
        return;
    }
    if (callback) {
        callback(false);
    }
}

void AdsManager::ShowInterstitialAd(const AdsCallback& callback) {
    if (callback) {
        callback(true);
    }
}

void AdsManager::Show(AdsCallback callback, std::string_view adsPlacement) {
    // A requester that is replaced is told no rather than left waiting forever.
    if (_onEndVideo) {
        Answer(false);
    }
    _isRewardVideoEnds = false;
    // Registered before the show, so a service that reports at once still finds its requester.
    _onEndVideo = std::move(callback);
    _manager->ShowRewarded(adsPlacement);
}

// The slot is emptied before the call, so a callback that requests another advert can fill it
// again without being overwritten.
void AdsManager::Answer(bool success) {
    // Each request is answered once; late or repeated service events find no requester.
    AdsCallback callback = std::move(_onEndVideo);
    _onEndVideo = nullptr;
    if (callback) {
        callback(success);
    }
}

void AdsManager::CancelWaiting() {
    if (_waitingRoutine.IsRunning()) {
        StopRoutine(_waitingRoutine);
    }
    _waitingRoutine.Clear();
    AdsCallback waiting = std::move(_waitingCallback);
    _waitingCallback = nullptr;
    if (waiting) {
        ShowPending(false);
        waiting(false);
    }
}

// The wait indicator while a requested advert loads.
void AdsManager::ShowPending(bool shown) {
    if (PopUpUniversal* popUps = PopUpUniversal::Instance()) {
        if (shown) {
            popUps->OpenPopUp(PopUpEnum::Pending);
        } else {
            popUps->ClosePopUp(PopUpEnum::Pending);
        }
    }
}

// Keeps one count with the day it belongs to. The first ten characters of the timestamp are the
// YYYY-MM-DD part; a different stored day restarts from 0, so that day's first closed advert
// stores 1.
void AdsManager::CountClosedAdvert() {
    engine::PreferenceStore* prefs = HasEngine() ? Engine().prefs : nullptr;
    if (prefs == nullptr || Engine().clock == nullptr) {
        return;
    }
    const std::string today = Engine().clock->Now().ToIso8601().substr(0, 10);
    int count = prefs->GetString(kRewardAdsCountPerDayTimeKey, "") == today
                    ? prefs->GetInt(kRewardAdsPerDayKey, 0)
                    : 0;
    prefs->SetInt(kRewardAdsPerDayKey, count + 1);
    prefs->SetString(kRewardAdsCountPerDayTimeKey, today);
}

// With a limit of 3 and a delay of 1, readiness is checked at waited 0, 1 and 2, and the request
// is refused after the third pause.
engine::Routine AdsManager::WaitForRewardedVideo(std::string adsPlacement) {
    for (double waited = 0.0; waited < _waitingLimit; waited += _rewardedVideoAdsLoadDelay) {
        if (CanShowRewarded()) {
            AdsCallback callback = std::move(_waitingCallback);
            _waitingCallback = nullptr;
            ShowPending(false);
            Show(std::move(callback), adsPlacement);
            co_return;
        }
        co_await engine::WaitForSeconds(_rewardedVideoAdsLoadDelay);
        co_await engine::NextFrame{};
    }
    AdsCallback callback = std::move(_waitingCallback);
    _waitingCallback = nullptr;
    // Cleared before the callback runs, as the callback may start a new wait that stores its own
    // handle here.
    _waitingRoutine.Clear();
    ShowPending(false);
    if (callback) {
        callback(false);
    }
}

// Only notes that the advert was watched; the answer waits for the close event. Completed then
// closed gives yes, closed alone gives no.
void AdsManager::OnRewardedCompleted() {
    if (_onEndVideo) {
        _isRewardVideoEnds = true;
    }
}

void AdsManager::OnRewardedFailedToShow() {
    if (_onEndVideo) {
        Answer(false);
    }
}

void AdsManager::OnRewardedClosed() {
    if (_onEndVideo) {
        CountClosedAdvert();
        Answer(_isRewardVideoEnds);
    }
}

}  // namespace vc
