#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/SnapshotEnum.h"
#include "game/Enums/SoundEnum.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class AdsManager;
class DataManager;
class FlyingCurrencyController;
class GameManager;
class UpdateCurrency;

// Shows what a finished video earned (views as soft currency, and subscribers) and pays it,
// doubled after a rewarded advert if the player wants. Opens when the recording ends, before
// the channel's counters move on. Layout: content/ui/videoend.json.
class VideoEndPanel final : public BaseUIPanel {
public:
    static constexpr std::string_view kZero = "0";
    static constexpr std::string_view kTimeFormat = "{0:D2}:{1:D2}";
    static constexpr std::string_view kRecordVideoKey = "Record.Video";
    static constexpr std::string_view kVideoCounterKey = "VideoCounterKey";
    static constexpr std::string_view kDoublePlacement = "Video_Record_End_X2";
    // Plain collects skip the interstitial path until this many were stored.
    static constexpr int kInterstitialFromVideo = 3;

    // Picture of the finished video by shape; until the snapshot service plugs in, the panel
    // shows the character's room.
    using SnapshotSource = std::function<std::string(SnapshotEnum)>;

    engine::Action<> VideoEndWithIntAction;
    engine::Action<> VideoEndWithRewardAction;
    engine::Action<> VideoEndConfirmAction;

    struct Refs {
        FlyingCurrencyController& flyingCurrency;
        DataManager& data;
        GameManager& game;
        AdsManager& ads;
        UpdateCurrency& updateCurrency;
    };

    VideoEndPanel();

    // Once, before Awake.
    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    void SetCollaborationReward(double softReward, double subscribersReward);
    void ShowVideoEndInterstitial();
    void ClosePanelAfterCollect();
    // Shows the card again for a reward the last run did not collect (the game was closed
    // while it was up); the video is not counted again. Called once the room is built.
    void ReopenPendingReward();
    int VideoCount() const { return _videoCounter; }

    // The reward on offer.
    double ViewsCount() const { return _viewsCount; }
    double SubscribersCount() const { return _subscribersCount; }
    bool IsCollaboration() const { return _isCollaboration; }

    // TODO(feature): snapshots; the snapshot service plugs in here (tests set it).
    SnapshotSource _snapshotService;

    // Set in the scene, or taken from the layout by name.
    engine::ElementRef _collectButton;
    engine::ElementRef _collectAdsButton;
    engine::ElementRef _viewsCountText;
    engine::ElementRef _subscribersCountText;
    engine::ElementRef _videoLenghtText;
    engine::ElementRef _videoCountText;
    engine::ElementRef _videoScreenImage;
    engine::ElementRef _titleImage;
    std::string _rusTitleSprite = "sparkles";
    std::string _engTitleSprite = "party";

    // Editor values; the layout's "panel" section overrides them.
    std::int32_t _minRandomMinutes = 1;
    std::int32_t _maxRandomMinutes = 61;
    std::int32_t _minRandomSeconds = 1;
    std::int32_t _maxRandomSeconds = 61;
    std::string _snapshotPlaceholder = "Room_{0}";
    std::string _layoutFile = "videoend.json";

private:
    void ReadPanelSettings();
    void BindParts(engine::UIElement& root);
    void ListenTo(const engine::ElementRef& button, std::function<void()> handler);

    void OnRecordFinished();
    void Show(int videoNumber);
    void OnCollectClicked();
    void OnCollectAdsClicked();
    void OnDoubleAdvertWatched(bool success);
    void OnLanguageChanged();

    void Pay(double factor);
    void FlyCoins(std::function<void()> ready);
    void EndCollect();
    void SetButtonsInteractable(bool interactable);
    void SetText(const engine::ElementRef& ref, std::string text);
    int RandomIn(int minInclusive, int maxExclusive);
    std::string SnapshotSprite() const;
    static void PlaySound(SoundEnum sound);

    FlyingCurrencyController* _flyingCurrencyController = nullptr;
    DataManager* _dataManager = nullptr;
    GameManager* _gameManager = nullptr;
    AdsManager* _adsManager = nullptr;
    UpdateCurrency* _updateCurrency = nullptr;

    double _viewsCount = 0.0;
    double _subscribersCount = 0.0;
    double _collaborationRewardSoft = 0.0;
    double _collaborationRewardSubscribers = 0.0;
    bool _isCollaboration = false;
    std::int32_t _videoCounter = 0;

    engine::Subscriptions _subs;
};

}  // namespace vc
