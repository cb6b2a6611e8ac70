#include "engine/services/SimulatedAdsService.h"

#include <cmath>
#include <utility>

#include "engine/events/MainThreadQueue.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITree.h"

namespace vc::engine {
namespace {

// Above every panel and pop-up of the game.
constexpr int kOverlaySortOrder = 30000;
// Shared by RunCountdown and RemainingSeconds, so the loop ends under the same condition that
// makes the counter read 0.
constexpr double kTimeEpsilon = 1e-6;

constexpr Color kShade{0.04f, 0.04f, 0.08f, 0.96f};
constexpr Color kCard{0.17f, 0.12f, 0.33f, 1.0f};
constexpr Color kGold{1.0f, 0.78f, 0.22f, 1.0f};
constexpr Color kSoftWhite{1.0f, 1.0f, 1.0f, 0.16f};
constexpr Color kCloseColor{0.86f, 0.86f, 0.9f, 1.0f};
constexpr Color kCollectColor{0.26f, 0.8f, 0.42f, 1.0f};
constexpr Color kMuted{0.78f, 0.78f, 0.9f, 1.0f};

Text& AddText(UIElement& parent, std::string name, std::string_view value, Vector2 anchor,
              Vector2 position, Vector2 size, float fontSize, Color color, bool bold = false) {
    UIElement& e =
        UIFactory::Label(parent, std::move(name), value, anchor, position, size, fontSize);
    Text& text = *e.Get<Text>();
    text.SetColor(color);
    text.SetBold(bold);
    return text;
}

Image& AddImage(UIElement& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                Color color, float corner) {
    UIElement& e = UIFactory::Panel(parent, std::move(name), anchor, position, size, color);
    Image& image = *e.Get<Image>();
    image.SetCornerRadius(corner);
    // Decoration does not take touches; that is left to the shade and the close button.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

SimulatedAdsService::SimulatedAdsService(UITree& ui, RoutineRunner& routines,
                                         MainThreadQueue& mainThread, SimulatedAdsSettings settings)
    : _ui(ui), _routines(routines), _mainThread(mainThread), _settings(settings) {}

// Stops the countdown before removing the overlay it updates. Neither step raises an advert event.
// The runner and the UI tree are held by reference and must still exist here.
SimulatedAdsService::~SimulatedAdsService() {
    _routines.StopAll(this);
    DestroyOverlay();
}

void SimulatedAdsService::Deliver(std::function<void()> work) {
    // Nothing posted runs after the service is gone.
    _mainThread.Post([alive = std::weak_ptr<int>(_alive), work = std::move(work)] {
        // The queued work may capture a raw this, so it must not run unless the token is still
        // held.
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
        // Read when the queue runs this, not when Initialize is called. IsInitialized stays false
        // until then.
        _initialized = _settings.networkReachable;
        if (onComplete) {
            onComplete(_initialized);
        }
    });
}

bool SimulatedAdsService::IsRewardedReady() const {
    // An advert already on screen makes the service not ready, so a second ShowRewarded fails
    // instead of replacing it.
    return _initialized && _settings.networkReachable && !_settings.noFill && !_showing;
}

void SimulatedAdsService::ShowRewarded(std::string_view placement) {
    if (!IsRewardedReady() || _settings.failToShow) {
        // Queued rather than raised directly, so the caller has returned from ShowRewarded before
        // its failure handler runs.
        Deliver([this] { RewardedFailedToShowAction.Invoke(); });
        return;
    }
    _showing = true;
    _earned = false;
    // Time left is recomputed from this fixed point, so no per-frame rounding adds up.
    _deadline = Now() + _settings.countdownSeconds;
    BuildOverlay(placement);
    Refresh();
    // Start runs the countdown at once up to its first wait. With a countdown of 0 the loop is
    // skipped, so the completed event is raised inside this call and the handle is empty.
    _countdown = _routines.Start(RunCountdown(), this);
}

int SimulatedAdsService::RemainingSeconds() const {
    if (!_showing || _earned) {
        return 0;
    }
    double left = _deadline - Now();
    // Rounds up, so 4.2 seconds left shows 5. Subtracting the tolerance first makes 4.0000005 show
    // 4 rather than 5.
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
    // Set before Refresh, which reads it to hide the counter, fill the bar and switch the button
    // to its collect look.
    _earned = true;
    Refresh();
    RewardedCompletedAction.Invoke();
}

void SimulatedAdsService::Close() {
    if (!_showing) {
        return;
    }
    // Stopping first keeps an early close from earning the reward later. After a finished
    // countdown no entry matches, and the call just clears the handle.
    _routines.Stop(_countdown);
    // State and overlay are reset before the event, so a handler that asks for another advert
    // finds the service free.
    _showing = false;
    DestroyOverlay();
    RewardedClosedAction.Invoke();
}

void SimulatedAdsService::Refresh() {
    UIElement* overlay = _overlay.Get();
    if (overlay == nullptr) {
        return;
    }
    // The names looked up here must match those given in BuildOverlay; a missing element is
    // skipped without an error.
    if (UIElement* counter = overlay->Find("Countdown")) {
        counter->SetActive(!_earned);
        if (UIElement* value = counter->Find("Value")) {
            value->Get<Text>()->SetText(std::to_string(RemainingSeconds()));
        }
    }
    if (UIElement* fill = overlay->Find("ProgressBar/Fill")) {
        double total = _settings.countdownSeconds;
        double elapsed = total - (_deadline - Now());
        // With 5 seconds in total and 2 left, elapsed is 3 and the bar stands at 0.6. A total of 0
        // counts as full, which avoids dividing by zero.
        float fraction = total <= 0.0 ? 1.0f : static_cast<float>(elapsed / total);
        fill->Get<Image>()->SetFillAmount(_earned ? 1.0f : fraction);
    }
    if (UIElement* button = overlay->Find("CloseButton")) {
        button->Get<Image>()->SetColor(_earned ? kCollectColor : kCloseColor);
        if (UIElement* label = button->Find("Label")) {
            label->Get<Text>()->SetText(std::string(_earned ? kCollectLabel : kCloseLabel));
        }
    }
}

void SimulatedAdsService::BuildOverlay(std::string_view placement) {
    // Removes a leftover overlay, so _overlay refers to the only one this service has up.
    DestroyOverlay();
    UIElement& root = _ui.Root().CreateChild(std::string(kOverlayName));
    root.Transform().Stretch();
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(kOverlaySortOrder);
    // The shade catches every touch so nothing underneath reacts while the advert runs.
    Image& shade = root.Add<Image>();
    shade.SetColor(kShade);
    shade.SetRaycastTarget(true);

    Image& badge =
        AddImage(root, "Badge", {0.0f, 1.0f}, {120.0f, -100.0f}, {140.0f, 64.0f}, kGold, 32.0f);
    AddText(badge.Element(), "Text", "Ad", {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 64.0f}, 34.0f,
            Color::Black(), true);
    AddText(root, "Title", "Advertisement", {0.5f, 1.0f}, {0.0f, -100.0f}, {620.0f, 90.0f}, 50.0f,
            Color::White(), true);
    Image& counter = AddImage(root, "Countdown", {1.0f, 1.0f}, {-120.0f, -100.0f}, {120.0f, 120.0f},
                              kSoftWhite, 60.0f);
    // Left blank because ShowRewarded calls Refresh right after building, which writes the first
    // number.
    AddText(counter.Element(), "Value", "", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f}, 52.0f,
            Color::White(), true);

    Image& card =
        AddImage(root, "Card", {0.5f, 0.5f}, {0.0f, 120.0f}, {860.0f, 1040.0f}, kCard, 56.0f);
    ShadowStyle shadow;
    shadow.enabled = true;
    shadow.blur = 40.0f;
    card.SetShadow(shadow);
    UIElement& cardElement = card.Element();
    Image& glow = AddImage(cardElement, "Glow", {0.5f, 0.5f}, {0.0f, 210.0f}, {420.0f, 420.0f},
                           kGold.WithAlpha(0.22f), 210.0f);
    Image& icon = AddImage(glow.Element(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f},
                           Color::White(), 0.0f);
    icon.SetSprite("ad");
    icon.SetPreserveAspect(true);
    AddText(cardElement, "Headline", "Studio Lights Pro", {0.5f, 0.5f}, {0.0f, -110.0f},
            {780.0f, 90.0f}, 64.0f, Color::White(), true);
    AddText(cardElement, "Tagline", "Brighter videos. More views. Try it today!", {0.5f, 0.5f},
            {0.0f, -210.0f}, {760.0f, 120.0f}, 38.0f, kMuted);
    AddText(cardElement, "Placement", placement, {0.5f, 0.0f}, {0.0f, 60.0f}, {760.0f, 50.0f},
            28.0f, kMuted.WithAlpha(0.6f));

    Image& bar = AddImage(root, "ProgressBar", {0.5f, 0.0f}, {0.0f, 400.0f}, {860.0f, 20.0f},
                          kSoftWhite, 10.0f);
    Image& fill =
        AddImage(bar.Element(), "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 20.0f}, kGold, 10.0f);
    // The bar grows through its fill amount, from 0 to 1, while the element keeps its full width.
    fill.SetFillMethod(ImageFillMethod::Horizontal);
    fill.SetFillAmount(0.0f);

    UIElement& close = UIFactory::Button(root, "CloseButton", kCloseLabel, {0.5f, 0.0f},
                                         {0.0f, 230.0f}, {580.0f, 150.0f});
    close.Get<Image>()->SetCornerRadius(75.0f);
    if (UIElement* label = close.Find("Label")) {
        label->Get<Text>()->SetBold(true);
        label->Get<Text>()->SetFontSize(48.0f);
    }
    // The handler holds a raw this, so the button must not be clickable once the service is gone;
    // the destructor takes the overlay down.
    close.Get<Button>()->onClick.Subscribe([this] { Close(); });
    _overlay = &root;
}

void SimulatedAdsService::DestroyOverlay() {
    if (UIElement* overlay = _overlay.Get()) {
        overlay->Destroy();
    }
    // Forgetting the element makes a repeated call harmless and turns Refresh into a no-op.
    _overlay = nullptr;
}

}  // namespace vc::engine
