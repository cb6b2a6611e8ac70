#pragma once

#include <functional>
#include <string_view>

#include "engine/events/Action.h"

namespace vc::engine {

// Rewarded advertising. Initialise once, then ask whether a rewarded advert is ready and show
// it under a placement name. The outcome arrives through the three events, always on the main
// thread: RewardedCompletedAction when the advert has been watched to its end,
// RewardedFailedToShowAction when it could not be shown, RewardedClosedAction when the player
// closed it (after or before completion). A shown advert ends with exactly one failed or
// closed event.
class AdsService {
public:
    using InitCallback = std::function<void(bool succeeded)>;

    virtual ~AdsService() = default;

    virtual bool IsNetworkReachable() const = 0;
    // Whether the player consented to personalised adverts; set before Initialize.
    void SetUserConsent(bool accepted) { _consent = accepted; }
    bool UserConsent() const { return _consent; }
    // Starts the service for one configuration; the completion runs once, on the main thread.
    virtual void Initialize(int configurationIndex, InitCallback onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    void SetDebugMode(bool enabled) { _debug = enabled; }
    bool DebugMode() const { return _debug; }

    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(std::string_view placement) = 0;

    Action<> RewardedCompletedAction;
    Action<> RewardedFailedToShowAction;
    Action<> RewardedClosedAction;

private:
    bool _consent = false;
    bool _debug = true;
};

}  // namespace vc::engine
