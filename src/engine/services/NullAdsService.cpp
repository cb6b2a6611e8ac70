/*
 * Plays out an advert synchronously from the configured outcome and reachability, raising its
 * events before ShowRewarded returns.
 */
#include "engine/services/NullAdsService.h"

namespace vc::engine {

void NullAdsService::Initialize(int /*configurationIndex*/, InitCallback onComplete) {
    // Reachability is sampled here; turning it on later needs another Initialize.
    _initialized = _reachable;
    if (onComplete) {
        onComplete(_initialized);
    }
}

bool NullAdsService::IsRewardedReady() const {
    return _initialized && _reachable && _outcome != NullAdsOutcome::NoFill;
}

void NullAdsService::ShowRewarded(std::string_view placement) {
    // Recorded even when the show then fails.
    _lastPlacement = std::string(placement);
    if (!IsRewardedReady() || _outcome == NullAdsOutcome::FailToShow) {
        RewardedFailedToShowAction.Invoke();
        return;
    }
    ++_shownCount;
    if (_outcome == NullAdsOutcome::Complete) {
        RewardedCompletedAction.Invoke();
    }
    RewardedClosedAction.Invoke();
}

}  // namespace vc::engine
