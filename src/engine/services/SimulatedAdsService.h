#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Theme.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/services/AdsService.h"
#include "engine/ui/ElementRef.h"

namespace vc::engine {

class UITree;
class UIElement;
class Localization;
class RoutineRunner;
class MainThreadQueue;

struct SimulatedAdsSettings {
    double countdownSeconds = 5.0;  // real time an advert must run to earn its reward
    bool networkReachable = true;
    bool noFill = false;      // never ready
    bool failToShow = false;  // ready, but fails when shown
};

// The desktop's rewarded advert: an opaque full-screen overlay (content/ui/advert.json) on top
// of the whole UI, titled by its reward, with a countdown on real time and a close button.
// Closing before the countdown ends earns nothing, and the grey button says so; when it ends
// the advert reports completion and the button turns into a green "Collect reward". Runs on the
// routine runner's clock, so a manual clock drives it deterministically. The tree, runner and
// queue must outlive the service.
class SimulatedAdsService final : public AdsService {
public:
    static constexpr std::string_view kOverlayName = "Advertisement";
    static constexpr std::string_view kCloseButtonPath = "Advertisement/CloseButton";
    // Above every panel and pop-up of the game.
    static constexpr int kOverlaySortOrder = 30000;
    // The button's words when no language table has them.
    static constexpr std::string_view kCloseLabel = "Close, no reward";
    static constexpr std::string_view kCollectLabel = "Collect reward";

    SimulatedAdsService(UITree& ui, RoutineRunner& routines, MainThreadQueue& mainThread,
                        SimulatedAdsSettings settings = {});
    ~SimulatedAdsService() override;
    SimulatedAdsService(const SimulatedAdsService&) = delete;
    SimulatedAdsService& operator=(const SimulatedAdsService&) = delete;

    const SimulatedAdsSettings& Settings() const { return _settings; }
    void SetSettings(const SimulatedAdsSettings& settings) { _settings = settings; }
    void SetNetworkReachable(bool reachable) { _settings.networkReachable = reachable; }
    // The player's language for the advert's words (null: built-in English). Must outlive the
    // service.
    void SetLocalization(const Localization* localization) { _localization = localization; }

    bool IsNetworkReachable() const override { return _settings.networkReachable; }
    void Initialize(int configurationIndex, InitCallback onComplete) override;
    bool IsInitialized() const override { return _initialized; }

    bool IsRewardedReady() const override;
    void ShowRewarded(std::string_view placement) override;

    bool IsShowing() const { return _showing; }
    // Whole seconds left on the countdown (0 once the reward is earned or nothing shows).
    int RemainingSeconds() const;
    bool RewardEarned() const { return _earned; }
    // Closes the advert as the close button does.
    void Close();

private:
    void BuildOverlay(std::string_view placement);
    UIElement& BareOverlay();
    std::string Say(std::string_view key, std::string_view fallback) const;
    void DestroyOverlay();
    void Refresh();
    void Earn();
    Routine RunCountdown();
    void Deliver(std::function<void()> work);
    double Now() const;

    UITree& _ui;
    RoutineRunner& _routines;
    MainThreadQueue& _mainThread;
    SimulatedAdsSettings _settings;
    const Localization* _localization = nullptr;
    Theme _theme;
    bool _themeLoaded = false;
    bool _initialized = false;
    bool _showing = false;
    bool _earned = false;
    double _deadline = 0.0;
    ElementRef _overlay;
    RoutineHandle _countdown;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vc::engine
