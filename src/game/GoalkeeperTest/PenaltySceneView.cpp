#include "game/GoalkeeperTest/PenaltySceneView.h"

#include "engine/localization/Localization.h"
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
}  // namespace

void PenaltySceneView::Bind(const Refs& refs) {
    _football = &refs.football;
    _goalkeeper = &refs.goalkeeper;
    _stage = &refs.stage;
}

void PenaltySceneView::Awake() {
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
    _subs.Add(_goalkeeper->BloggerShownAction, [this](BloggersEnum blogger) {
        if (auto* picture = _keeperPicture.Get<engine::Image>()) {
            picture->SetSprite("Blogger_" + EnumName(blogger));
        }
    });
    _subs.Add(_football->PenaltyResultAction, [this](bool) { ShowScore(); });
    _subs.Add(_football->KickAction, [this] { ShowScore(); });
}

void PenaltySceneView::OnDestroy() {
    _subs.Clear();
}

bool PenaltySceneView::IsShown() const {
    auto* canvas = _canvas.Get<engine::Canvas>();
    return canvas != nullptr && canvas->Enabled();
}

bool PenaltySceneView::IsPitchShown() const {
    const engine::UIElement* pitch = _pitch.Get();
    return IsShown() && pitch != nullptr && pitch->ActiveSelf();
}

const std::string& PenaltySceneView::ScoreText() const {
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
    if (canvas->Enabled() != playing) {
        canvas->SetEnabled(playing);
        ShowScore();
    }
    if (!playing) {
        return;
    }
    engine::UIElement* pitch = _pitch.Get();
    const bool flat = !_stage->IsStaged();
    if (pitch != nullptr && pitch->ActiveSelf() != flat) {
        pitch->SetActive(flat);
    }
    if (!flat) {
        return;
    }
    if (engine::UIElement* keeper = _keeper.Get()) {
        const std::string_view trigger = _goalkeeper->LastTrigger();
        const float dive = trigger == GoalkeeperBehaviour::kJumpLeft    ? -1.0f
                           : trigger == GoalkeeperBehaviour::kJumpRight ? 1.0f
                                                                        : 0.0f;
        const float x = (_goalkeeper->Position() * 2.0f - 1.0f) * _goalHalfWidthOnScreen * 0.8f;
        keeper->Transform().SetAnchoredPosition(
            {x + dive * kDiveReach, keeper->Transform().AnchoredPosition().y});
        keeper->Transform().SetRotation(-dive * kDiveDegrees);
    }
    if (engine::UIElement* ball = _ball.Get()) {
        const engine::Vector3 at = _football->Ball().Position();
        ball->Transform().SetAnchoredPosition(
            {at.x / _goalHalfWidth * _goalHalfWidthOnScreen,
             at.z / _goalDistance * _goalDistanceOnScreen + at.y * 40.0f});
    }
}

}  // namespace vc
