/*
 * Runs a short quiz on a panel: each comment is liked or disliked, and answers that match its
 * colour pay soft currency. OpenPanel decides whether a series is due, StartSeries shuffles the
 * text indices, and BuildComment shows one comment at a time. Answer does the counting and paying,
 * then either builds the next comment or calls FinishSeries, which resets and closes.
 * _answeredComments is both the progress shown and the position in the shuffled list. Bind must
 * have supplied the managers before OpenPanel runs.
 */
#include "game/Controllers/CommentsController.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/SoundEnum.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

constexpr std::string_view kHeaderKey = "Comments.Header";
constexpr std::string_view kCountKey = "Comments.Count";
constexpr std::string_view kNicksCountKey = "Comments.NicksCount";
constexpr std::string_view kNickKey = "Comment.Nick.{0}";
constexpr std::string_view kTextKey = "Comment.{0}";
// Multiples of the idle income: with TotalAccural at 50, a right answer pays 100 and a perfect
// series 750 more, or 1500 when doubled.
constexpr double kRightAnswerFactor = 2.0;
constexpr double kBonusFactor = 15.0;

void PlaySound(SoundEnum sound) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(sound);
    }
}

void SetText(const engine::ElementRef& ref, std::string text) {
    if (auto* label = ref.Get<engine::Text>()) {
        label->SetText(std::move(text));
    }
}

// Gives 0 for everything but a whole positive number that fits an int, and 0 makes OpenPanel
// refuse to start: "12" gives 12, while "12 a", "-3" and a key returned untranslated give 0.
int ParseCount(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

}  // namespace

CommentsController::CommentsController() {
    _panelType = UIPanelEnum::Comments;
}

CommentsController::~CommentsController() = default;

// Only addresses are kept, so the managers must outlive this panel.
void CommentsController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _adsManager = &refs.ads;
    _idleManager = &refs.idle;
    _flyingCurrencyController = &refs.flyingCurrency;
}

void CommentsController::Awake() {
    ReadSettings();
    if (engine::UIElement* root = BuildLayout(_layoutFile)) {
        BindLayout(*root);
    }
    // SeriesLength needs both the configured count and the table counts, so ResetProgress can size
    // the slider only after the settings and these counts are read.
    ReadCounts();
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { ReadCounts(); });
    }
    ResetProgress();
}

void CommentsController::OnDestroy() {
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void CommentsController::ReadSettings() {
    engine::UILayoutLoader loader;
    std::string text;
    if (!loader.ReadText(_layoutFile, text)) {
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // operator[] on a const JSON object requires the key to exist, hence the contains tests before
    // it. Without a usable section the members keep their defaults.
    if (!doc.is_object() || !doc.contains("comments") || !doc["comments"].is_object()) {
        return;
    }
    const nlohmann::json& section = doc["comments"];
    if (section.contains("avatars") && section["avatars"].is_array()) {
        for (const auto& sprite : section["avatars"]) {
            if (sprite.is_string()) {
                _avatarSprites.push_back(sprite.get<std::string>());
            }
        }
    }
    const auto color = [&section](const char* key, engine::Color& out) {
        if (section.contains(key) && section[key].is_string()) {
            out = engine::Color::FromHex(section[key].get<std::string>(), out);
        }
    };
    color("positiveCommentColor", _positiveCommentColor);
    color("negativeCommentColor", _negativeCommentColor);
    color("positiveBubbleColor", _positiveBubbleColor);
    color("negativeBubbleColor", _negativeBubbleColor);
    _commentsCount = std::clamp(section.value("commentsCount", _commentsCount), 1, 100);
}

void CommentsController::BindLayout(engine::UIElement& root) {
    BindPart(root, _likeButton, "Card/Buttons/Like");
    BindPart(root, _dislikeButton, "Card/Buttons/Dislike");
    BindPart(root, _closePanelButton, "Card/Close");
    BindPart(root, _commentatorAvatar, "Card/Comment/Avatar/Picture");
    BindPart(root, _commentatorNickname, "Card/Comment/Nickname");
    BindPart(root, _commentText, "Card/Comment/Bubble/Text");
    BindPart(root, _commentBubble, "Card/Comment/Bubble");
    BindPart(root, _progressText, "Card/Progress/Text");
    BindPart(root, _commentProgressSlider, "Card/Progress/Slider");
    // The reward effect is tied to the like button, even when a dislike was the right answer.
    _flyingCurrencyPoint = _likeButton;
    if (auto* like = _likeButton.Get<engine::Button>()) {
        _subs.Add(like->onClick, [this] { Answer(true); });
    }
    if (auto* dislike = _dislikeButton.Get<engine::Button>()) {
        _subs.Add(dislike->onClick, [this] { Answer(false); });
    }
    if (auto* close = _closePanelButton.Get<engine::Button>()) {
        _subs.Add(close->onClick, [this] {
            PlaySound(SoundEnum::ButtonClick);
            ClosePanel();
            // A series left early is lost.
            ResetProgress();
        });
    }
}

void CommentsController::ReadCounts() {
    _randomCommentsCount = ParseCount(Localize(kCountKey));
    _randomNicksCount = ParseCount(Localize(kNicksCountKey));
}

std::string CommentsController::Localize(std::string_view key) const {
    return Engine().localization != nullptr ? Engine().localization->Localize(key)
                                            : std::string(key);
}

// Results run from 0 to maxExclusive - 1. Without a generator it gives 0, which is still a valid
// index as long as the caller's list is not empty.
int CommentsController::Random(int maxExclusive) const {
    if (maxExclusive <= 1 || Engine().random == nullptr) {
        return 0;
    }
    return Engine().random->Range(0, maxExclusive);
}

int CommentsController::SeriesLength() const {
    return std::min(_commentsCount, _randomCommentsCount);
}

const std::string& CommentsController::CommentText() const {
    // The function returns a reference, so the empty result has to live on after the call.
    static const std::string kNone;
    auto* text = _commentText.Get<engine::Text>();
    return text != nullptr ? text->GetText() : kNone;
}

void CommentsController::OpenPanel() {
    const int videos = _dataManager->TotalRecordedVideos();
    // With the default interval of 3 this lets 4, 7, 10 and so on through; the first video is
    // excluded separately, since 0 % 3 is also 0.
    if (videos <= 1 || (videos - 1) % _afterRecordVideosShowCount != 0) {
        return;
    }
    if (_randomCommentsCount <= 0 || _randomNicksCount <= 0) {
        engine::Log::Error("Comments: the tables hold no comments or nicknames; no series");
        return;
    }
    if (_randomCommentsCount < _commentsCount) {
        engine::Log::Warning("Comments: " + std::to_string(_commentsCount) +
                             " comments a series but only " + std::to_string(_randomCommentsCount) +
                             " texts; the series is shorter");
    }
    BaseUIPanel::OpenPanel();
    StartSeries();
}

void CommentsController::StartSeries() {
    ResetProgress();
    // No text twice in one series.
    _seriesTexts.resize(static_cast<std::size_t>(_randomCommentsCount));
    std::iota(_seriesTexts.begin(), _seriesTexts.end(), 0);
    // Fisher-Yates shuffle: each place from the end swaps with itself or one before it, hence i +
    // 1 as the exclusive bound. Even if Random gave 0 each time, 0 1 2 3 would become 1 2 3 0,
    // still without repeats.
    for (int i = static_cast<int>(_seriesTexts.size()) - 1; i > 0; --i) {
        std::swap(_seriesTexts[static_cast<std::size_t>(i)],
                  _seriesTexts[static_cast<std::size_t>(Random(i + 1))]);
    }
    BuildComment();
}

void CommentsController::BuildComment() {
    // The mood is drawn apart from the text, so the same text can come up as either; only the
    // colours show which answer is right.
    _isPositiveComment = Random(2) == 1;
    if (auto* text = _commentText.Get<engine::Text>()) {
        text->SetColor(_isPositiveComment ? _positiveCommentColor : _negativeCommentColor);
    }
    if (auto* bubble = _commentBubble.Get<engine::Image>()) {
        bubble->SetColor(_isPositiveComment ? _positiveBubbleColor : _negativeBubbleColor);
    }
    if (auto* avatar = _commentatorAvatar.Get<engine::Image>();
        avatar != nullptr && !_avatarSprites.empty()) {
        avatar->SetSprite(_avatarSprites[static_cast<std::size_t>(
            Random(static_cast<int>(_avatarSprites.size())))]);
    }
    if (Engine().localization != nullptr) {
        const engine::Localization& l = *Engine().localization;
        SetText(_progressText, l.Localize(kHeaderKey, _answeredComments + 1, SeriesLength()));
        SetText(_commentatorNickname,
                l.Localize(engine::Format::Composite(kNickKey, Random(_randomNicksCount))));
        // A language change can raise SeriesLength above the number of shuffled texts; the
        // remainder keeps the index in range, so with 8 texts the ninth comment takes entry 0
        // again.
        const int text =
            _seriesTexts.empty()
                ? 0
                : _seriesTexts[static_cast<std::size_t>(_answeredComments) % _seriesTexts.size()];
        SetText(_commentText, l.Localize(engine::Format::Composite(kTextKey, text)));
    }
}

void CommentsController::Answer(bool liked) {
    // Clicks are ignored while the canvas is off or once the series is used up, so they neither
    // count nor pay.
    if (!IsCanvasEnable() || _answeredComments >= SeriesLength()) {
        return;
    }
    PlaySound(SoundEnum::ButtonClick);
    ++_answeredComments;
    MoveSlider(static_cast<float>(_answeredComments));
    if (liked == _isPositiveComment) {
        ++_correctlyAnsweredComments;
        _rewardCount = _idleManager->TotalAccural() * kRightAnswerFactor;
        _flyingCurrencyController->AddCurrency(_flyingCurrencyPoint.Get(), CurrencyEnum::Soft, 3,
                                               {});
        _dataManager->AddCurrecy(_rewardCount, CurrencyEnum::Soft);
    }
    // While the series keeps its length, this holds only on the last comment and with no mistake,
    // as right answers cannot outnumber answers. It is tested before FinishSeries, which clears
    // the counters.
    if (_correctlyAnsweredComments >= SeriesLength()) {
        // The popup can be answered after the series has ended, and its callbacks read this member
        // then; ResetProgress therefore leaves it alone.
        _rewardCount = _idleManager->TotalAccural() * kBonusFactor;
        if (PopUpUniversal* popUps = PopUpUniversal::Instance()) {
            PopUpBucket& popUp = popUps->OpenPopUp(
                PopUpEnum::CommentsX2PopUp, {},
                {PopUpInfoBucket(PopUpTextEnum::AdditiveInfo,
                                 engine::Format::Composite(
                                     _rewardFormat, ShortScale::ParseDouble(
                                                        _rewardCount, ShortScale::DefaultPrecision,
                                                        ShortScale::DefaultStartShortScale)))});
            popUp.SetCallback(ButtonEnum::Accept, [this] { OnBonusAnswered(false); });
            popUp.SetCallback(ButtonEnum::AcceptWithAdWatch, [this] {
                _adsManager->ShowRewardVideo(
                    [this](bool success) {
                        // An unsuccessful video pays nothing and does not close the popup here.
                        if (success) {
                            OnBonusAnswered(true);
                        }
                    },
                    kDoublePlacement);
            });
        }
    }
    if (_answeredComments < SeriesLength()) {
        BuildComment();
        return;
    }
    FinishSeries();
}

void CommentsController::OnBonusAnswered(bool doubled) {
    PlaySound(SoundEnum::CollectReward);
    _dataManager->AddCurrecy(doubled ? _rewardCount * 2.0 : _rewardCount, CurrencyEnum::Soft);
    if (PopUpUniversal* popUps = PopUpUniversal::Instance()) {
        popUps->ClosePopUp(PopUpEnum::CommentsX2PopUp);
    }
}

void CommentsController::FinishSeries() {
    // Raised for each series answered to the end, whatever the number of right answers; the close
    // button does not come through here.
    AchievementNotificationAction.Invoke(AchievementEventEnum::AnswerComments);
    ResetProgress();
    PlaySound(SoundEnum::ButtonClick);
    ClosePanel();
}

void CommentsController::ResetProgress() {
    _correctlyAnsweredComments = 0;
    _answeredComments = 0;
    if (auto* slider = _commentProgressSlider.Get<engine::Slider>()) {
        // The minimum of 1 keeps the slider's range from being empty when the tables gave no
        // texts.
        slider->SetMaxValue(static_cast<float>(std::max(1, SeriesLength())));
    }
    MoveSlider(0.0f);
    if (Engine().localization != nullptr) {
        SetText(_progressText,
                Engine().localization->Localize(kHeaderKey, 1, std::max(1, SeriesLength())));
    }
}

void CommentsController::MoveSlider(float value) {
    auto* slider = _commentProgressSlider.Get<engine::Slider>();
    if (slider == nullptr) {
        return;
    }
    if (Engine().tweens == nullptr) {
        slider->SetValueWithoutNotify(value);
        return;
    }
    // The tween can outlast the slider, so its callbacks hold the reference and look the slider up
    // each time; a raw pointer could dangle.
    const engine::ElementRef ref = _commentProgressSlider;
    // A fill still running is stopped first, or two tweens would write the value together. The new
    // one starts from wherever the slider stands.
    Engine().tweens->KillTarget(slider);
    Engine()
        .tweens
        ->To(
            [ref] {
                auto* s = ref.Get<engine::Slider>();
                return s != nullptr ? s->Value() : 0.0f;
            },
            [ref](float v) {
                if (auto* s = ref.Get<engine::Slider>()) {
                    s->SetValueWithoutNotify(v);
                }
            },
            value, _progressBarFillDuration)
        .SetTarget(slider);
}

}  // namespace vc
