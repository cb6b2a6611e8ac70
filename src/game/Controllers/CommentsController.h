#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/ui/ElementRef.h"
#include "game/Interfaces/IAchievementNotificationable.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class AdsManager;
class DataManager;
class FlyingCurrencyController;
class IdleManager;

// After every third video the viewers leave a series of comments; the player likes or
// dislikes each one. The comment's colour tells which answer is right: a right one pays a
// little, a whole series right earns a bonus that a video doubles. Texts and nicknames are
// the localisation tables' "Comment.{0}" and "Comment.Nick.{0}". Layout: content/ui/comments.json.
class CommentsController final : public BaseUIPanel, public IAchievementNotificationable {
public:
    static constexpr std::string_view _rewardFormat = "{0}<sprite name=Soft>";
    static constexpr std::string_view kDoublePlacement = "Comments_X2";

    struct Refs {
        DataManager& data;
        AdsManager& ads;
        IdleManager& idle;
        FlyingCurrencyController& flyingCurrency;
    };
    void Bind(const Refs& refs);

    CommentsController();
    ~CommentsController() override;

    void Awake() override;
    void OnDestroy() override;

    // Opens only when the videos recorded so far make a multiple of three.
    void OpenPanel() override;

    bool IsPositiveComment() const { return _isPositiveComment; }
    int AnsweredComments() const { return _answeredComments; }
    int CorrectlyAnsweredComments() const { return _correctlyAnsweredComments; }
    // Comments in this series (fewer than configured when the tables hold fewer texts).
    int SeriesLength() const;
    double RewardCount() const { return _rewardCount; }
    const std::string& CommentText() const;

    std::string _layoutFile = "comments.json";
    std::int32_t _afterRecordVideosShowCount = 3;
    std::int32_t _commentsCount = 10;
    float _progressBarFillDuration = 0.3f;
    std::vector<std::string> _avatarSprites;
    engine::Color _positiveCommentColor{0.12f, 0.55f, 0.30f, 1.0f};
    engine::Color _negativeCommentColor{0.85f, 0.20f, 0.25f, 1.0f};

private:
    void ReadSettings();
    void BindLayout(engine::UIElement& root);
    void ReadCounts();
    void StartSeries();
    void BuildComment();
    void Answer(bool liked);
    void FinishSeries();
    void ResetProgress();
    void MoveSlider(float value);
    void OnBonusAnswered(bool doubled);
    std::string Localize(std::string_view key) const;
    int Random(int maxExclusive) const;

    DataManager* _dataManager = nullptr;
    AdsManager* _adsManager = nullptr;
    IdleManager* _idleManager = nullptr;
    FlyingCurrencyController* _flyingCurrencyController = nullptr;

    engine::ElementRef _flyingCurrencyPoint;
    engine::ElementRef _likeButton;
    engine::ElementRef _dislikeButton;
    engine::ElementRef _closePanelButton;
    engine::ElementRef _commentatorAvatar;
    engine::ElementRef _commentatorNickname;
    engine::ElementRef _commentText;
    engine::ElementRef _commentBubble;
    engine::ElementRef _progressText;
    engine::ElementRef _commentProgressSlider;

    bool _isPositiveComment = true;
    std::int32_t _correctlyAnsweredComments = 0;
    std::int32_t _answeredComments = 0;
    std::int32_t _randomCommentsCount = 0;
    std::int32_t _randomNicksCount = 0;
    double _rewardCount = 100.0;
    // The texts of this series, drawn without repeats.
    std::vector<int> _seriesTexts;
    engine::Color _positiveBubbleColor{0.90f, 0.98f, 0.93f, 1.0f};
    engine::Color _negativeBubbleColor{1.0f, 0.92f, 0.92f, 1.0f};
    engine::Subscriptions _subs;
};

}  // namespace vc
