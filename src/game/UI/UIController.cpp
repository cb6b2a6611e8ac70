#include "game/UI/UIController.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/BlogerAnimationController.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/CharacterAnimationController.h"
#include "game/Controllers/CharactersController.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/ImageController.h"
#include "game/Controllers/PetsController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/ServicesStarter.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/BottomMenuPanel.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/EquipmentPointerController.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/ProfileController.h"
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
constexpr const char* kRateUsKey = "rateUsAccept";
constexpr int kRateUsEvery = 5;
}  // namespace

void UIController::Awake() {
    // The order of subscription decides the order of reactions on a shared event.
    SubscribeToRecording();
    SubscribeToPlayerState();
    SubscribeToMenus();
    SubscribeToAccount();
    SubscribeToTopics();
    SubscribeToVideoEnd();
    SubscribeToScene();
    SubscribeToWardrobe();
    SubscribeToImage();
    RemoteConfigManager::RemoteConfigReadyAction.Subscribe([this] { OnConfigReady(); });
}

void UIController::SubscribeToRecording() {
    if (_gameManager == nullptr) {
        return;
    }
    _gameManager->PauseRecordAction.Subscribe([this] { OnRecordPaused(); });
    _gameManager->ContinueRecordAction.Subscribe([this] { OnRecordContinue(); });
    _gameManager->FinishRecordAction.Subscribe([this] { OnRecordFinished(); });
    _gameManager->StartRecordAction.Subscribe([this] { OnRecordStarted(); });
}

void UIController::SubscribeToScene() {
    if (_cameraController == nullptr) {
        return;
    }
    _cameraController->CameraRoomZoomOutAction.Subscribe([this] {
        if (_equipmentPointerController != nullptr && _roomsManager != nullptr) {
            _equipmentPointerController->OpenPanel();
            _equipmentPointerController->UpdateEquipmentPointers(
                _roomsManager->GetCurrentRoomItems());
        }
    });
    _cameraController->CameraRoomZoomOutExitAction.Subscribe([this] {
        if (_equipmentPointerController != nullptr) {
            _equipmentPointerController->ClosePanel();
        }
    });
    if (_accountSettingsPanel != nullptr) {
        _accountSettingsPanel->FirstLoginAction.Subscribe(
            [this] { _cameraController->EnableSelectionCamera(); });
    }
}

void UIController::SubscribeToPlayerState() {
    if (_dataManager == nullptr) {
        return;
    }
    _dataManager->DataLoadAction.Subscribe([this] { OnDataLoaded(); });
    _dataManager->CurrencyNotEnoughAction.Subscribe([this] {
        if (_currencyPanel != nullptr) {
            _currencyPanel->OnCurrencyNotEnough();
        }
    });
    if (_profileController != nullptr) {
        _profileController->ButtonProgressUpdateAction.Subscribe([this](float value) {
            if (_currencyPanel != nullptr) {
                _currencyPanel->SetSliderValue(value);
            }
        });
    }
}

void UIController::SubscribeToMenus() {
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->StartRecordAction.Subscribe([this] {
            if (_topicsController != nullptr) {
                _topicsController->OpenPanel();
            }
        });
        _bottomMenuPanel->BoostVideoRecordAction.Subscribe([this] {
            if (_videoProgressManager != nullptr) {
                _videoProgressManager->ForceEndRecord();
            }
        });
    }
    if (_currencyPanel != nullptr) {
        _currencyPanel->ProfilePanelOpenAction.Subscribe([this] {
            if (_profileController != nullptr) {
                _profileController->OpenPanel();
            }
        });
        _currencyPanel->OpenTopicsAction.Subscribe([this] { OnTopicsOpenedFromCurrencyPanel(); });
    }
    if (_mainUIController != nullptr) {
        _mainUIController->TapDoneAction.Subscribe([this](int taps) {
            if (_blogerAnimationController != nullptr) {
                _blogerAnimationController->TapDone(taps);
            }
            if (_characterAnimationController != nullptr) {
                _characterAnimationController->TapDone(taps);
            }
            if (_videoProgressManager != nullptr) {
                _videoProgressManager->TapDone(taps);
            }
        });
    }
}

void UIController::SubscribeToAccount() {
    if (_accountSettingsPanel == nullptr) {
        return;
    }
    _accountSettingsPanel->AccountSetupAction.Subscribe([this] { OnAccountSetuped(); });
    if (_charactersController != nullptr) {
        _accountSettingsPanel->SelectGenderAction.Subscribe(
            [this](GenderEnum gender) { _charactersController->GenderSelect(gender); });
        _accountSettingsPanel->SkinColorChangedAction.Subscribe(
            [this](engine::Color color) { _charactersController->SkinColorChange(color); });
    }
}

void UIController::SubscribeToTopics() {
    if (_topicsController == nullptr) {
        return;
    }
    _topicsController->SelectTopicAction.Subscribe(
        [this](RoomEnum room, TopicEnum topic) { OnTopicSelected(room, topic); });
}

void UIController::SubscribeToVideoEnd() {
    if (_videoEndPanel == nullptr) {
        return;
    }
    _videoEndPanel->VideoEndConfirmAction.Subscribe([this] { OnVideoEndConfirmed(); });
    _videoEndPanel->VideoEndWithIntAction.Subscribe([this] { OnVideoEndedWithInt(); });
}

void UIController::SubscribeToWardrobe() {
    if (_wardrobePanel == nullptr) {
        return;
    }
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->WardrobePanelOpenAction.Subscribe(
            [this] { _wardrobePanel->OpenPanel(); });
    }
    _wardrobePanel->PanelOpenedAction.Subscribe([this] { OnWardrobeOpened(); });
    _wardrobePanel->PanelClosedAction.Subscribe([this] { OnWardrobeClosed(); });
    if (_zooShopPanel != nullptr) {
        _wardrobePanel->PetShopOpenAction.Subscribe([this] {
            _wardrobePanel->ForceClosePanel();
            _zooShopPanel->OpenPanel();
        });
        _zooShopPanel->PanelOpenedAction.Subscribe([this] { OnZooShopOpened(); });
        _zooShopPanel->PanelClosedAction.Subscribe([this] { OnWardrobeClosed(); });
    }
    if (_wardrobeManager != nullptr && _wardrobeRoomModel != nullptr) {
        _wardrobeManager->WardrobeItemPurchaseAction.Subscribe(
            [this] { _wardrobeRoomModel->SetPurchaseFeedback(); });
    }
}

void UIController::SubscribeToImage() {
    if (_imageController == nullptr) {
        return;
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenImagePanelAction.Subscribe([this] {
            _imageController->PrepareImageData();
            _imageController->OpenPanel();
        });
    }
    if (_spinController != nullptr) {
        _imageController->SpinReadyAction.Subscribe(
            [this](ImageEnum part) { _spinController->SpinReady(part); });
    }
}

void UIController::OnWardrobeOpened() {
    if (_cameraController != nullptr) {
        _cameraController->WardrobeOpenedCameraSwitch();
    }
    OnDressingRoomEntered();
}

void UIController::OnZooShopOpened() {
    if (_cameraController != nullptr) {
        _cameraController->EnableWarsrobePetZoomInCamera();
    }
    OnDressingRoomEntered();
}

// The wardrobe and the pet shop share the dressing room.
void UIController::OnDressingRoomEntered() {
    if (_petsController != nullptr) {
        _petsController->MoveToWardrobePos();
    }
    if (_characterAnimationController != nullptr) {
        _characterAnimationController->MoveToWardrobePos();
    }
    if (_wardrobeRoomModel != nullptr) {
        _wardrobeRoomModel->EnableRoom();
    }
    if (_mainUIController != nullptr) {
        _mainUIController->ClosePanel();
    }
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->ClosePanel();
    }
}

void UIController::OnWardrobeClosed() {
    // The new look for the profile, taken in the dressing room before it goes.
    if (_snapshotService != nullptr) {
        _snapshotService->TakeSnapshot(SnapshotEnum::Square);
    }
    if (_wardrobeRoomModel != nullptr) {
        _wardrobeRoomModel->DisableRoom();
    }
    if (_characterAnimationController != nullptr) {
        _characterAnimationController->MoveFromWardrobePos();
    }
    if (_petsController != nullptr) {
        _petsController->MoveFromWardrobePos();
    }
    if (_cameraController != nullptr) {
        if (IsRecording()) {
            _cameraController->EnableRoomZoomInCamera();
        } else {
            _cameraController->DisableWardrobeCamera();
        }
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenPanel();
    }
    if (_bottomMenuPanel != nullptr && !IsRecording()) {
        _bottomMenuPanel->OpenPanel();
    }
    if (_profileController != nullptr) {
        _profileController->PrepareData();
    }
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
                button->onClick.Invoke();
                return true;
            }
            return false;
        }
    }
    // Top-most first.
    BaseUIPanel* closable[] = {_topicInfoPanel, _topicsController, _profileController,
                               _wardrobePanel,  _imageController,  _zooShopPanel};
    for (BaseUIPanel* panel : closable) {
        if (panel != nullptr && panel->IsCanvasEnable()) {
            panel->ClosePanel();
            return true;
        }
    }
    return false;
}

bool UIController::IsRecording() const {
    return _videoProgressManager != nullptr && _videoProgressManager->IsVideoRecording();
}

void UIController::OnRecordStarted() {
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->HidePanel();
        _bottomMenuPanel->AllowTopicChoosing(false);
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenPanel();
        _mainUIController->CloseRoomInfoHeader();
        _mainUIController->CloseCompositeRoomTasksHeader();
        _mainUIController->CloseIdleSpeedHeader();
    }
    if (_currencyPanel != nullptr) {
        _currencyPanel->OpenPanel();
    }
}

void UIController::OnRecordPaused() {
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->ShowPanel();
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenIdleSpeedHeader();
    }
}

void UIController::OnRecordContinue() {
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->HidePanel();
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenPanel();
        _mainUIController->CloseIdleSpeedHeader();
        _mainUIController->CloseCompositeRoomTasksHeader();
    }
    if (_currencyPanel != nullptr) {
        _currencyPanel->OpenPanel();
    }
}

void UIController::OnRecordFinished() {
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->ShowPanel();
        _bottomMenuPanel->AllowTopicChoosing(true);
    }
}

void UIController::OnDataLoaded() {
    if (_accountSettingsPanel != nullptr) {
        _accountSettingsPanel->PrepareAccountSettings();
    }
}

void UIController::OnAccountSetuped() {
    if (auto* popUps = PopUpUniversal::Instance()) {
        popUps->OpenPopUp(PopUpEnum::Pending);
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenPanel();
    }
    if (_currencyPanel != nullptr) {
        _currencyPanel->OpenPanel();
    }
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->OpenPanel();
    }
    if (_accountSettingsPanel != nullptr) {
        _accountSettingsPanel->ClosePanel();
    }
    if (_charactersController != nullptr) {
        _charactersController->SetupAccount();
    }
    if (_servicesStarter != nullptr) {
        _servicesStarter->PrepareServices();
    }
}

void UIController::OnConfigReady() {
    PrepareCurrentRoom([this] { PrepareVideoRecording(); });
    if (_gameManager != nullptr) {
        _gameManager->AccountSetupFinish();
    }
    if (_profileController != nullptr) {
        _profileController->PrepareData();
    }
    if (_topicsController != nullptr) {
        _topicsController->PrepareTopics();
    }
}

void UIController::PrepareCurrentRoom(std::function<void()> done) {
    if (_equipmentController == nullptr || _roomsManager == nullptr) {
        done();
        return;
    }
    _roomsManager->EquipmentPrepare(
        _equipmentController->PrepareEquipmentData(), [this, done = std::move(done)] {
            if (_characterAnimationController != nullptr) {
                _characterAnimationController->SetDefaultPosition();
            }
            if (_petsController != nullptr) {
                _petsController->PreparePet();
            }
            if (_snapshotService != nullptr &&
                !_snapshotService->IsShapshotFileExist(SnapshotEnum::Square)) {
                _snapshotService->TakeSnapshot(SnapshotEnum::Square);
            }
            done();
        });
}

void UIController::PrepareVideoRecording() {
    if (_videoProgressManager != nullptr) {
        _videoProgressManager->PrepareRecording();
    }
    if (_cameraController != nullptr && !IsRecording()) {
        _cameraController->EnableRoomZoomOutCamera();
    }
    if (auto* popUps = PopUpUniversal::Instance()) {
        popUps->ClosePopUp(PopUpEnum::Pending);
    }
}

void UIController::OnTopicSelected(RoomEnum room, TopicEnum /*topic*/) {
    if (_videoProgressManager == nullptr) {
        return;
    }
    if (_dataManager == nullptr || room == _dataManager->CurrentRoom()) {
        _videoProgressManager->StartRecording();
        return;
    }
    // Another room: it becomes current and is built before the recording starts.
    _dataManager->SetRoom(room);
    PrepareCurrentRoom([this] { _videoProgressManager->StartRecording(); });
}

void UIController::OnTopicsOpenedFromCurrencyPanel() {
    if (!IsRecording() && _topicsController != nullptr) {
        _topicsController->OpenPanel();
    }
}

void UIController::OnVideoEndConfirmed() {
    if (_idleManager != nullptr) {
        _idleManager->UpdateRelevancePanel();
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenIdleSpeedHeader();
    }
}

void UIController::OnVideoEndedWithInt() {
    if (_videoEndPanel == nullptr) {
        return;
    }
    bool rateUsDue = _videoEndPanel->VideoCount() % kRateUsEvery == 0 &&
                     Engine().prefs != nullptr && Engine().prefs->GetInt(kRateUsKey, 0) == 0;
    if (!rateUsDue) {
        _videoEndPanel->ShowVideoEndInterstitial();
        return;
    }
    // The rate-us panel joins with the device services; until then the video closes as usual.
    _videoEndPanel->ClosePanelAfterCollect();
}

}  // namespace vc
