#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/Models/TutorialPanelInfo.h"

namespace vc {

class AccountSettingsPanel;
class AchievementsPanel;
class MainUIController;
class TopicsController;
class VideoEndPanel;

// The first-run tutorial: record a first video, unlock a first room item, buy a first piece of
// clothing, collect a first achievement. Steps come from content/tutorial.json and are shown
// one at a time; a step whose control or feature is missing is logged and skipped. Progress is
// kept, so a restart in the middle goes on where it was; once complete it never runs again.
class TutorialManager final : public engine::Component {
public:
    static constexpr std::string_view _tutorialCompleteKey = "IsTutorialCompleted";
    static constexpr std::string_view kStepKey = "TutorialStepKey";

    engine::Action<> TutorialCompletedAction;

    // Features that join later: a step that needs a missing one is skipped.
    struct Hooks {
        // False when the first item has nothing to teach (already unlocked, or not there).
        std::function<bool()> canOfferFirstItem;
        std::function<void()> openFirstItem;
        // Adds to `subs` a subscription that calls `press` when the first item's unlock is asked
        // for (the equipment info panel's UnlockItemAction).
        std::function<void(engine::Subscriptions& subs, std::function<void()> press)>
            listenFirstItemUnlock;
        std::function<void()> unlockFirstItem;
        // False when the tutorial's clothing item is not for sale (already owned, or not there).
        std::function<bool()> canOfferWardrobeItem;
        std::function<void()> openWardrobe;
        // Adds to `subs` a subscription that calls `press` when the wardrobe closes before the
        // item is bought.
        std::function<void(engine::Subscriptions& subs, std::function<void()> press)>
            listenWardrobeClosed;
        std::function<void()> claimWardrobeItem;
        std::function<void()> closeWardrobe;
    };
    struct Refs {
        AccountSettingsPanel& accountSettings;
        TopicsController& topics;
        VideoEndPanel& videoEnd;
        AchievementsPanel& achievements;
        MainUIController& mainScreen;
        Hooks hooks;
    };
    void Bind(const Refs& refs);

    TutorialManager();
    ~TutorialManager() override;

    void Awake() override;
    // A hint hides while something covers the control it points at.
    void LateUpdate() override;
    void OnDestroy() override;

    // When the first room is built at start, and after every step.
    void StartMainTutorial();
    // Presses the first remaining step's button.
    void MannualInvokeButton();

    bool IsRunning() const;
    // The hint is on the screen (shown and not covered).
    bool IsHintVisible() const;
    bool IsCompleted() const;
    // The step shown now; null when none.
    const TutorialPanelInfo* CurrentStep() const;
    const std::string& BannerText() const;

    std::string _layoutFile = "tutorial.json";
    std::string _contentFile;  // empty: content/tutorial.json
    float _wardrobeClaimDelay = 2.0f;
    float _achievementClaimDelay = 1.5f;

private:
    // Whether a tap at the target's centre reaches it (nothing covers it).
    bool TargetReachable(engine::UIElement& target);
    void LoadSteps();
    void BuildOverlay();
    void OnAccountSetuped();
    void ShowStep(TutorialPanelInfo& step, bool pressNow);
    bool CanShow(TutorialPanelInfo& step, std::string& missing);
    std::string ResolveTarget(const TutorialPanelInfo& step) const;
    engine::UIElement* FindElement(const std::string& path) const;
    void PlaceOverlay(engine::UIElement* target, bool finger);
    void OnStepPressed(bool byTarget);
    void PerformAction(TutorialPanelInfo& step, bool byTarget);
    bool HasHooksFor(AnalyticsEnum event) const;
    // Whether what the step teaches is still there to be taught.
    bool CanOffer(AnalyticsEnum event, std::string& missing) const;
    void Advance();
    void Complete();
    void EnableSurface(bool enable);
    void Rock(bool on);
    engine::Routine PressLater(float seconds);
    int StoredStep() const;
    int IndexOf(std::string_view event) const;

    AccountSettingsPanel* _accountSettingsPanel = nullptr;
    TopicsController* _topicsPanel = nullptr;
    VideoEndPanel* _videoEndPanel = nullptr;
    AchievementsPanel* _achievementsPanel = nullptr;
    MainUIController* _mainUIController = nullptr;
    Hooks _hooks;

    engine::ElementRef _canvas;
    engine::ElementRef _banner;
    engine::ElementRef _bannerText;
    engine::ElementRef _bannerButton;
    engine::ElementRef _bannerButtonLabel;
    engine::ElementRef _finger;
    std::uint64_t _hitVersion = 0;
    const engine::UIElement* _hitTarget = nullptr;  // the last hit test's answer, for this target
    bool _hitReachable = false;
    std::vector<TutorialPanelInfo> _tutorialPanels;
    // The steps still to go, as an index into _tutorialPanels.
    int _next = 0;
    bool _needTutorial = true;
    bool _shown = false;
    bool _resumed = false;
    // A restart came in front of a step that was waiting for a timed press: it is pressed at once.
    bool _pressResumedStep = false;
    engine::TweenHandle _fingerSequence;
    engine::RoutineHandle _pressLater;
    engine::Subscriptions _stepSubs;
    engine::Subscriptions _subs;
};

}  // namespace vc
