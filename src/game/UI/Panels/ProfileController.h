#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/SO/ButtonProgressDataSO.h"
#include "game/UI/Models/ButtonItemUIModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class SnapshotService;

class AudioManager;
class DataManager;
class PopUpUniversal;

// The profile: the channel's totals, renaming, the character's face and the channel awards, a
// ladder of subscriber thresholds. Reaching an award opens its pop-up; accepting it unlocks the
// award plaque in the room.
class ProfileController final : public BaseUIPanel {
public:
    static constexpr std::string_view kAwardNameKey = "Profile.{0}";
    static constexpr std::string_view kAwardPopUpText = "<sprite=3> {0}";
    static constexpr std::string_view kTopicNameKey = "Topics.{0}";
    static constexpr std::string_view kNoTopicKey = "Profile.NoTopic";
    // Shown in the face images until a snapshot of the character exists.
    static constexpr std::string_view kPlaceholderFaceSprite = "person";
    static constexpr float kFaceTweenSeconds = 0.5f;
    static constexpr float kSmallFaceHeight = 65.0f;
    static constexpr float kSmallFaceScale = 0.67f;

    engine::Action<float> ButtonProgressUpdateAction;
    engine::Action<> ButtonUnlockAction;
    engine::Action<> SettingsPanelOpenAction;

    struct Refs {
        DataManager& data;
        PopUpUniversal& popUps;
        AudioManager& audio;
        SnapshotService* snapshots = nullptr;  // optional: without it the faces show a placeholder
    };

    ProfileController() { _panelType = UIPanelEnum::Profile; }

    // Once, before Awake.
    void Bind(const Refs& refs) {
        _dataManager = &refs.data;
        _popUpUniversal = &refs.popUps;
        _audioManager = &refs.audio;
        _snapshotService = refs.snapshots;
    }

    // Builds the layout and reads the award ladder unless the scene set them; subscribes to the
    // subscribers balance and to language changes.
    void Awake() override;
    void OnDestroy() override;

    void OpenPanel() override;
    // Rebuilds the award lines and the award index from the balance (once the player state is
    // loaded).
    void PrepareData();
    void TakeSnapshot();
    void CloseWardrobe();
    void SmallImage();
    void BigImage();

    // Index of the next award to reach; -1 until prepared, the number of awards when all are.
    std::int32_t ProgressButtonIndex() const { return _currentButtonIndex; }
    const std::vector<ButtonItemUIModel>& ButtonItems() const { return _buttonItemUIModels; }
    // Awards reached but whose pop-up has not been shown and closed yet (the first is showing).
    std::size_t PendingAwardPopUps() const { return _pendingAwards.size(); }

    // Set in the scene, or found in the layout.
    std::vector<ButtonProgressDataSO> _buttonProgressDataSOs;
    std::vector<ButtonItemUIModel> _buttonItemUIModels;
    engine::ElementRef _closeProfileButton;
    engine::ElementRef _settingsButton;
    engine::ElementRef _smallFaceImageTransform;
    engine::ElementRef _channelInputField;
    engine::ElementRef _totalViewsText;
    engine::ElementRef _totalSubscribersText;
    engine::ElementRef _totalRecordVideosText;
    engine::ElementRef _mostRecordTopicText;
    engine::ElementRef _currencyFaceShotImage;
    engine::ElementRef _profileFaceShotImage;
    std::string _openStateSprite = "check";
    // Relative to content/ui and content/; empty: the scene provides them.
    std::string _layoutFile = "profile.json";
    std::string _awardsFile = "awards.json";
    // The currency panel's face, which this panel drives (built by that panel).
    std::string _currencyFacePath = "CurrencyPanel/TopBar/Account/Face";

private:
    void BindLayout(engine::UIElement& root);
    void BuildAwardRows(engine::UIElement& list);
    void BindButton(const engine::ElementRef& button, void (ProfileController::*reaction)());
    void OnCloseClicked();
    void OnSettingsClicked();
    void OnChannelNameEdited(const std::string& name);
    void OnCurrencyUpdated(CurrencyEnum currency);
    void OnLanguageChanged();
    void RefreshTexts();
    // Flashes the name field red and shakes it.
    void RefuseName();
    void MarkReached(std::size_t index);
    void SetLineProgress(std::size_t index, float value);
    // The bar towards the next award: the first one's fraction, or the way between two awards.
    void ReportProgress(double subscribers);
    void QueueAwardPopUp(std::size_t award);
    engine::Routine ShowAwardPopUps();
    void ShowAwardPopUp(std::size_t award);
    void MoveSmallFace(float height, float scale);
    engine::Routine WaitForShot();
    void StartWaitForShot();
    // The square picture of the host, when the snapshot service has one.
    bool FaceSnapshotExists() const;
    void TakeFaceSnapshot();
    void ApplyFaceSnapshot();
    // TODO(feature): analytics; records nothing until the analytics manager is wired.
    void LogYoutubeButtonClaimed(int /*index*/) {}
    PopUpUniversal* PopUps() const;
    AudioManager* Audio() const;

    DataManager* _dataManager = nullptr;
    PopUpUniversal* _popUpUniversal = nullptr;
    AudioManager* _audioManager = nullptr;
    engine::Subscriptions _subs;
    std::int32_t _currentButtonIndex = -1;
    std::deque<std::size_t> _pendingAwards;
    engine::RoutineHandle _awardPopUpRoutine;
    engine::RoutineHandle _shotRoutine;
    engine::TweenHandle _faceMove;
    engine::TweenHandle _faceScale;
    SnapshotService* _snapshotService = nullptr;
    engine::TweenHandle _nameFlash;
    engine::TweenHandle _nameShake;
};

}  // namespace vc
