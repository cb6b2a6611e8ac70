#pragma once

#include <string>
#include <string_view>

#include "engine/services/AdsService.h"

namespace vc::engine {

// What a rewarded advert of the null service does when shown.
enum class NullAdsOutcome {
    Complete,    // completed, then closed
    Skip,        // closed before the end
    NoFill,      // never ready; a show fails
    FailToShow,  // ready, but fails when shown
};

// Advertising for headless runs: no overlay, no waiting. Initialisation and every advert end
// within the call that starts them, which is the main thread.
class NullAdsService final : public AdsService {
public:
    explicit NullAdsService(NullAdsOutcome outcome = NullAdsOutcome::Complete,
                            bool reachable = true)
        : _outcome(outcome), _reachable(reachable) {}

    void SetOutcome(NullAdsOutcome outcome) { _outcome = outcome; }
    NullAdsOutcome Outcome() const { return _outcome; }
    void SetNetworkReachable(bool reachable) { _reachable = reachable; }

    bool IsNetworkReachable() const override { return _reachable; }
    void Initialize(int configurationIndex, InitCallback onComplete) override;
    bool IsInitialized() const override { return _initialized; }

    bool IsRewardedReady() const override;
    void ShowRewarded(std::string_view placement) override;

    int ShownCount() const { return _shownCount; }
    const std::string& LastPlacement() const { return _lastPlacement; }

private:
    NullAdsOutcome _outcome;
    bool _reachable;
    bool _initialized = false;
    int _shownCount = 0;
    std::string _lastPlacement;
};

}  // namespace vc::engine
