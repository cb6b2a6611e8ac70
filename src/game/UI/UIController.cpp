/*
 * Connects the game's panels, controllers and managers: they raise events, and this class decides
 * who reacts and in what order. Bind stores pointers to them, Awake subscribes to their events
 * group by group, and the handlers do the rest. At startup, loaded data prepares the account
 * panel, a finished account starts the services, and a ready remote config builds the room, after
 * which recording and the tutorial are prepared. Several handlers depend on whether a video is
 * recording, because the menu, headers and camera differ then.
 */
#include "game/UI/UIController.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/BlogerAnimationController.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Controllers/CalendarController.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/CharacterAnimationController.h"
#include "game/Controllers/CharactersController.h"
#include "game/Controllers/CommentsController.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/ImageController.h"
#include "game/Controllers/NotificationablesController.h"
#include "game/Controllers/PetsController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Interfaces/IAchievementNotificationable.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/CalendarTimeManager.h"
#include "game/Managers/CollaborationManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/PushNotificationManager.h"
#include "game/Managers/RoomAchievementsManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/ServicesStarter.h"
#include "game/Managers/StoreManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"
#include "game/UI/Achievments/AchievementsPanel.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/BoostersPanel.h"
#include "game/UI/Panels/BottomMenuPanel.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/EquipmentInfoPanel.h"
#include "game/UI/Panels/EquipmentPointerController.h"
#include "game/UI/Panels/LocationUIController.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/ProfileController.h"
#include "game/UI/Panels/RateUsUIController.h"
#include "game/UI/Panels/SettingsPanel.h"
#include "game/UI/Panels/StorePanel.h"
#include "game/UI/Panels/TopicInfoPanel.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/UI/Spin/SpinController.h"
#include "game/Utils/SnapshotUtils/SnapshotService.h"
#include "game/Wardrobe/WardrobeManager.h"
#include "game/Wardrobe/WardrobePanel.h"
#include "game/Wardrobe/WardrobeRoomModel.h"
#include "game/ZooShop/ZooShopPanel.h"

namespace vc {
namespace {
// Read with a default of 0, so a player without a stored answer still counts as not having given
// one.
constexpr const char* kRateUsKey = "rateUsAccept";
// Video counts of 5, 10 and 15 leave no remainder and qualify; 6 leaves 1 and does not.
constexpr int kRateUsEvery = 5;
}  // namespace

// Has to run before Awake, which uses these pointers without null checks. Only addresses are kept,
// so the objects must live as long as this controller's handlers can be called.
void UIController::Bind(const Refs& refs) {
    _videoEndPanel = &refs.videoEndPanel;
    _currencyPanel = &refs.currencyPanel;
    _bottomMenuPanel = &refs.bottomMenuPanel;
    _mainUIController = &refs.mainUIController;
    _profileController = &refs.profileController;
    _accountSettingsPanel = &refs.accountSettingsPanel;
    _equipmentController = &refs.equipmentController;
    _topicsController = &refs.topicsController;
    _topicInfoPanel = &refs.topicInfoPanel;
    _settingsPanel = &refs.settingsPanel;
    _rateUsUIController = &refs.rateUsUIController;
    _gameManager = &refs.game;
    _roomsManager = &refs.rooms;
    _videoProgressManager = &refs.videoProgress;
    _dataManager = &refs.data;
    _idleManager = &refs.idle;
    _servicesStarter = &refs.servicesStarter;
    _pushNotificationManager = &refs.pushNotificationManager;
    _cameraController = &refs.camera;
    _equipmentPointerController = &refs.equipmentPointer;
    _locationUIController = &refs.locations;
    _equipmentInfoPanel = &refs.equipmentInfoPanel;
    _roomTaskManager = &refs.roomTaskManager;
    _compositeRoomTaskHeader = &refs.compositeRoomTaskHeader;
    _roomAchievementsManager = &refs.roomAchievementsManager;
    _notificationablesController = &refs.notificationables;
    _boostersController = &refs.boostersController;
    _boostersPanel = &refs.boostersPanel;
    _storePanel = &refs.storePanel;
    _storeManager = &refs.storeManager;
    _achievementsPanel = &refs.achievementsPanel;
    _attentionItemsController = &refs.attentionItems;
    _calendarController = &refs.calendarController;
    _calendarTimeManager = &refs.calendarTimeManager;
    _commentsController = &refs.commentsController;
    _collaborationManager = &refs.collaborationManager;
    _tutorialManager = &refs.tutorialManager;
    _charactersController = &refs.characters;
    _characterAnimationController = &refs.characterAnimation;
    _wardrobePanel = &refs.wardrobePanel;
    _wardrobeManager = &refs.wardrobeManager;
    _wardrobeRoomModel = &refs.wardrobeRoomModel;
    _imageController = &refs.imageController;
    _spinController = &refs.spinController;
    _zooShopPanel = &refs.zooShopPanel;
    _petsController = &refs.petsController;
    _snapshotService = &refs.snapshotService;
    _blogerAnimationController = &refs.blogerAnimation;
}

// Meant to run once, after Bind: a second call would add every handler again, and one event would
// then be handled twice.
void UIController::Awake() {
    // The order of subscription decides the order of reactions on a shared event.
    SubscribeToRecording();
    SubscribeToPlayerState();
    SubscribeToMenus();
    SubscribeToAccount();
    SubscribeToTopics();
    SubscribeToVideoEnd();
    SubscribeToDeviceServices();
    SubscribeToScene();
    // RoomLevelUpdatedAction shows why the order matters. The level display registers here and the
    // task checks register in SubscribeToEconomy below, so the display is updated before a level
    // change can complete a task.
    SubscribeToLocations();
    SubscribeToEconomy();
    SubscribeToProgression();
    SubscribeToCollaborations();
    SubscribeToTutorial();
    SubscribeToWardrobe();
    SubscribeToImage();
    // This event belongs to the class and not to a bound object, so it needs no pointer from Bind.
    _subs.Add(RemoteConfigManager::RemoteConfigReadyAction, [this] { OnConfigReady(); });
}

void UIController::SubscribeToRecording() {
    _subs.Add(_gameManager->PauseRecordAction, [this] { OnRecordPaused(); });
    _subs.Add(_gameManager->ContinueRecordAction, [this] { OnRecordContinue(); });
    _subs.Add(_gameManager->FinishRecordAction, [this] { OnRecordFinished(); });
    _subs.Add(_gameManager->StartRecordAction, [this] { OnRecordStarted(); });
}

void UIController::SubscribeToScene() {
    // The equipment pointers belong to the zoomed-out view. Their targets are read again on every
    // entry, because the current room or its items may have changed since the last one.
    _subs.Add(_cameraController->CameraRoomZoomOutAction, [this] {
        _equipmentPointerController->OpenPanel();
        _equipmentPointerController->UpdateEquipmentPointers(_roomsManager->GetCurrentRoomItems());
    });
    _subs.Add(_cameraController->CameraRoomZoomOutExitAction,
              [this] { _equipmentPointerController->ClosePanel(); });
    _subs.Add(_accountSettingsPanel->FirstLoginAction,
              [this] { _cameraController->EnableSelectionCamera(); });
}

void UIController::SubscribeToLocations() {
    LocationUIController& locations = *_locationUIController;
    _subs.Add(_bottomMenuPanel->LocationsPanelOpenAction, [this] { LocationPanelOpenOnClick(); });
    _subs.Add(locations.RoomSelectAction, [this](RoomEnum room) { OnRoomSelected(room); });
    _subs.Add(locations.RoomUnlockAction, [this](RoomEnum room) { OnRoomUnlocked(room); });
    _subs.Add(locations.ClosedRoomSelectAction,
              [this](RoomEnum room) { OnClosedRoomSelected(room); });
    // The main UI and the bottom menu give way while the locations panel is open, and both come
    // back when it closes.
    _subs.Add(locations.PanelOpenedAction, [this] {
        _mainUIController->ClosePanel();
        _bottomMenuPanel->ClosePanel();
    });
    _subs.Add(locations.PanelClosedAction, [this] {
        _mainUIController->OpenPanel();
        _bottomMenuPanel->OpenPanel();
    });
    _subs.Add(_dataManager->RoomLevelUpdatedAction, [this](RoomEnum room, float level) {
        _locationUIController->UpdateLocationLevel(room, level);
    });
}

void UIController::LocationPanelOpenOnClick() {
    // Rooms cannot be switched from the menu while a video is recording, so the player gets a
    // message in place of the panel.
    if (IsRecording()) {
        _locationUIController->ShowLocationsAccessToaster();
    } else {
        _locationUIController->OpenPanel();
    }
}

void UIController::SubscribeToPlayerState() {
    _subs.Add(_dataManager->DataLoadAction, [this] { OnDataLoaded(); });
    _subs.Add(_dataManager->CurrencyNotEnoughAction,
              [this] { _currencyPanel->OnCurrencyNotEnough(); });
    _subs.Add(_profileController->ButtonProgressUpdateAction,
              [this](float value) { _currencyPanel->SetSliderValue(value); });
}

void UIController::SubscribeToMenus() {
    _subs.Add(_bottomMenuPanel->StartRecordAction, [this] { _topicsController->OpenPanel(); });
    _subs.Add(_bottomMenuPanel->BoostVideoRecordAction,
              [this] { _videoProgressManager->ForceEndRecord(); });
    _subs.Add(_currencyPanel->ProfilePanelOpenAction, [this] { _profileController->OpenPanel(); });
    _subs.Add(_currencyPanel->OpenTopicsAction, [this] { OnTopicsOpenedFromCurrencyPanel(); });
    // The same tap count goes to three receivers. Both animation controllers get it before the
    // recording progress does.
    _subs.Add(_mainUIController->TapDoneAction, [this](int taps) {
        _blogerAnimationController->TapDone(taps);
        _characterAnimationController->TapDone(taps);
        _videoProgressManager->TapDone(taps);
    });
}

void UIController::SubscribeToAccount() {
    _subs.Add(_accountSettingsPanel->AccountSetupAction, [this] { OnAccountSetuped(); });
    _subs.Add(_accountSettingsPanel->SelectGenderAction,
              [this](GenderEnum gender) { _charactersController->GenderSelect(gender); });
    _subs.Add(_accountSettingsPanel->SkinColorChangedAction,
              [this](engine::Color color) { _charactersController->SkinColorChange(color); });
}

void UIController::SubscribeToTopics() {
    _subs.Add(_topicsController->SelectTopicAction,
              [this](RoomEnum room, TopicEnum topic) { OnTopicSelected(room, topic); });
}

void UIController::SubscribeToVideoEnd() {
    _subs.Add(_videoEndPanel->VideoEndConfirmAction, [this] { OnVideoEndConfirmed(); });
    _subs.Add(_videoEndPanel->VideoEndWithIntAction, [this] { OnVideoEndedWithInt(); });
    _subs.Add(_videoEndPanel->VideoEndWithRewardAction, [this] { OnVideoEndedWithReward(); });
}

void UIController::SubscribeToDeviceServices() {
    _subs.Add(_profileController->SettingsPanelOpenAction, [this] { _settingsPanel->OpenPanel(); });
}

void UIController::SubscribeToProgression() {
    _subs.Add(_mainUIController->OpenCalendarAction, [this] { _calendarController->OpenPanel(); });
    _subs.Add(_calendarController->DailyRewardAchievedAction,
              [this] { _calendarTimeManager->SetCalendarRewardFullTimeNotification(); });
    // Two events lead to one panel, so the handler is written once and copied into both
    // subscriptions.
    auto open = [this] { _achievementsPanel->OpenPanel(); };
    _subs.Add(_mainUIController->OpenAchievmentAction, open);
    _subs.Add(_bottomMenuPanel->AchievementsPanelOpenAction, open);
}

void UIController::SubscribeToTutorial() {
    // Room tasks count, and their header shows, once the tutorial is behind the player.
    _subs.Add(_tutorialManager->TutorialCompletedAction, [this] { OnTutorialFinished(); });
}

void UIController::SubscribeToCollaborations() {
    // The offer hands its reward to the video-end panel itself, once it is accepted.
    _subs.Add(_mainUIController->CollaborationAction,
              [this] { _collaborationManager->StartCollaboration(); });
    // The collaboration's room and topic go through the topics controller and not straight to
    // OnTopicSelected, which listens to that controller's SelectTopicAction.
    _subs.Add(_collaborationManager->SelectCollabRoomTopic, [this](RoomEnum room, TopicEnum topic) {
        _topicsController->SelectTopic(room, topic);
    });
    _subs.Add(_collaborationManager->CollabRoomTopicFinished,
              [this] { OnRoomCollaborationFinished(); });
}

// Leads the player back to the room that was current before. SetRoom comes first because
// PrepareCurrentRoom takes no room and works on the current one. Nothing has to follow the build,
// hence the callback that does nothing.
void UIController::OnRoomCollaborationFinished() {
    _dataManager->SetRoom(_dataManager->PreviousRoom());
    PrepareCurrentRoom([] {});
}

void UIController::SubscribeToWardrobe() {
    _subs.Add(_bottomMenuPanel->WardrobePanelOpenAction, [this] { _wardrobePanel->OpenPanel(); });
    _subs.Add(_wardrobePanel->PanelOpenedAction, [this] { OnWardrobeOpened(); });
    _subs.Add(_wardrobePanel->PanelClosedAction, [this] { OnWardrobeClosed(); });
    _subs.Add(_wardrobePanel->PetShopOpenAction, [this] {
        _wardrobePanel->ForceClosePanel();
        _zooShopPanel->OpenPanel();
    });
    _subs.Add(_zooShopPanel->PanelOpenedAction, [this] { OnZooShopOpened(); });
    // The pet shop leaves through the wardrobe's handler, since OnDressingRoomEntered set up the
    // same state for both.
    _subs.Add(_zooShopPanel->PanelClosedAction, [this] { OnWardrobeClosed(); });
    _subs.Add(_wardrobeManager->WardrobeItemPurchaseAction,
              [this] { _wardrobeRoomModel->SetPurchaseFeedback(); });
}

void UIController::SubscribeToImage() {
    // Prepared before it opens, so the panel does not come up with the data of its last visit.
    _subs.Add(_mainUIController->OpenImagePanelAction, [this] {
        _imageController->PrepareImageData();
        _imageController->OpenPanel();
    });
    _subs.Add(_imageController->SpinReadyAction,
              [this](ImageEnum part) { _spinController->SpinReady(part); });
}

// Each way into the dressing room picks its own camera and leaves the remaining steps to the
// common method.
void UIController::OnWardrobeOpened() {
    _cameraController->WardrobeOpenedCameraSwitch();
    OnDressingRoomEntered();
}

void UIController::OnZooShopOpened() {
    _cameraController->EnableWarsrobePetZoomInCamera();
    OnDressingRoomEntered();
}

// The wardrobe and the pet shop share the dressing room.
void UIController::OnDressingRoomEntered() {
    // OnWardrobeClosed reverses these steps, so a step added here needs its counterpart there.
    _petsController->MoveToWardrobePos();
    _characterAnimationController->MoveToWardrobePos();
    _wardrobeRoomModel->EnableRoom();
    _mainUIController->ClosePanel();
    _bottomMenuPanel->ClosePanel();
}

void UIController::OnWardrobeClosed() {
    // The new look for the profile, taken in the dressing room before it goes.
    _snapshotService->TakeSnapshot(SnapshotEnum::Square);
    _wardrobeRoomModel->DisableRoom();
    _characterAnimationController->MoveFromWardrobePos();
    _petsController->MoveFromWardrobePos();
    // The wardrobe can be closed while a video is recording. The camera then returns to the
    // zoomed-in room view and the bottom menu stays closed; otherwise the wardrobe camera is
    // switched off and the menu returns.
    if (IsRecording()) {
        _cameraController->EnableRoomZoomInCamera();
    } else {
        _cameraController->DisableWardrobeCamera();
    }
    _mainUIController->OpenPanel();
    if (!IsRecording()) {
        _bottomMenuPanel->OpenPanel();
    }
    // Comes after the snapshot above, so that the profile can pick up the new picture.
    _profileController->PrepareData();
}

// Closes at most one thing per call and returns whether it did. An open pop-up blocks everything
// beneath it, even if it cannot be dismissed. False therefore means either that nothing closable
// is open or that the top pop-up has to stay.
bool UIController::CloseTopmostPanel() {
    if (auto* popUps = PopUpUniversal::Instance()) {
        auto open = popUps->OpenPopUps();
        // The last entry counts as the top pop-up, and those under it are not looked at. With two
        // open, the second has to go before the first can be declined.
        if (!open.empty()) {
            // Only a pop-up the player may dismiss; a pending wait or a required answer stays.
            engine::UIElement* dismiss =
                popUps->GetButtonTransform(open.back(), ButtonEnum::Decline);
            auto* button = dismiss != nullptr ? dismiss->Get<engine::Button>() : nullptr;
            if (button != nullptr && button->IsInteractable()) {
                // Pressing the button, instead of closing the pop-up directly, takes the same path
                // as the player's own refusal.
                button->Press();
                return true;
            }
            return false;
        }
    }
    // An open offer is answered with a refusal through its manager and not merely hidden, so the
    // manager knows the outcome.
    if (_collaborationManager->IsOfferOpen()) {
        _collaborationManager->DeclineCollaboration();
        return true;
    }
    // Top-most first.
    BaseUIPanel* closable[] = {_rateUsUIController, _settingsPanel,       _commentsController,
                               _calendarController, _achievementsPanel,   _topicInfoPanel,
                               _equipmentInfoPanel, _equipmentController, _topicsController,
                               _profileController,  _wardrobePanel,       _imageController,
                               _zooShopPanel};
    // The array order decides which panel goes, and the search ends at the first open one. With
    // settings and profile both open, one call closes the settings and the next closes the
    // profile. A new panel has to be listed at the place that matches its layer.
    for (BaseUIPanel* panel : closable) {
        if (panel->IsCanvasEnable()) {
            panel->ClosePanel();
            return true;
        }
    }
    return false;
}

// Asked anew each time, so the handlers hold no copy of the recording state that could go stale.
bool UIController::IsRecording() const {
    return _videoProgressManager->IsVideoRecording();
}

// Turns the screen to its recording look: boosters and currency are shown, while the bottom menu
// and the headers for room info, tasks and idle speed go away.
void UIController::OnRecordStarted() {
    _boostersPanel->OpenPanel();
    _bottomMenuPanel->HidePanel();
    // A pause shows the menu again but does not lift this lock; OnRecordFinished does.
    _bottomMenuPanel->AllowTopicChoosing(false);
    _mainUIController->OpenPanel();
    _mainUIController->CloseRoomInfoHeader();
    _mainUIController->CloseCompositeRoomTasksHeader();
    _mainUIController->CloseIdleSpeedHeader();
    _currencyPanel->OpenPanel();
    // If this raises PanelClosedAction, OnEquipmentInfoPanelClosed asks for the tasks header
    // again. The recording check in OpenRoomTasksHeaderIfListening is what keeps it closed then.
    _equipmentInfoPanel->ClosePanel();
}

void UIController::OnRecordPaused() {
    _bottomMenuPanel->ShowPanel();
    _mainUIController->OpenIdleSpeedHeader();
    // The header appears only if IsRecording is already false here, so the pause has to be in
    // effect before this event is raised.
    OpenRoomTasksHeaderIfListening();
}

// Takes back what OnRecordPaused showed. The topic lock needs no renewal, because a pause leaves
// it in place.
void UIController::OnRecordContinue() {
    _bottomMenuPanel->HidePanel();
    _mainUIController->OpenPanel();
    _mainUIController->CloseIdleSpeedHeader();
    _mainUIController->CloseCompositeRoomTasksHeader();
    _currencyPanel->OpenPanel();
}

// The idle speed and tasks headers are left alone here; they return in OnVideoEndConfirmed, after
// the player has confirmed the video.
void UIController::OnRecordFinished() {
    _bottomMenuPanel->ShowPanel();
    _bottomMenuPanel->AllowTopicChoosing(true);
}

void UIController::OnDataLoaded() {
    _accountSettingsPanel->PrepareAccountSettings();
}

void UIController::OnAccountSetuped() {
    if (auto* popUps = PopUpUniversal::Instance()) {
        // This wait covers the time until the remote config is ready and the room is built.
        // PrepareVideoRecording closes it at the end of that chain.
        popUps->OpenPopUp(PopUpEnum::Pending);
    }
    _mainUIController->OpenPanel();
    _currencyPanel->OpenPanel();
    _bottomMenuPanel->OpenPanel();
    _accountSettingsPanel->ClosePanel();
    _charactersController->SetupAccount();
    _servicesStarter->PrepareServices();
    _pushNotificationManager->SetupLastEnter4Notification();
    _pushNotificationManager->SetupLastEnter24Notification();
    _calendarTimeManager->StartLoadCalendarTimeData();
}

// The second half of the startup. The lambda runs when the room is ready, which may be after the
// lines below it, so nothing in this method may count on a finished room or a prepared recording.
void UIController::OnConfigReady() {
    PrepareCurrentRoom([this] { PrepareVideoRecording(); });
    _gameManager->AccountSetupFinish();
    _profileController->PrepareData();
    PrepareRoomTasks();
    _topicsController->PrepareTopics();
    _storePanel->Prepare();
    // Asked after PrepareRoomTasks, so that the answer reflects the tasks just prepared. If all
    // are disabled, the header would have nothing to show.
    if (_mainUIController->IsAllCompositeTaskDisabled()) {
        _mainUIController->CloseCompositeRoomTasksHeader();
    } else {
        // A returning player's tutorial was over before the tasks were known.
        OpenRoomTasksHeaderIfListening();
    }
}

// Works on the room that is current in the data manager, so a caller that changes rooms must call
// SetRoom first. Whatever needs the finished room belongs in done and not after the call. Pass a
// callable even if there is nothing to do: done is invoked without a check, and an empty
// std::function throws.
void UIController::PrepareCurrentRoom(std::function<void()> done) {
    // The equipment data is worked out before EquipmentPrepare is entered. Moving done into the
    // callback keeps it alive if the preparation ends after this method has returned.
    _roomsManager->EquipmentPrepare(
        _equipmentController->PrepareEquipmentData(), [this, done = std::move(done)] {
            _characterAnimationController->SetDefaultPosition();
            _petsController->PreparePet();
            // Taken here just when no picture is stored yet, and after the character has its
            // position. Later pictures come from OnWardrobeClosed.
            if (!_snapshotService->IsShapshotFileExist(SnapshotEnum::Square)) {
                _snapshotService->TakeSnapshot(SnapshotEnum::Square);
            }
            done();
        });
}

void UIController::PrepareVideoRecording() {
    _videoProgressManager->PrepareRecording();
    // Checked after PrepareRecording, since a video may be recording at this point. The camera is
    // then left as it is.
    if (!IsRecording()) {
        _cameraController->EnableRoomZoomOutCamera();
    }
    _tutorialManager->StartMainTutorial();
    if (auto* popUps = PopUpUniversal::Instance()) {
        // Closed before a pending reward is shown again, so that the wait does not cover it.
        popUps->ClosePopUp(PopUpEnum::Pending);
    }
    _videoEndPanel->ReopenPendingReward();
    _collaborationManager->PrepareCollaborationManager();
}

void UIController::OnTopicSelected(RoomEnum room, TopicEnum topic) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        // The counts are read before StartRecording is called, so they describe the state before
        // this new video.
        analytics->LogVideoRecordStart(static_cast<int>(_dataManager->RelevantVideos().size()),
                                       topic, _dataManager->TotalRecordedVideos());
    }
    // The current room needs no rebuilding, so the recording can start at once.
    if (room == _dataManager->CurrentRoom()) {
        _videoProgressManager->StartRecording();
        return;
    }
    // Another room: it becomes current and is built before the recording starts.
    _dataManager->SetRoom(room);
    // StartRecording waits in the callback; called on the next line, it could begin in a room that
    // is still being built.
    PrepareCurrentRoom([this] { _videoProgressManager->StartRecording(); });
}

// The store closes in both cases, while the topics open only if no video is recording.
void UIController::OnTopicsOpenedFromCurrencyPanel() {
    if (!IsRecording()) {
        _topicsController->OpenPanel();
    }
    _storePanel->ClosePanel();
}

void UIController::OnVideoEndConfirmed() {
    _idleManager->UpdateRelevancePanel();
    // Declines unless a third video was just confirmed.
    _commentsController->OpenPanel();
    // Brings back the headers that OnRecordStarted closed; the tasks header still has to pass its
    // own conditions.
    _mainUIController->OpenIdleSpeedHeader();
    OpenRoomTasksHeaderIfListening();
}

// Due when the video count is a multiple of kRateUsEvery, the stored flag is still 0 and the
// rating panel reports that it can open. Without a preference store the offer is not made, as a
// given answer could not be looked up.
bool UIController::IsRateUsDue() const {
    const bool due = _videoEndPanel->VideoCount() % kRateUsEvery == 0 &&
                     Engine().prefs != nullptr && Engine().prefs->GetInt(kRateUsKey, 0) == 0;
    // An offer that cannot open (no store address) takes the ordinary path.
    return due && _rateUsUIController->IsRateUsReadyToOpen();
}

// The rating offer takes the place of the interstitial, so one call shows one or the other. On the
// rating path the video-end panel has to be closed here, because ShowVideoEndInterstitial is not
// called.
void UIController::OnVideoEndedWithInt() {
    if (!IsRateUsDue()) {
        _videoEndPanel->ShowVideoEndInterstitial();
        return;
    }
    _rateUsUIController->OpenPanel();
    _videoEndPanel->ClosePanelAfterCollect();
}

// This path starts no interstitial that the offer could replace, so the offer is simply added when
// due.
void UIController::OnVideoEndedWithReward() {
    if (IsRateUsDue()) {
        _rateUsUIController->OpenPanel();
    }
}

// ---- Economy ------------------------------------------------------------------------------

void UIController::SubscribeToEconomy() {
    SubscribeToEquipment();
    SubscribeToRoomTasks();
    SubscribeToRoomTaskSources();
    // Boosters subscribe before the store because both listen to DeactivateBoosterAction: the
    // boosters panel drops the booster first, and the store cards are refreshed after it.
    SubscribeToBoosters();
    SubscribeToStore();
}

// Three events from two panels end here, so a step added to opening the store applies to all of
// them.
void UIController::OpenStore() {
    _storePanel->OpenPanel();
}

void UIController::SubscribeToStore() {
    // The panel just reports which offer was pressed. The store manager handles the purchase, and
    // its PurchaseCompletedAction brings the result back to the cards.
    _subs.Add(_storePanel->ClickOfferAction, [this](const BaseStoreUIDataSO& offer) {
        _storeManager->TryToPurchaseBundle(offer);
    });
    _subs.Add(_storeManager->PurchaseCompletedAction, [this] { _storePanel->RefreshRunning(); });
    _subs.Add(_profileController->ButtonUnlockAction,
              [this] { _roomsManager->UnlockProgressButton(); });
    // Store and profile exclude each other, as opening one closes the other. The pair cannot loop,
    // because both handlers react to opening and do nothing but close.
    _subs.Add(_storePanel->PanelOpenedAction, [this] { _profileController->ClosePanel(); });
    _subs.Add(_profileController->PanelOpenedAction, [this] { _storePanel->ClosePanel(); });
    _subs.Add(_bottomMenuPanel->StorePanelOpenAction, [this] { OpenStore(); });
    _subs.Add(_currencyPanel->StorePanelOpenAction, [this] { OpenStore(); });
    _subs.Add(_currencyPanel->OpenStoreAction, [this] { OpenStore(); });
    // A booster that has ended must free its card for purchase. The purchase event alone would
    // leave the card marked as running.
    _subs.Add(_boostersController->DeactivateBoosterAction,
              [this](BoostersEnum) { _storePanel->RefreshRunning(); });
}

void UIController::SubscribeToBoosters() {
    // The lambdas below capture these references. They refer to the bound objects and not to
    // anything local, so they remain valid after this method returns.
    BoostersController& boosters = *_boostersController;
    BoostersPanel& panel = *_boostersPanel;
    _subs.Add(boosters.ShowBoosterAction,
              [&panel](const BoosterDataSO& data) { panel.ShowBooster(data); });
    _subs.Add(boosters.BoosterActivatedAction,
              [&panel](BoostersEnum type, bool ok) { panel.ActivateBooster(type, ok); });
    _subs.Add(boosters.BoosterForceActivatedAction,
              [&panel](const BoosterDataSO& data, int seconds) {
                  panel.ForceActivateBooster(data, seconds);
              });
    _subs.Add(boosters.DeactivateBoosterAction,
              [&panel](BoostersEnum type) { panel.DeactivateBooster(type); });
    _subs.Add(boosters.ForceDeactivateAction, [&panel] { panel.ForceDeactivate(); });
    // The one link from the panel back to the controller: a click asks for activation, and the
    // outcome returns through BoosterActivatedAction with its success flag.
    _subs.Add(panel.BoosterClickedAction, [&boosters](BoostersEnum type, bool withoutAds) {
        boosters.ActivateBooster(type, withoutAds);
    });
    // The boosters panel follows the main UI, so handlers that close the main UI, such as those
    // for the wardrobe or the locations, need not close it themselves.
    _subs.Add(_mainUIController->PanelOpenedAction, [&panel] { panel.OpenPanel(); });
    _subs.Add(_mainUIController->PanelClosedAction, [&panel] { panel.ClosePanel(); });
}

void UIController::SubscribeToRoomTasks() {
    RoomTaskManager& tasks = *_roomTaskManager;
    _subs.Add(tasks.AllRoomTaskCompleteAction, [] {});
    _subs.Add(tasks.RoomTaskCompleteAction, [this](RoomEnum room) { OnRoomTaskCompleted(room); });
    _subs.Add(tasks.TopicTaskCompleteAction, [this](RoomEnum room, TopicEnum topic) {
        _topicsController->UnlockTopic(room, topic);
    });
    // Ready and complete are separate steps: a ready topic is marked as one that can be opened,
    // and the completion event above unlocks it.
    _subs.Add(tasks.TopicTaskReadyAction, [this](RoomEnum room, TopicEnum topic) {
        _topicsController->SetTopicReadyToOpen(room, topic);
    });
    _subs.Add(tasks.RoomTaskReadyAction,
              [this](RoomEnum room) { _topicsController->SetRoomReadyToOpen(room); });
    _subs.Add(tasks.ShowRoomInfoAction,
              [this](const std::string& title, const std::vector<RoomTask*>& list,
                     const TopicBlockDataSO* data) {
                  std::vector<TopicTaskInfo> lines;
                  // Each task is reduced to a flag and a text, in the order of the list, so the
                  // panel needs to know nothing about tasks.
                  for (const RoomTask* task : list) {
                      auto [met, name] = task->GetInfo();
                      lines.push_back({met, std::move(name)});
                  }
                  _topicInfoPanel->ShowInfo(title, lines, data);
              });
    _subs.Add(tasks.GameCompletedAction, [] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogEvent(AnalyticsEnum::Game_Fully_Completed);
        }
    });
}

// Gathers the events after which a task may have become fulfilled and turns each into a check.
// Results come back through the actions handled in SubscribeToRoomTasks.
void UIController::SubscribeToRoomTaskSources() {
    _subs.Add(_dataManager->RoomLevelUpdatedAction, [this](RoomEnum room, float /*level*/) {
        // The room check takes no room, while the topic check is limited to the room whose level
        // has changed.
        _roomTaskManager->CheckRoomTask();
        _roomTaskManager->CheckTopicTask(room);
    });
    _subs.Add(_topicsController->SelectRoomAction,
              [this](RoomEnum room) { OnClosedRoomSelected(room); });
    _subs.Add(_topicsController->SelectClosedTopicAction, [this](RoomEnum room, TopicEnum topic) {
        // The last argument is true where the player picked something closed, here and in
        // OnClosedRoomSelected, and false for the other checks.
        _roomTaskManager->CheckTopicTask(room, topic, true);
    });
    _subs.Add(_topicsController->CheckTopicAction, [this](RoomEnum room, TopicEnum topic) {
        _roomTaskManager->CheckTopicTask(room, topic, false);
    });
    _subs.Add(_equipmentController->RoomItemUnlockAction,
              [this](RoomEnum room) { _roomTaskManager->CheckTopicTask(room); });
    _subs.Add(_notificationablesController->NotifiedAction,
              [this](AchievementEventEnum e) { OnNotified(e); });
    // Finishing the tasks in the header does not open a room by itself. It starts a room check,
    // and a completed block then arrives as RoomTaskCompleteAction.
    _subs.Add(_compositeRoomTaskHeader->AllTasksCompletedAction, [this](RoomEnum room) {
        _roomTaskManager->CheckRoomTask(room, _topicsController->GetTopicData(room), false);
    });
    _subs.Add(_compositeRoomTaskHeader->TaskCompletedAction,
              [this] { _roomTaskManager->UpdateTasks(); });
}

// UpdateTasks comes last, so that the tasks are evaluated with the progress this event has just
// added.
void UIController::OnNotified(AchievementEventEnum e) {
    _achievementsPanel->OnAchievementNotified(e);
    _roomAchievementsManager->OnNotified(e);
    _roomTaskManager->UpdateTasks();
}

// A completed block opens its room through the locations panel, which raises RoomUnlockAction.
void UIController::OnRoomTaskCompleted(RoomEnum room) {
    _locationUIController->UnlockRoom(room);
    // If RoomUnlockAction is raised during the call above, OnRoomUnlocked has already run by the
    // time the room's topics are unlocked.
    _topicsController->UnlockRoomTopic(room);
}

void UIController::OnRoomUnlocked(RoomEnum room) {
    // A room that already has data was opened before, so it is neither made current nor announced
    // again.
    if (_dataManager->RoomDatas().contains(room)) {
        _equipmentController->OnRoomUnlocked(room);  // logs "UnlockRoom EXISTS"
        return;
    }
    // The room becomes current first; it is built when the player accepts the pop-up.
    _locationUIController->SelectRoom(room);
    _roomTaskManager->SetNextRoom(room);
    // Has to come before OnRoomSelected, which gives up on a room that is missing from RoomDatas.
    _equipmentController->OnRoomUnlocked(room);
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    // Without a pop-up system nobody can accept, so the room is built straight away.
    if (popUps == nullptr) {
        OnRoomSelected(room);
        return;
    }
    // A fallback made from the enumerator's name, kept only when the locations panel has no model
    // for the room.
    std::string picture = "Room_" + EnumName(room);
    if (const auto* model = _locationUIController->GetLocationModel(room)) {
        picture = model->LocationData()._openRoomSprite;
    }
    // The callback holds the room by value, because this method may have returned long before the
    // player answers. On acceptance the room is selected first, and the tasks and their header
    // follow.
    popUps->GetPopUp(PopUpEnum::NewRoomPopUp)
        .Open()
        .SetImage(picture)
        .SetCallback(ButtonEnum::Accept, [this, room] {
            OnRoomSelected(room);
            _roomTaskManager->UpdateTasks();
            OpenRoomTasksHeaderIfListening();
        });
}

void UIController::OnRoomSelected(RoomEnum room) {
    if (!_dataManager->RoomDatas().contains(room)) {
        return;
    }
    // The new room shows behind the panel; closing it lets the player see it arrive.
    if (_locationUIController->IsCanvasEnable()) {
        _locationUIController->ClosePanel();
    }
    // The room may be current already, for instance after OnRoomUnlocked selected it. SetRoom is
    // skipped then, but the room is still built below.
    if (room != _dataManager->CurrentRoom()) {
        _dataManager->SetRoom(room);
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogLocationSetUp(EnumToInt(room));
    }
    PrepareCurrentRoom([this] {
        // Done in the callback, when the new room's items are ready. With the pointers panel
        // closed nothing is lost, as the zoom-out handler in SubscribeToScene reads the items
        // again when it opens the panel.
        if (_equipmentPointerController->IsCanvasEnable()) {
            _equipmentPointerController->UpdateEquipmentPointers(
                _roomsManager->GetCurrentRoomItems());
        }
    });
}

// Reached from both the locations panel and the topics panel, so a closed room gets the same
// answer in either place.
void UIController::OnClosedRoomSelected(RoomEnum room) {
    _roomTaskManager->CheckRoomTask(room, _topicsController->GetTopicData(room), true);
}

void UIController::PrepareRoomTasks() {
    // UpdateTasks evaluates the tasks that this call sets up, so the two cannot change places.
    _roomTaskManager->PrepareTasks();
    _roomTaskManager->UpdateTasks();
}

// At the tutorial's end, or at the account's start when it was over before.
void UIController::OnTutorialFinished() {
    // The boosters controller is told only if it is not in its launch; the steps below run either
    // way.
    if (!_boostersController->IsInLaunch()) {
        _boostersController->OnTutorialCompleted();
    }
    // OpenRoomTasksHeaderIfListening tests this flag, so until it is set the other handlers cannot
    // bring the tasks header up.
    _roomAchievementsManager->SetListeningEnabled(true);
    _mainUIController->OpenCompositeRoomTasksHeader(false);
}

// The common gate for handlers that want the tasks header back. Callers need not test the tutorial
// or the recording themselves, but should call it after their own state has changed.
void UIController::OpenRoomTasksHeaderIfListening() {
    if (_roomAchievementsManager->IsListeningEnabled() && !IsRecording()) {
        _mainUIController->OpenCompositeRoomTasksHeader(false);
    }
}

// A tapped item opens the info panel, whose buttons ask the equipment controller for an unlock or
// upgrade. The controller's event puts the item in a queue of the rooms manager, and a separate
// call works the queue off.
void UIController::SubscribeToEquipment() {
    _subs.Add(_roomsManager->RoomItemSelectAction,
              [this](RoomEnum room, EquipmentEnum item) { OnRoomItemSelected(room, item); });
    _subs.Add(_mainUIController->OpenEquipmentAction,
              [this] { _equipmentController->OpenPanel(); });
    _subs.Add(_equipmentController->PanelOpenedAction, [this] {
        _mainUIController->ClosePanel();
        _bottomMenuPanel->ClosePanel();
    });
    _subs.Add(_equipmentController->PanelClosedAction, [this] { OnEquipmentPanelClosed(); });
    _subs.Add(_equipmentController->EquipmentUnlockAction, [this](const EquipmentItemData& item) {
        // The item is only queued here. It is worked off by UnlockEquipments, which runs right
        // after a request from the info panel, or when the equipment panel closes.
        _roomsManager->AddEquipmentToUnlockQueue(item);
        _equipmentInfoPanel->UnlockRoomView(item);
    });
    _subs.Add(_equipmentController->EquipmentUpgradeAction, [this](const EquipmentItemData& item) {
        _roomsManager->AddEquipmentToUpgradeQueue(item);
        _equipmentInfoPanel->UpdateRoomView(item);
    });
    _subs.Add(_equipmentInfoPanel->UnlockItemAction, [this](EquipmentEnum item, CurrencyEnum c) {
        // The controller goes first because its EquipmentUnlockAction fills the queue that the
        // next line works off. In reverse order the item would wait for a later call. The upgrade
        // below follows the same pattern.
        _equipmentController->OnEquipmentUnlock(item, c);
        _roomsManager->UnlockEquipments();
    });
    _subs.Add(_equipmentInfoPanel->UpgradeItemAction, [this](EquipmentEnum item, CurrencyEnum c) {
        _equipmentController->OnEquipmentUpgrade(item, c);
        _roomsManager->UpgradeEquipments();
    });
    _subs.Add(_equipmentInfoPanel->PanelClosedAction, [this] { OnEquipmentInfoPanelClosed(); });
}

void UIController::OnRoomItemSelected(RoomEnum room, EquipmentEnum equipment) {
    EquipmentItemData* data = _equipmentController->FindEquipmentItemData(room, equipment);
    // Without data for this room and item there is nothing to show, so the tap gets no click sound
    // either.
    if (data == nullptr) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
    _equipmentInfoPanel->OpenPanel();
    _equipmentInfoPanel->PrepareEquipmentView(*data);
    // The room info header takes the place of the tasks header while an item is shown;
    // OnEquipmentInfoPanelClosed swaps them back.
    _mainUIController->OpenRoomInfoHeader();
    _mainUIController->CloseCompositeRoomTasksHeader();
}

void UIController::OnEquipmentInfoPanelClosed() {
    _roomsManager->DisablePropsHighlights();
    _mainUIController->CloseRoomInfoHeader();
    OpenRoomTasksHeaderIfListening();
}

void UIController::OnEquipmentPanelClosed() {
    _mainUIController->OpenPanel();
    _bottomMenuPanel->OpenPanel();
    // Purchases made inside the panel were merely queued. Without these two calls they would not
    // show until a later purchase through the info panel.
    _roomsManager->UnlockEquipments();
    _roomsManager->UpgradeEquipments();
}

}  // namespace vc
