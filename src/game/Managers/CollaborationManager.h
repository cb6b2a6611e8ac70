#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Models/CollaborationData.h"

namespace vc {

class AdsManager;
class CollabRoomController;
class DataManager;
class GameManager;
class IdleManager;
class MainUIController;
class VideoEndPanel;
class VideoProgressManager;

// Guest bloggers offer collaborations: between recordings a button with the guest shows on
// the main screen for a while; its offer, accepted with a rewarded video, takes the character
// to the football room for a penalty video that pays the offered reward, then back to the room
// the player came from. A collaboration under way survives a restart. Layout:
// content/ui/collaboration.json; guests: content/collaborations.json.
class CollaborationManager final : public engine::Component {
public:
    static constexpr std::string_view _rewardFormat =
        "<sprite name=Soft> {0}   <sprite name=Subcrisbers_Yellow> {1}";
    static constexpr std::string_view kPlacement = "Placement_Collab";
    // The offered reward of a collaboration under way, kept so that a restart pays it too.
    static constexpr std::string_view kSoftRewardKey = "collaborationSoftRewardKey";
    static constexpr std::string_view kSubscribersRewardKey = "collaborationSubscribersRewardKey";

    engine::Action<RoomEnum, TopicEnum> SelectCollabRoomTopic;
    engine::Action<> CollabRoomTopicFinished;
    engine::Action<> SelectCollaborationTopic;
    double CollaborationSoftReward = 0.0;
    double CollaborationSubscribersReward = 0.0;

    struct Refs {
        DataManager& data;
        IdleManager& idle;
        VideoProgressManager& recording;
        GameManager& game;
        AdsManager& ads;
        VideoEndPanel& videoEnd;
        MainUIController& mainScreen;
        CollabRoomController& footballRoom;
        // Moments when no offer may show (a shop covering the room, the tutorial); optional.
        std::vector<std::function<bool()>> offerBlockers;
    };
    void Bind(const Refs& refs);

    CollaborationManager();
    ~CollaborationManager() override;

    void Awake() override;
    void OnDestroy() override;

    // When the first room is built: the button routine starts unless a video records; a
    // collaboration under way gets its reward back.
    void PrepareCollaborationManager();
    // Opens the offer; the rewards it shows (also in the two fields).
    std::pair<double, double> StartCollaboration();
    // As the offer's "not now" (the back key).
    void DeclineCollaboration() { OnDecline(); }

    bool IsButtonShown() const;
    bool IsOfferOpen() const;
    bool IsButtonRoutineRunning() const { return static_cast<bool>(_collaborationButtonCor); }
    BloggersEnum OfferedBlogger() const;
    const std::string& RewardText() const;

    std::string _layoutFile = "collaboration.json";
    std::string _contentFile;  // empty: content/collaborations.json
    std::vector<CollaborationData> _collaborationDatas;
    TopicEnum _collaborationTopicEnum = TopicEnum::Collaboration;
    float _collaborationButtonReloadDelay = 30.0f;
    float _collaborationButtonActiveDelay = 15.0f;

private:
    void LoadContent();
    void BindLayout(engine::UIElement& root);
    bool IsOfferBlocked() const;
    void RestartButtonRoutine();
    void StopButtonRoutine();
    engine::Routine ButtonRoutine();
    void ShowButton(bool show);
    void ShowOffer(bool show);
    void OnDecline();
    void OnAccept();
    void OnAdvertAnswered(bool success);
    void OnRecordStarted();
    void OnRecordFinished();
    void StoreReward(bool underWay);

    DataManager* _dataManager = nullptr;
    IdleManager* _idleManager = nullptr;
    VideoProgressManager* _videoProgressManager = nullptr;
    GameManager* _gameManager = nullptr;
    AdsManager* _adsManager = nullptr;
    VideoEndPanel* _videoEndPanel = nullptr;
    MainUIController* _mainUIController = nullptr;
    CollabRoomController* _footballRoom = nullptr;
    std::vector<std::function<bool()>> _offerBlockers;

    engine::ElementRef _collaborationPopupCanvas;
    engine::ElementRef _openCollaborationPopupButton;
    engine::ElementRef _startCollaborationButton;
    engine::ElementRef _declineCollaborationButton;
    engine::ElementRef _collaborationButtonImage;
    engine::ElementRef _collaborationPopupImage;
    engine::ElementRef _rewardText;
    engine::ElementRef _guestNameText;
    int _randomBlogger = 0;
    bool _isRoomCollaboration = false;
    bool _collabPlaying = false;
    engine::RoutineHandle _collaborationButtonCor;
    engine::Subscriptions _subs;
};

}  // namespace vc
