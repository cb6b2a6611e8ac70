#include "game/UI/UIController.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/PushNotificationManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/ServicesStarter.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/BottomMenuPanel.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/EquipmentPointerController.h"
#include "game/UI/Panels/LocationUIController.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/ProfileController.h"
#include "game/UI/Panels/RateUsUIController.h"
#include "game/UI/Panels/SettingsPanel.h"
#include "game/UI/Panels/TopicInfoPanel.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc {
namespace {
constexpr const char* kRateUsKey = "rateUsAccept";
constexpr int kRateUsEvery = 5;
}  // namespace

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
}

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
    SubscribeToLocations();
    _subs.Add(RemoteConfigManager::RemoteConfigReadyAction, [this] { OnConfigReady(); });
}

void UIController::SubscribeToRecording() {
    _subs.Add(_gameManager->PauseRecordAction, [this] { OnRecordPaused(); });
    _subs.Add(_gameManager->ContinueRecordAction, [this] { OnRecordContinue(); });
    _subs.Add(_gameManager->FinishRecordAction, [this] { OnRecordFinished(); });
    _subs.Add(_gameManager->StartRecordAction, [this] { OnRecordStarted(); });
}

void UIController::SubscribeToScene() {
    if (_cameraController == nullptr) {
        return;
    }
    _subs.Add(_cameraController->CameraRoomZoomOutAction, [this] {
        if (_equipmentPointerController != nullptr && _roomsManager != nullptr) {
            _equipmentPointerController->OpenPanel();
            _equipmentPointerController->UpdateEquipmentPointers(
                _roomsManager->GetCurrentRoomItems());
        }
    });
    _subs.Add(_cameraController->CameraRoomZoomOutExitAction, [this] {
        if (_equipmentPointerController != nullptr) {
            _equipmentPointerController->ClosePanel();
        }
    });
    if (_accountSettingsPanel != nullptr) {
        _subs.Add(_accountSettingsPanel->FirstLoginAction,
                  [this] { _cameraController->EnableSelectionCamera(); });
    }
}

void UIController::SubscribeToLocations() {
    if (_locationUIController == nullptr) {
        return;
    }
    LocationUIController& locations = *_locationUIController;
    if (_bottomMenuPanel != nullptr) {
        _subs.Add(_bottomMenuPanel->LocationsPanelOpenAction,
                  [this] { LocationPanelOpenOnClick(); });
    }
    _subs.Add(locations.RoomSelectAction, [this](RoomEnum room) { OnRoomSelected(room); });
    _subs.Add(locations.RoomUnlockAction, [this](RoomEnum room) { OnRoomUnlocked(room); });
    _subs.Add(locations.PanelOpenedAction, [this] {
        if (_mainUIController != nullptr) {
            _mainUIController->ClosePanel();
        }
        if (_bottomMenuPanel != nullptr) {
            _bottomMenuPanel->ClosePanel();
        }
    });
    _subs.Add(locations.PanelClosedAction, [this] {
        if (_mainUIController != nullptr) {
            _mainUIController->OpenPanel();
        }
        if (_bottomMenuPanel != nullptr) {
            _bottomMenuPanel->OpenPanel();
        }
    });
    if (_dataManager != nullptr) {
        _subs.Add(_dataManager->RoomLevelUpdatedAction, [this](RoomEnum room, float level) {
            _locationUIController->UpdateLocationLevel(room, level);
        });
    }
}

void UIController::LocationPanelOpenOnClick() {
    if (IsRecording()) {
        _locationUIController->ShowLocationsAccessToaster();
    } else {
        _locationUIController->OpenPanel();
    }
}

void UIController::OnRoomSelected(RoomEnum /*room*/) {
    // The new room shows behind the panel; closing it lets the player see it arrive.
    if (_locationUIController != nullptr && _locationUIController->IsCanvasEnable()) {
        _locationUIController->ClosePanel();
    }
    PrepareCurrentRoom([this] {
        if (_equipmentPointerController != nullptr && _roomsManager != nullptr &&
            _equipmentPointerController->IsCanvasEnable()) {
            _equipmentPointerController->UpdateEquipmentPointers(
                _roomsManager->GetCurrentRoomItems());
        }
    });
}

void UIController::OnRoomUnlocked(RoomEnum room) {
    _locationUIController->SelectRoom(room);
    if (_dataManager != nullptr) {
        _dataManager->UnlockRoom(room);
    }
    if (auto* popUps = PopUpUniversal::Instance()) {
        std::string picture = "Room_" + EnumName(room);
        if (const auto* model = _locationUIController->GetLocationModel(room)) {
            picture = model->LocationData()._openRoomSprite;
        }
        popUps->OpenPopUp(PopUpEnum::NewRoomPopUp, {}, {}, 1.0f, picture);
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
    _subs.Add(_mainUIController->TapDoneAction,
              [this](int taps) { _videoProgressManager->TapDone(taps); });
}

void UIController::SubscribeToAccount() {
    _subs.Add(_accountSettingsPanel->AccountSetupAction, [this] { OnAccountSetuped(); });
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

bool UIController::CloseTopmostPanel() {
    if (auto* popUps = PopUpUniversal::Instance()) {
        auto open = popUps->OpenPopUps();
        if (!open.empty()) {
            // Only a pop-up the player may dismiss; a pending wait or a required answer stays.
            engine::UIElement* dismiss =
                popUps->GetButtonTransform(open.back(), ButtonEnum::Decline);
            auto* button = dismiss != nullptr ? dismiss->Get<engine::Button>() : nullptr;
            if (button != nullptr && button->IsInteractable()) {
                button->Press();
                return true;
            }
            return false;
        }
    }
    // Top-most first.
    BaseUIPanel* closable[] = {_rateUsUIController, _settingsPanel, _topicInfoPanel,
                               _topicsController, _profileController};
    for (BaseUIPanel* panel : closable) {
        if (panel->IsCanvasEnable()) {
            panel->ClosePanel();
            return true;
        }
    }
    return false;
}

bool UIController::IsRecording() const {
    return _videoProgressManager->IsVideoRecording();
}

void UIController::OnRecordStarted() {
    _bottomMenuPanel->HidePanel();
    _bottomMenuPanel->AllowTopicChoosing(false);
    _mainUIController->OpenPanel();
    _mainUIController->CloseRoomInfoHeader();
    _mainUIController->CloseCompositeRoomTasksHeader();
    _mainUIController->CloseIdleSpeedHeader();
    _currencyPanel->OpenPanel();
}

void UIController::OnRecordPaused() {
    _bottomMenuPanel->ShowPanel();
    _mainUIController->OpenIdleSpeedHeader();
}

void UIController::OnRecordContinue() {
    _bottomMenuPanel->HidePanel();
    _mainUIController->OpenPanel();
    _mainUIController->CloseIdleSpeedHeader();
    _mainUIController->CloseCompositeRoomTasksHeader();
    _currencyPanel->OpenPanel();
}

void UIController::OnRecordFinished() {
    _bottomMenuPanel->ShowPanel();
    _bottomMenuPanel->AllowTopicChoosing(true);
}

void UIController::OnDataLoaded() {
    _accountSettingsPanel->PrepareAccountSettings();
}

void UIController::OnAccountSetuped() {
    if (auto* popUps = PopUpUniversal::Instance()) {
        popUps->OpenPopUp(PopUpEnum::Pending);
    }
    _mainUIController->OpenPanel();
    _currencyPanel->OpenPanel();
    _bottomMenuPanel->OpenPanel();
    _accountSettingsPanel->ClosePanel();
    _servicesStarter->PrepareServices();
    _pushNotificationManager->SetupLastEnter4Notification();
    _pushNotificationManager->SetupLastEnter24Notification();
}

void UIController::OnConfigReady() {
    PrepareCurrentRoom([this] { PrepareVideoRecording(); });
    _gameManager->AccountSetupFinish();
    _profileController->PrepareData();
    _topicsController->PrepareTopics();
}

void UIController::PrepareCurrentRoom(std::function<void()> done) {
    _roomsManager->EquipmentPrepare(_equipmentController->PrepareEquipmentData(), std::move(done));
}

void UIController::PrepareVideoRecording() {
    _videoProgressManager->PrepareRecording();
    if (!IsRecording()) {
        _cameraController->EnableRoomZoomOutCamera();
    }
    if (auto* popUps = PopUpUniversal::Instance()) {
        popUps->ClosePopUp(PopUpEnum::Pending);
    }
    if (_videoEndPanel != nullptr) {
        _videoEndPanel->ReopenPendingReward();
    }
}

void UIController::OnTopicSelected(RoomEnum room, TopicEnum /*topic*/) {
    if (room == _dataManager->CurrentRoom()) {
        _videoProgressManager->StartRecording();
        return;
    }
    // Another room: it becomes current and is built before the recording starts.
    _dataManager->SetRoom(room);
    PrepareCurrentRoom([this] { _videoProgressManager->StartRecording(); });
}

void UIController::OnTopicsOpenedFromCurrencyPanel() {
    if (!IsRecording()) {
        _topicsController->OpenPanel();
    }
}

void UIController::OnVideoEndConfirmed() {
    _idleManager->UpdateRelevancePanel();
    _mainUIController->OpenIdleSpeedHeader();
}

bool UIController::IsRateUsDue() const {
    const bool due = _videoEndPanel->VideoCount() % kRateUsEvery == 0 &&
                     Engine().prefs != nullptr && Engine().prefs->GetInt(kRateUsKey, 0) == 0;
    // An offer that cannot open (no store address) takes the ordinary path.
    return due && _rateUsUIController->IsRateUsReadyToOpen();
}

void UIController::OnVideoEndedWithInt() {
    if (!IsRateUsDue()) {
        _videoEndPanel->ShowVideoEndInterstitial();
        return;
    }
    _rateUsUIController->OpenPanel();
    _videoEndPanel->ClosePanelAfterCollect();
}

void UIController::OnVideoEndedWithReward() {
    if (IsRateUsDue()) {
        _rateUsUIController->OpenPanel();
    }
}

}  // namespace vc
