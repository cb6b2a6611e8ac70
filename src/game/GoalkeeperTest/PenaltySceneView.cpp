/*
 * Shows the penalty score, a short result message and, when the 3D stage is not in use, a flat
 * picture of the scene. Awake() loads the layout, finds its elements and subscribes to the
 * controller and keeper. Events update the score, the message and the keeper's picture, while
 * LateUpdate() polls the rest: it turns the canvas on and off with the scene, ages the message and
 * places the flat keeper and ball. Bind() must come before Awake(), which uses the bound objects
 * unchecked.
 */
#include "game/GoalkeeperTest/PenaltySceneView.h"

#include "engine/localization/Localization.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/EnumInfo.h"
#include "game/GoalkeeperTest/FootballRoomController.h"
#include "game/GoalkeeperTest/GoalkeeperBehaviour.h"
#include "game/GoalkeeperTest/PenaltyStage.h"

namespace vc {
namespace {
constexpr float kDiveDegrees = 35.0f;
constexpr float kDiveReach = 90.0f;
constexpr std::string_view kScoreKey = "Collab.Score";
constexpr std::string_view kGoalKey = "Collab.Goal";
constexpr std::string_view kSavedKey = "Collab.Saved";
constexpr float kResultSeconds = 1.1f;
constexpr float kPopSeconds = 0.12f;
constexpr float kSettleSeconds = 0.14f;
constexpr float kPopScale = 1.2f;
}  // namespace

void PenaltySceneView::Bind(const Refs& refs) {
    _football = &refs.football;
    _goalkeeper = &refs.goalkeeper;
    _stage = &refs.stage;
}

void PenaltySceneView::Awake() {
    // Without a UI or a layout the canvas reference stays unset, and LateUpdate() then returns at
    // once, so nothing is subscribed or drawn.
    if (Engine().ui == nullptr) {
        return;
    }
    engine::UILayoutLoader loader;
    engine::UIElement* root = loader.LoadFile(_layoutFile, Engine().ui->Root()).Root();
    if (root == nullptr) {
        return;
    }
    _canvas = root;
    _pitch = root->Find("Pitch");
    _keeper = root->Find("Pitch/Keeper");
    _keeperPicture = root->Find("Pitch/Keeper/Picture");
    _ball = root->Find("Pitch/Ball");
    _score = root->Find("Score/Text");
    _result = root->Find("Result");
    _resultText = root->Find("Result/Text");
    _subs.Add(_goalkeeper->BloggerShownAction, [this](BloggersEnum blogger) {
        if (auto* picture = _keeperPicture.Get<engine::Image>()) {
            picture->SetSprite("Blogger_" + EnumName(blogger));
        }
    });
    _subs.Add(_football->PenaltyResultAction, [this](bool saved) {
        ShowScore();
        ShowResult(saved);
    });
    _subs.Add(_football->KickAction, [this] { ShowScore(); });
}

void PenaltySceneView::OnDestroy() {
    // The callbacks capture this object, so they must be gone before it is.
    _subs.Clear();
}

bool PenaltySceneView::IsShown() const {
    auto* canvas = _canvas.Get<engine::Canvas>();
    return canvas != nullptr && canvas->Enabled();
}

bool PenaltySceneView::IsPitchShown() const {
    const engine::UIElement* pitch = _pitch.Get();
    // The canvas is checked too, because the pitch keeps its last active flag while the scene is
    // not playing.
    return IsShown() && pitch != nullptr && pitch->ActiveSelf();
}

std::string PenaltySceneView::ResultText() const {
    const engine::UIElement* result = _result.Get();
    auto* text = _resultText.Get<engine::Text>();
    return result != nullptr && result->ActiveSelf() && text != nullptr ? text->GetText()
                                                                        : std::string();
}

void PenaltySceneView::ShowResult(bool saved) {
    engine::UIElement* result = _result.Get();
    auto* text = _resultText.Get<engine::Text>();
    if (result == nullptr || text == nullptr || Engine().localization == nullptr) {
        return;
    }
    text->SetText(Engine().localization->Localize(saved ? kSavedKey : kGoalKey));
    if (auto* pill = result->Get<engine::Image>()) {
        // A goal is the channel's joy, a save the guest's: gold and blue.
        pill->SetColor(engine::Color::FromHex(saved ? "#38C6FF" : "#FFB020"));
    }
    // Age and scale are reset before the element is activated, so a new message starts from
    // nothing instead of flashing at the previous size. A message still on show simply starts
    // over.
    _resultAge = 0.0f;
    result->Transform().SetLocalScale(0.0f);
    result->SetActive(true);
}

// Pops up, settles, and goes after a moment.
void PenaltySceneView::AnimateResult(float dt) {
    engine::UIElement* result = _result.Get();
    if (result == nullptr || !result->ActiveSelf()) {
        return;
    }
    _resultAge += dt;
    if (_resultAge >= kResultSeconds) {
        result->SetActive(false);
        return;
    }
    // The scale rises from 0 to 1.2 in the first 0.12 seconds, eases back to 1 over the next 0.14
    // and holds until the message is hidden at 1.1. At age 0.06 it is 0.6, and at 0.19 it is 1.2 -
    // 0.2 * 0.5 = 1.1.
    float scale = 1.0f;
    if (_resultAge < kPopSeconds) {
        scale = kPopScale * _resultAge / kPopSeconds;
    } else if (_resultAge < kPopSeconds + kSettleSeconds) {
        scale = kPopScale + (1.0f - kPopScale) * (_resultAge - kPopSeconds) / kSettleSeconds;
    }
    result->Transform().SetLocalScale(scale);
}

const std::string& PenaltySceneView::ScoreText() const {
    // The text is returned by reference, so the empty fallback has to outlive the call.
    static const std::string kNone;
    auto* text = _score.Get<engine::Text>();
    return text != nullptr ? text->GetText() : kNone;
}

void PenaltySceneView::ShowScore() {
    auto* text = _score.Get<engine::Text>();
    if (text == nullptr || Engine().localization == nullptr) {
        return;
    }
    // A kick in flight is not decided yet.
    const bool inFlight = _football->Ball().State() == BallState::Flight;
    // The controller counts a kick as the ball leaves, and goals are whatever is decided and not
    // saved. With 5 kicks, 2 saves and the fifth in the air, 4 are decided and the score reads 2
    // goals to 2 saves.
    const int decided = _football->Kicks() - (inFlight ? 1 : 0);
    text->SetText(Engine().localization->Localize(kScoreKey, decided - _football->Saves(),
                                                  _football->Saves()));
}

void PenaltySceneView::LateUpdate() {
    auto* canvas = _canvas.Get<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    const bool playing = _football->IsPlaying();
    // Runs only when the scene starts or stops: the score is refreshed, and a message left from
    // the previous scene is hidden so it does not reappear in the next.
    if (canvas->Enabled() != playing) {
        canvas->SetEnabled(playing);
        ShowScore();
        if (engine::UIElement* result = _result.Get()) {
            result->SetActive(false);
        }
    }
    if (!playing) {
        return;
    }
    // Comes before the flat picture's early return, because the message is shown over the 3D stage
    // as well.
    AnimateResult(Engine().clock != nullptr ? Engine().clock->DeltaTime() : 0.0f);
    engine::UIElement* pitch = _pitch.Get();
    const bool flat = !_stage->IsStaged();
    if (pitch != nullptr && pitch->ActiveSelf() != flat) {
        pitch->SetActive(flat);
    }
    if (!flat) {
        return;
    }
    if (engine::UIElement* keeper = _keeper.Get()) {
        // The pose follows the last trigger and not IsDiving(), so the lean holds until the patrol
        // sends its next one.
        const std::string_view trigger = _goalkeeper->LastTrigger();
        const float dive = trigger == GoalkeeperBehaviour::kJumpLeft    ? -1.0f
                           : trigger == GoalkeeperBehaviour::kJumpRight ? 1.0f
                                                                        : 0.0f;
        // Maps 0..1 to -1..1 and keeps the patrol within 80% of the half width: with the default
        // 190 the ends are at -152 and 152. A left dive from the left end reaches -152 - 90 =
        // -242.
        const float x = (_goalkeeper->Position() * 2.0f - 1.0f) * _goalHalfWidthOnScreen * 0.8f;
        keeper->Transform().SetAnchoredPosition(
            {x + dive * kDiveReach, keeper->Transform().AnchoredPosition().y});
        keeper->Transform().SetRotation(-dive * kDiveDegrees);
    }
    if (engine::UIElement* ball = _ball.Get()) {
        const engine::Vector3 at = _football->Ball().Position();
        // Depth and height share the vertical screen axis. With the default sizes, a ball at
        // (-1.6, 1.0, 9.0) lands at x = -190 and y = 360 + 40 = 400.
        ball->Transform().SetAnchoredPosition(
            {at.x / _goalHalfWidth * _goalHalfWidthOnScreen,
             at.z / _goalDistance * _goalDistanceOnScreen + at.y * 40.0f});
    }
}

}  // namespace vc
