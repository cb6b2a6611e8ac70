/*
 * Plays a pretend rewarded advert as a small state machine held in _showing, _earned and
 * _deadline. ShowRewarded sets all three, builds the overlay and starts the RunCountdown routine,
 * which repaints once a frame and ends in Earn; Close takes the overlay down whether or not the
 * reward was earned. Refresh draws from the same fields, so they have to be set before it is
 * called. Initialize and a failed show answer later through the main-thread queue, while
 * completion and closing are raised directly. No advert can show until Initialize's queued work
 * has run with the network reachable.
 */
#include "engine/services/SimulatedAdsService.h"

#include <cmath>
#include <utility>

#include "engine/events/MainThreadQueue.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc::engine {
namespace {

// RunCountdown and RemainingSeconds share this slack, so the counter reaches 0 at the same clock
// reading that ends the loop, despite rounding in the sums.
constexpr double kTimeEpsilon = 1e-6;
constexpr std::string_view kLayoutFile = "advert.json";
constexpr std::string_view kRewardKeyPrefix = "Advert.Reward.";
constexpr std::string_view kRewardKey = "Advert.Reward";
constexpr std::string_view kWatchingKey = "Advert.Watching";
constexpr std::string_view kEarnedKey = "Advert.Earned";
constexpr std::string_view kCloseKey = "Advert.CloseNoReward";
constexpr std::string_view kCollectKey = "Advert.Collect";
constexpr std::string_view kSecondaryButton = "button_grey";
constexpr std::string_view kRewardButton = "button_green";

Text* TextAt(UIElement* parent, std::string_view path) {
    UIElement* element = parent->Find(path);
    return element != nullptr ? element->Get<Text>() : nullptr;
}

void SetText(UIElement* element, const std::string& value) {
    if (Text* text = element != nullptr ? element->Get<Text>() : nullptr) {
        text->SetText(value);
    }
}

}  // namespace

SimulatedAdsService::SimulatedAdsService(UITree& ui, RoutineRunner& routines,
                                         MainThreadQueue& mainThread, SimulatedAdsSettings settings)
    : _ui(ui), _routines(routines), _mainThread(mainThread), _settings(settings) {}

SimulatedAdsService::~SimulatedAdsService() {
    // The countdown routine uses this object's members, so it has to stop before they go.
    _routines.StopAll(this);
    DestroyOverlay();
}

void SimulatedAdsService::Deliver(std::function<void()> work) {
    // Nothing posted runs after the service is gone.
    _mainThread.Post([alive = std::weak_ptr<int>(_alive), work = std::move(work)] {
        // The queued work holds a raw pointer to the service; the lock fails once _alive has been
        // destroyed with it.
        if (alive.lock()) {
            work();
        }
    });
}

double SimulatedAdsService::Now() const {
    return _routines.GetClock().RealtimeSinceStartup();
}

void SimulatedAdsService::Initialize(int /*configurationIndex*/, InitCallback onComplete) {
    Deliver([this, onComplete = std::move(onComplete)] {
        // Reads the network setting when the queue runs this, not when Initialize was called. A
        // later call made while offline turns _initialized back to false.
        _initialized = _settings.networkReachable;
        if (onComplete) {
            onComplete(_initialized);
        }
    });
}

bool SimulatedAdsService::IsRewardedReady() const {
    // False while an advert is up, so a second ShowRewarded takes the failure path and leaves the
    // running one alone.
    return _initialized && _settings.networkReachable && !_settings.noFill && !_showing;
}

void SimulatedAdsService::ShowRewarded(std::string_view placement) {
    if (!IsRewardedReady() || _settings.failToShow) {
        Deliver([this] { RewardedFailedToShowAction.Invoke(); });
        return;
    }
    _showing = true;
    // Close leaves this flag as it is, so RewardEarned() still tells how the last advert ended
    // until the next one starts.
    _earned = false;
    _deadline = Now() + _settings.countdownSeconds;
    BuildOverlay(placement);
    Refresh();
    _countdown = _routines.Start(RunCountdown(), this);
}

int SimulatedAdsService::RemainingSeconds() const {
    if (!_showing || _earned) {
        return 0;
    }
    double left = _deadline - Now();
    // Rounds up, so 4.2 seconds left shows 5. The slack makes 3.0000005 show 3 where a plain ceil
    // would give 4.
    return left <= kTimeEpsilon ? 0 : static_cast<int>(std::ceil(left - kTimeEpsilon));
}

Routine SimulatedAdsService::RunCountdown() {
    while (Now() + kTimeEpsilon < _deadline) {
        Refresh();
        co_await NextFrame{};
    }
    Earn();
}

void SimulatedAdsService::Earn() {
    // Set and painted before listeners hear of it, so RewardEarned() is already true inside them.
    _earned = true;
    Refresh();
    RewardedCompletedAction.Invoke();
}

void SimulatedAdsService::Close() {
    // A repeated call does nothing, so the closed action is raised once per advert shown.
    if (!_showing) {
        return;
    }
    _routines.Stop(_countdown);
    // Cleared before the action is raised, so a listener may ask for the next advert at once.
    _showing = false;
    DestroyOverlay();
    RewardedClosedAction.Invoke();
}

std::string SimulatedAdsService::Say(std::string_view key, std::string_view fallback) const {
    if (_localization != nullptr && _localization->HasKey(key)) {
        return _localization->Localize(key);
    }
    return std::string(fallback);
}

// Looks up each part by name and skips those that are absent, because BareOverlay has no
// countdown, status or progress bar.
void SimulatedAdsService::Refresh() {
    UIElement* overlay = _overlay.Get();
    if (overlay == nullptr) {
        return;
    }
    if (UIElement* counter = overlay->Find("Countdown")) {
        counter->SetActive(!_earned);
        SetText(counter->Find("Value"), std::to_string(RemainingSeconds()));
    }
    SetText(overlay->Find("Status"), _earned ? Say(kEarnedKey, "Reward earned!")
                                             : Say(kWatchingKey, "Watch to the end for a reward"));
    if (Text* status = TextAt(overlay, "Status")) {
        status->SetColor(_theme.GetColor(_earned ? "success" : "text_on_accent"));
    }
    if (UIElement* fill = overlay->Find("ProgressBar/Fill"); fill && fill->Get<Image>()) {
        double total = _settings.countdownSeconds;
        double elapsed = total - (_deadline - Now());
        // With a total of 5 and 2 seconds left, 3 have passed and the bar stands at 0.6. A total
        // of 0 counts as full and avoids the division. Once earned, the bar is pinned at 1, since
        // a long frame can carry elapsed past the total.
        float fraction = total <= 0.0 ? 1.0f : static_cast<float>(elapsed / total);
        fill->Get<Image>()->SetFillAmount(_earned ? 1.0f : fraction);
    }
    // Leaving early is the quiet grey choice; the earned reward is the green one.
    if (UIElement* button = overlay->Find("CloseButton")) {
        if (Image* image = button->Get<Image>()) {
            image->SetSprite(std::string(_earned ? kRewardButton : kSecondaryButton));
        }
        if (Text* label = TextAt(button, "Label")) {
            label->SetText(_earned ? Say(kCollectKey, kCollectLabel) : Say(kCloseKey, kCloseLabel));
            label->SetColor(_theme.GetColor(_earned ? "text_on_accent" : "text"));
        }
    }
}

void SimulatedAdsService::BuildOverlay(std::string_view placement) {
    DestroyOverlay();
    if (!_themeLoaded) {
        _theme.Load(Theme::DefaultPath());
        _themeLoaded = true;
    }
    UILayoutLoader loader;
    loader.SetTheme(&_theme);
    loader.SetLocalization(_localization);
    UILayoutResult result = loader.LoadFile(std::string(kLayoutFile), _ui.Root());
    UIElement* root = result.Root();
    UIElement* close = root != nullptr ? root->Find("CloseButton") : nullptr;
    // The close button is the player's way out, and the subscription below uses it unchecked, so a
    // layout without one is replaced as a whole.
    if (close == nullptr || close->Get<Button>() == nullptr) {
        Log::Error("Advert: " + std::string(kLayoutFile) + " unusable; showing a bare advert");
        if (root != nullptr) {
            root->Destroy();
        }
        root = &BareOverlay();
    }
    // Renamed whatever the layout calls its root, so that kCloseButtonPath finds the button.
    root->SetName(std::string(kOverlayName));
    // Titled by what the player watches for; an unknown placement gets the general title.
    std::string rewardKey = std::string(kRewardKeyPrefix) + std::string(placement);
    // For a placement called coins, this tries Advert.Reward.coins, then Advert.Reward, then the
    // English words.
    SetText(root->Find("Title"), _localization != nullptr && _localization->HasKey(rewardKey)
                                     ? _localization->Localize(rewardKey)
                                     : Say(kRewardKey, "Watch an advert for a reward"));
    root->Find("CloseButton")->Get<Button>()->onClick.Subscribe([this] { Close(); });
    _overlay = root;
}

// Opaque, above everything, catching every touch, with the one button the flow needs.
UIElement& SimulatedAdsService::BareOverlay() {
    UIElement& root = _ui.Root().CreateChild(std::string(kOverlayName));
    root.Transform().Stretch();
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(kOverlaySortOrder);
    Image& shade = root.Add<Image>();
    shade.SetColor(_theme.GetColor("letterbox"));
    shade.SetRaycastTarget(true);
    // Title and button start with empty text: BuildOverlay fills in the first and Refresh the
    // second.
    UIFactory::Label(root, "Title", "", {0.5f, 1.0f}, {0.0f, -270.0f}, {900.0f, 150.0f}, 60.0f)
        .Get<Text>()
        ->SetColor(Color::White());
    UIFactory::Button(root, "CloseButton", "", {0.5f, 0.0f}, {0.0f, 250.0f}, {640.0f, 140.0f});
    return root;
}

void SimulatedAdsService::DestroyOverlay() {
    if (UIElement* overlay = _overlay.Get()) {
        overlay->Destroy();
    }
    _overlay = nullptr;
}

}  // namespace vc::engine
