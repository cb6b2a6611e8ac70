/*
 * Leads a new player through a list of steps read from a JSON file, with a banner and a pointing
 * finger laid over the interface. StartMainTutorial looks from _next for the first step that can
 * be shown, and ShowStep displays it and waits for its press. OnStepPressed then performs the
 * step's action and Advance stores the next index and goes back to StartMainTutorial, until no
 * step is left and Complete runs. _next and _shown carry the state between these methods. Bind
 * must run before Awake, which subscribes to a bound panel.
 */
#include "game/Managers/TutorialManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/TextFile.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Controllers/TopicsController.h"
#include "game/Enums/EnumInfo.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AudioManager.h"
#include "game/UI/Achievments/AchievementsPanel.h"
#include "game/UI/Custom/ElementTweens.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc {
namespace {

using Json = nlohmann::json;
using Press = TutorialPanelInfo::Press;

// ResolveTarget replaces this part of a target path with the name of an achievement that is ready
// to claim.
constexpr std::string_view kAchievementSlot = "{achievement}";
constexpr float kFingerDegrees = 40.0f;
constexpr float kFingerSeconds = 0.5f;
// Distance between the finger and the centre of the control it points at.
constexpr float kFingerGap = 150.0f;
// Distance of the banner from the top or bottom edge of the root element.
constexpr float kBannerMargin = 520.0f;
// Controls further than this from the middle are pointed at from the side.
constexpr float kFingerSide = 300.0f;

// An unknown name gives no value, which makes LoadSteps drop the step with an error.
std::optional<Press> PressOf(std::string_view name) {
    if (name == "target")
        return Press::Target;
    if (name == "button")
        return Press::Button;
    if (name == "auto")
        return Press::Auto;
    if (name == "now")
        return Press::Now;
    return std::nullopt;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
}

}  // namespace

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::Bind(const Refs& refs) {
    _accountSettingsPanel = &refs.accountSettings;
    _topicsPanel = &refs.topics;
    _videoEndPanel = &refs.videoEnd;
    _achievementsPanel = &refs.achievements;
    _mainUIController = &refs.mainScreen;
    _hooks = refs.hooks;
}

// The steps must be loaded first, because BuildOverlay hands the banner to each of them.
void TutorialManager::Awake() {
    LoadSteps();
    BuildOverlay();
    _subs.Add(_accountSettingsPanel->AccountSetupAction, [this] { OnAccountSetuped(); });
}

// A step without a target keeps its hint on screen. One with a target shows it only while that
// control can be reached, so the hint disappears when, for example, another panel covers the
// control, and returns once it is free.
void TutorialManager::LateUpdate() {
    const TutorialPanelInfo* step = CurrentStep();
    bool visible = step != nullptr;
    if (engine::UIElement* target = step != nullptr ? step->NextButton.Get() : nullptr) {
        visible = TargetReachable(*target);
    }
    if (auto* canvas = _canvas.Get<engine::Canvas>(); canvas && canvas->Enabled() != visible) {
        canvas->SetEnabled(visible);
    }
    // Controls move (a sheet slides in, a list scrolls): the finger follows.
    if (visible && step != nullptr) {
        PlaceOverlay(step->NextButton.Get(), step->Finger);
    }
}

// Tests the point at the control's centre, so a control whose centre is covered counts as
// unreachable even if its edge shows. The last answer is kept along with the target and the
// interface's change version, and is used again only when both still match and no layout is due.
bool TutorialManager::TargetReachable(engine::UIElement& target) {
    engine::UITree* ui = Engine().ui;
    if (!target.ActiveInHierarchy() || ui == nullptr) {
        return false;
    }
    // The hit test walks the whole interface; while nothing in it changed, its answer stands.
    if (!ui->LayoutDirty() && ui->ChangeVersion() == _hitVersion && &target == _hitTarget) {
        return _hitReachable;
    }
    const engine::UIElement* hit = ui->HitTest(target.Transform().WorldCenter());
    // The hit may land on a child, such as the label inside a button; that still counts as the
    // target.
    _hitReachable = hit != nullptr && (hit == &target || hit->IsDescendantOf(target));
    // Read after the hit test, so a version change made during the test belongs to the answer just
    // stored.
    _hitVersion = ui->ChangeVersion();
    _hitTarget = &target;
    return _hitReachable;
}

bool TutorialManager::IsHintVisible() const {
    auto* canvas = _canvas.Get<engine::Canvas>();
    return canvas != nullptr && canvas->Enabled();
}

// The subscriptions call back into this object, so they have to go before it does, as does the
// finger's tween.
void TutorialManager::OnDestroy() {
    _stepSubs.Clear();
    _subs.Clear();
    Rock(false);
}

// Builds the step list in file order. An entry with an unknown event or press mode is left out and
// the rest move up, so step indices, including the stored one, count the accepted steps: if entry
// 1 of 0, 1, 2 is rejected, entry 2 becomes step 1. The error messages give the index in the file.
void TutorialManager::LoadSteps() {
    const std::string path =
        _contentFile.empty() ? std::string(VC_CONTENT_DIR) + "/tutorial.json" : _contentFile;
    auto text = engine::ReadTextFile(path, "Tutorial content");
    // Parsing runs with exceptions off. A missing file gives null and broken JSON gives a
    // discarded value; neither is an object, so both end in the error below with no steps loaded.
    const Json doc = text ? Json::parse(*text, nullptr, false) : Json();
    if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array()) {
        engine::Log::Error("Tutorial content " + path + ": steps: expected a list");
        return;
    }
    const Json& steps = doc["steps"];
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Json& s = steps[i];
        const std::string where = "Tutorial content " + path + ": steps[" + std::to_string(i) + "]";
        auto event = s.is_object() ? EnumParse<AnalyticsEnum>(s.value("event", "")) : std::nullopt;
        auto press = s.is_object() ? PressOf(s.value("press", "target")) : std::nullopt;
        if (!event || !press) {
            engine::Log::Error(where + ": expected a known event and press");
            continue;
        }
        TutorialPanelInfo step;
        step.EventType = *event;
        step.PressMode = *press;
        step.TextKey = s.value("text", "");
        step.ButtonKey = s.value("button", "");
        step.Target = s.value("target", "");
        step.Finger = s.value("finger", true);
        step.ResumeAt = s.value("resumeAt", "");
        if (s.contains("achievements") && s["achievements"].is_array()) {
            for (const auto& name : s["achievements"]) {
                // Entries that are not strings or name no known achievement are passed over
                // without a message.
                if (auto e = name.is_string()
                                 ? EnumParse<AchievementEventEnum>(name.get<std::string>())
                                 : std::nullopt) {
                    step.Achievements.push_back(*e);
                }
            }
        }
        _tutorialPanels.push_back(std::move(step));
    }
}

// Without an interface or a layout the element handles stay empty. The methods that use them check
// for that, so the steps can still run without a visible hint.
void TutorialManager::BuildOverlay() {
    if (Engine().ui == nullptr) {
        return;
    }
    engine::UILayoutLoader loader;
    loader.SetLocalization(Engine().localization);
    engine::UIElement* root = loader.LoadFile(_layoutFile, Engine().ui->Root()).Root();
    if (root == nullptr) {
        return;
    }
    _canvas = root;
    _banner = root->Find("Banner");
    _bannerText = root->Find("Banner/Text");
    _bannerButton = root->Find("Banner/Next");
    _bannerButtonLabel = root->Find("Banner/Next/Label");
    _finger = root->Find("Finger");
    for (auto& step : _tutorialPanels) {
        step.Panel = _banner;
    }
    if (auto* next = _bannerButton.Get<engine::Button>()) {
        // This subscription lasts as long as the manager, while the steps change beneath it. The
        // check makes the button count just for a shown step that asks for it.
        _subs.Add(next->onClick, [this] {
            const TutorialPanelInfo* step = CurrentStep();
            if (step != nullptr && step->PressMode == Press::Button) {
                OnStepPressed(false);
            }
        });
    }
    EnableSurface(false);
}

// Does not start the tutorial; it settles whether one is needed. With no key a 0 is written, and a
// stored 0 leaves the tutorial to start or resume. Another value means it was finished in an
// earlier run, so completion is announced at once for those who wait on it.
void TutorialManager::OnAccountSetuped() {
    engine::PreferenceStore* prefs = Engine().prefs;
    if (prefs == nullptr) {
        return;
    }
    if (!prefs->HasKey(_tutorialCompleteKey)) {
        prefs->SetInt(_tutorialCompleteKey, 0);
    } else if (prefs->GetInt(_tutorialCompleteKey) != 0) {
        _needTutorial = false;
        TutorialCompletedAction.Invoke();
    }
}

bool TutorialManager::IsCompleted() const {
    engine::PreferenceStore* prefs = Engine().prefs;
    return prefs != nullptr && prefs->GetInt(_tutorialCompleteKey, 0) != 0;
}

bool TutorialManager::IsRunning() const {
    return _needTutorial && _shown;
}

// Null between steps as well as before the start and after the end, since Advance and Complete
// clear _shown.
const TutorialPanelInfo* TutorialManager::CurrentStep() const {
    if (!_shown || _next < 0 || _next >= static_cast<int>(_tutorialPanels.size())) {
        return nullptr;
    }
    return &_tutorialPanels[static_cast<std::size_t>(_next)];
}

const std::string& TutorialManager::BannerText() const {
    // Gives the returned reference something lasting to refer to when there is no text element.
    static const std::string kNone;
    auto* text = _bannerText.Get<engine::Text>();
    return text != nullptr ? text->GetText() : kNone;
}

int TutorialManager::IndexOf(std::string_view event) const {
    for (std::size_t i = 0; i < _tutorialPanels.size(); ++i) {
        if (EnumName(_tutorialPanels[i].EventType) == event) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Finds the step to begin with after a restart. With stored step 5, a ResumeAt found at index 3
// gives 3, while one at index 7 or one that is not found leaves 5.
int TutorialManager::StoredStep() const {
    engine::PreferenceStore* prefs = Engine().prefs;
    const int stored = prefs != nullptr ? prefs->GetInt(kStepKey, 0) : 0;
    if (stored < 0 || stored >= static_cast<int>(_tutorialPanels.size())) {
        // A negative index becomes 0. One past the end is kept: with 9 steps, a stored 9 means the
        // last was done, and StartMainTutorial goes straight on to Complete.
        return std::max(stored, 0);
    }
    // A step that waits for something the restart took away starts over earlier.
    const std::string& resumeAt = _tutorialPanels[static_cast<std::size_t>(stored)].ResumeAt;
    const int earlier = resumeAt.empty() ? -1 : IndexOf(resumeAt);
    return earlier >= 0 && earlier < stored ? earlier : stored;
}

// Also serves as the way on to the next step, called by Advance. It does nothing while a step is
// shown or once the tutorial is no longer needed, so repeated calls do no harm.
void TutorialManager::StartMainTutorial() {
    if (!_needTutorial || _shown) {
        return;
    }
    if (IsCompleted()) {
        _needTutorial = false;
        return;
    }
    // The stored step is read once per run; later calls carry on from _next in memory.
    if (!_resumed) {
        _resumed = true;
        _next = StoredStep();
        // An automatic step that is not started over waited for a delayed press the restart
        // took away.
        _pressResumedStep =
            _next < static_cast<int>(_tutorialPanels.size()) &&
            _tutorialPanels[static_cast<std::size_t>(_next)].PressMode == Press::Auto;
    }
    if (_tutorialPanels.empty()) {
        engine::Log::Error("Tutorial: no steps; marked complete");
        Complete();
        return;
    }
    EnableSurface(true);
    while (_next < static_cast<int>(_tutorialPanels.size())) {
        TutorialPanelInfo& step = _tutorialPanels[static_cast<std::size_t>(_next)];
        std::string missing;
        if (CanShow(step, missing)) {
            // The flag applies to the first step tried after a resume. It has to be cleared before
            // ShowStep runs, because a press made there comes back into this method for the
            // following step.
            ShowStep(step, std::exchange(_pressResumedStep, false));
            // ShowStep may already have moved _next on or completed the tutorial through nested
            // calls, so the loop must not continue after it.
            return;
        }
        _pressResumedStep = false;
        engine::Log::Warning("Tutorial: step " + EnumName(step.EventType) + " skipped: no " +
                             missing);
        // A step that waits for the skipped one would wait for ever.
        do {
            ++_next;
        } while (_next < static_cast<int>(_tutorialPanels.size()) &&
                 _tutorialPanels[static_cast<std::size_t>(_next)].PressMode == Press::Auto);
    }
    Complete();
}

// PerformAction calls these hooks without testing them, so each hook it relies on must be checked
// here. Calling an empty std::function would throw. Events that need no hook pass.
bool TutorialManager::HasHooksFor(AnalyticsEnum event) const {
    switch (event) {
        case AnalyticsEnum::Tutorial_First_Upgrade_Choose:
            return static_cast<bool>(_hooks.openFirstItem);
        case AnalyticsEnum::Tutoria_First_Upgrade_Purchased:
            return static_cast<bool>(_hooks.unlockFirstItem);
        case AnalyticsEnum::Tutorial_Wardrobe_Open:
            return _hooks.openWardrobe && _hooks.listenWardrobeClosed;
        // Both are needed, as the action opens the wardrobe and then listens for its closing.
        case AnalyticsEnum::Tutorial_Wardrobe_Item_Claimed:
            return static_cast<bool>(_hooks.claimWardrobeItem);
        case AnalyticsEnum::Tutorial_Wardrobe_Close:
            return static_cast<bool>(_hooks.closeWardrobe);
        default:
            return true;
    }
}

// Fills the placeholder with the first of the step's achievements that is ready: for a target such
// as List/{achievement}/Claim it puts the enum name in the middle. A path without the placeholder
// is returned unchanged. When none is ready the result is empty, FindElement gives null and
// CanShow rejects the step.
std::string TutorialManager::ResolveTarget(const TutorialPanelInfo& step) const {
    std::string path = step.Target;
    const std::size_t slot = path.find(kAchievementSlot);
    if (slot == std::string::npos) {
        return path;
    }
    for (AchievementEventEnum e : step.Achievements) {
        const AchievementModel* model = _achievementsPanel->FindModel(e);
        if (model != nullptr && model->AchievementStateEnum() == AchievementStateEnum::Ready) {
            return path.replace(slot, kAchievementSlot.size(), EnumName(e));
        }
    }
    return {};
}

engine::UIElement* TutorialManager::FindElement(const std::string& path) const {
    return path.empty() || Engine().ui == nullptr ? nullptr : Engine().ui->Root().Find(path);
}

// An unset check counts as a yes. The text in missing may be filled in even when the answer is
// true, so it means something only after a false.
bool TutorialManager::CanOffer(AnalyticsEnum event, std::string& missing) const {
    switch (event) {
        case AnalyticsEnum::Tutorial_First_Upgrade_Choose:
            missing = "locked first item";
            return !_hooks.canOfferFirstItem || _hooks.canOfferFirstItem();
        case AnalyticsEnum::Tutorial_Wardrobe_Open:
        case AnalyticsEnum::Tutorial_Wardrobe_Item_Claimed:
            missing = "clothing item for sale";
            return !_hooks.canOfferWardrobeItem || _hooks.canOfferWardrobeItem();
        default:
            return true;
    }
}

// Checks the hooks, then the offer, then the control, and on success leaves the control in
// step.NextButton for ShowStep and LateUpdate. On failure, missing completes the log line that
// ends in "skipped: no".
bool TutorialManager::CanShow(TutorialPanelInfo& step, std::string& missing) {
    if (!HasHooksFor(step.EventType)) {
        missing = "feature for it yet";
        return false;
    }
    if (!CanOffer(step.EventType, missing)) {
        return false;
    }
    if (step.Target.empty()) {
        // A step without a target must not keep an old control, or LateUpdate would tie the hint
        // to it. Such a step is fine unless it waits for a tap on its target.
        step.NextButton = {};
        if (step.PressMode == Press::Target) {
            missing = "control named";
            return false;
        }
        return true;
    }
    engine::UIElement* target = FindElement(ResolveTarget(step));
    if (target == nullptr ||
        (step.PressMode == Press::Target && target->Get<engine::Button>() == nullptr)) {
        missing = "control " + step.Target;
        return false;
    }
    step.NextButton = target;
    return true;
}

// Shows the step and arranges its press. _shown is set first because OnStepPressed ignores presses
// while it is false, and a press can follow within this very call. The index is stored so that a
// restart comes back to this step.
void TutorialManager::ShowStep(TutorialPanelInfo& step, bool pressNow) {
    _shown = true;
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetInt(kStepKey, _next);
    }
    const engine::Localization* localization = Engine().localization;
    if (engine::UIElement* banner = _banner.Get()) {
        banner->SetActive(!step.TextKey.empty());
    }
    if (auto* text = _bannerText.Get<engine::Text>();
        text && localization && !step.TextKey.empty()) {
        text->SetText(localization->Localize(step.TextKey));
    }
    if (engine::UIElement* next = _bannerButton.Get()) {
        next->SetActive(step.PressMode == Press::Button);
    }
    if (auto* label = _bannerButtonLabel.Get<engine::Text>();
        label && localization && !step.ButtonKey.empty()) {
        label->SetText(localization->Localize(step.ButtonKey));
    }
    PlaceOverlay(step.NextButton.Get(), step.Finger);
    Rock(step.Finger && step.NextButton);
    // Used for a resumed automatic step, whose trigger was set up by the step before it and no
    // longer exists.
    if (pressNow) {
        OnStepPressed(false);
        return;
    }
    switch (step.PressMode) {
        case Press::Target:
            if (auto* button = step.NextButton.Get<engine::Button>()) {
                // Passing true tells PerformAction that the player tapped the control itself.
                _stepSubs.Add(button->onClick, [this] { OnStepPressed(true); });
            }
            break;
        case Press::Now:
            OnStepPressed(false);
            break;
        // Neither needs a subscription here. The banner button was connected in BuildOverlay, and
        // an automatic step is pressed by a listener or delay that an earlier step's action set
        // up.
        case Press::Button:
        case Press::Auto:
            break;
    }
}

// Puts the banner in the half of the screen away from the target, and the finger beside the
// target. With a root 1920 high centred at y 960, a target at y 1200 sends the banner down to 520;
// a lower target, or none, puts it at 1400.
void TutorialManager::PlaceOverlay(engine::UIElement* target, bool finger) {
    engine::UIElement* fingerElement = _finger.Get();
    engine::UIElement* banner = _banner.Get();
    if (Engine().ui == nullptr) {
        return;
    }
    const engine::RectTransform& root = Engine().ui->Root().Transform();
    const engine::Vector2 centre = root.WorldCenter();
    const float height = root.Size().y;
    const bool showFinger = finger && target != nullptr;
    if (fingerElement != nullptr) {
        fingerElement->SetActive(showFinger);
    }
    // The hint keeps clear of what it points at.
    const bool targetHigh = target != nullptr && target->Transform().WorldCenter().y > centre.y;
    if (banner != nullptr) {
        const float y = targetHigh ? centre.y - height / 2.0f + kBannerMargin
                                   : centre.y + height / 2.0f - kBannerMargin;
        banner->Transform().SetWorldPosition({centre.x, y});
    }
    if (showFinger && fingerElement != nullptr) {
        // From the screen's middle towards the control, so that it covers neither its label
        // nor the edge of the screen.
        const engine::Vector2 at = target->Transform().WorldCenter();
        const float side = at.x - centre.x;
        std::string_view sprite = "finger_up";
        engine::Vector2 place{at.x, at.y - kFingerGap};
        // The side tests come first, so a control in a lower corner is pointed at from the side.
        // With the centre at x 540, a control at x 200 is 340 to the left, beyond 300, and the
        // finger goes to x 350.
        if (side < -kFingerSide) {
            sprite = "finger_left";
            place = {at.x + kFingerGap, at.y};
        } else if (side > kFingerSide) {
            sprite = "finger_right";
            place = {at.x - kFingerGap, at.y};
        } else if (at.y < centre.y - height / 4.0f) {
            sprite = "finger_down";
            place = {at.x, at.y + kFingerGap};
        }
        if (auto* image = fingerElement->Get<engine::Image>()) {
            image->SetSprite(std::string(sprite));
        }
        fingerElement->Transform().SetWorldPosition(place);
    }
}

// Ends a running swing before starting another, so two never turn the finger at once. That happens
// before the finger is looked up, so the tween is killed even when the element is gone.
void TutorialManager::Rock(bool on) {
    if (_fingerSequence.IsActive()) {
        _fingerSequence.Kill();
    }
    engine::UIElement* finger = _finger.Get();
    if (finger == nullptr) {
        return;
    }
    // A killed swing stops at whatever angle it had reached, so the next one starts from upright.
    finger->Transform().SetRotation(0.0f);
    if (!on || Engine().tweens == nullptr) {
        return;
    }
    _fingerSequence =
        ElementTweens::RotationTo(*Engine().tweens, _finger, kFingerDegrees, kFingerSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// The press that comes from listeners and delays. One that arrives while no step is shown is
// dropped.
void TutorialManager::MannualInvokeButton() {
    if (_shown) {
        OnStepPressed(false);
    }
}

engine::Routine TutorialManager::PressLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Forget this routine before pressing. The press can lead to PerformAction or Complete, which
    // stop whatever _pressLater holds, and that would be the routine still running here.
    _pressLater.Clear();
    MannualInvokeButton();
}

// The order matters. The old step's subscriptions go first, so it cannot be pressed twice and the
// action can fill _stepSubs anew for the step that follows. The action runs before Advance because
// it opens the panels in which the next step may look for its control.
void TutorialManager::OnStepPressed(bool byTarget) {
    TutorialPanelInfo* step = _next < static_cast<int>(_tutorialPanels.size())
                                  ? &_tutorialPanels[static_cast<std::size_t>(_next)]
                                  : nullptr;
    if (step == nullptr || !_shown) {
        return;
    }
    _stepSubs.Clear();
    if (!byTarget) {
        PlayClick();
    }
    if (engine::UIElement* banner = _banner.Get()) {
        banner->SetActive(false);
    }
    PerformAction(*step, byTarget);
    Advance();
}

// Carries out what the step stands for. With byTarget true, choosing the topic and claiming the
// achievement are left to the control that was tapped; otherwise they are done here. Listeners
// added here outlive this step and press the one shown when they fire.
void TutorialManager::PerformAction(TutorialPanelInfo& step, bool byTarget) {
    const auto listen = [this](engine::Action<>& action) {
        _stepSubs.Add(action, [this] { MannualInvokeButton(); });
    };
    switch (step.EventType) {
        case AnalyticsEnum::Tutorial_Rec_Button_Clicked:
            // The tap on the target may have opened the panel already.
            if (!_topicsPanel->IsCanvasEnable()) {
                _topicsPanel->OpenPanel();
            }
            // Scrolling stays locked until a topic is selected; Complete releases it too, in case
            // that step is skipped.
            _topicsPanel->EnableScrollRect(false);
            break;
        case AnalyticsEnum::Tutorial_Topic_Selected:
            _topicsPanel->EnableScrollRect(true);
            if (!byTarget) {
                _topicsPanel->SelectTopic(RoomEnum::LivingRoom, TopicEnum::Music);
            }
            break;
        case AnalyticsEnum::Tutorial_First_Rec_Started:
            listen(_videoEndPanel->VideoEndConfirmAction);
            break;
        case AnalyticsEnum::Tutorial_First_Upgrade_Choose:
            _hooks.openFirstItem();
            // This hook is optional, unlike openFirstItem, which HasHooksFor has already
            // confirmed.
            if (_hooks.listenFirstItemUnlock) {
                _hooks.listenFirstItemUnlock(_stepSubs, [this] { MannualInvokeButton(); });
            }
            break;
        case AnalyticsEnum::Tutoria_First_Upgrade_Purchased:
            _mainUIController->CloseRoomInfoHeader();
            _hooks.unlockFirstItem();
            break;
        case AnalyticsEnum::Tutorial_Wardrobe_Open:
            _hooks.openWardrobe();
            // Left without buying: the item is given all the same, so nothing waits for ever.
            _hooks.listenWardrobeClosed(_stepSubs, [this] { MannualInvokeButton(); });
            break;
        case AnalyticsEnum::Tutorial_Wardrobe_Item_Claimed:
            _hooks.claimWardrobeItem();
            // Keeps a single delayed press alive. An older one left running would press whichever
            // step is on screen when its time is up.
            StopRoutine(_pressLater);
            _pressLater = StartRoutine(PressLater(_wardrobeClaimDelay));
            break;
        case AnalyticsEnum::Tutorial_Wardrobe_Close:
            _hooks.closeWardrobe();
            break;
        case AnalyticsEnum::Tutorial_Achievements_Open:
            _achievementsPanel->EnableRect(false);
            if (!_achievementsPanel->IsCanvasEnable()) {
                _achievementsPanel->OpenPanel();
            }
            break;
        case AnalyticsEnum::Tutorial_Achievements_Claimed:
            if (!byTarget) {
                // Searches in the same order as ResolveTarget and stops at the first ready
                // achievement, so one press claims one achievement.
                for (AchievementEventEnum e : step.Achievements) {
                    const AchievementModel* model = _achievementsPanel->FindModel(e);
                    if (model != nullptr &&
                        model->AchievementStateEnum() == AchievementStateEnum::Ready) {
                        _achievementsPanel->ClaimAchievement(e);
                        break;
                    }
                }
            }
            StopRoutine(_pressLater);
            _pressLater = StartRoutine(PressLater(_achievementClaimDelay));
            break;
        case AnalyticsEnum::Tutorial_Achievements_Close:
            // Releases the lock set when the achievements step opened the panel.
            _achievementsPanel->EnableRect(true);
            if (_achievementsPanel->IsCanvasEnable()) {
                _achievementsPanel->ClosePanel();
            }
            _mainUIController->OpenCompositeRoomTasksHeader(false);
            break;
        // The remaining events have no action of their own; the press simply moves on.
        default:
            break;
    }
}

// _shown must be false before StartMainTutorial, which otherwise returns at once. Storing the new
// index here keeps a restart from repeating the finished step, unless the new step's ResumeAt
// sends it back.
void TutorialManager::Advance() {
    _shown = false;
    ++_next;
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetInt(kStepKey, _next);
    }
    StartMainTutorial();
}

// Also reached when there are no steps or none of the remaining ones can be shown. The flags and
// the stored completion are set before the event, so listeners already find IsRunning false and,
// with a store present, IsCompleted true.
void TutorialManager::Complete() {
    _stepSubs.Clear();
    StopRoutine(_pressLater);
    EnableSurface(false);
    _shown = false;
    _needTutorial = false;
    if (engine::PreferenceStore* prefs = Engine().prefs) {
        prefs->SetInt(_tutorialCompleteKey, 1);
        prefs->DeleteKey(kStepKey);
    }
    // Whatever a skipped step left locked is unlocked.
    _topicsPanel->EnableScrollRect(true);
    _achievementsPanel->EnableRect(true);
    TutorialCompletedAction.Invoke();
}

// Hiding also stops the finger's tween. Showing does not start it; ShowStep does, once it knows
// whether the step wants a finger.
void TutorialManager::EnableSurface(bool enable) {
    if (auto* canvas = _canvas.Get<engine::Canvas>()) {
        canvas->SetEnabled(enable);
    }
    if (!enable) {
        Rock(false);
    }
}

}  // namespace vc
