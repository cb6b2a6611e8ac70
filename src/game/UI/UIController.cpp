#include "game/UI/UIController.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/NotificationablesController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/RoomAchievementsManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/ServicesStarter.h"
#include "game/Managers/StoreManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/BoostersPanel.h"
#include "game/UI/Panels/BottomMenuPanel.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/EquipmentInfoPanel.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/ProfileController.h"
#include "game/UI/Panels/StorePanel.h"
#include "game/UI/Panels/TopicInfoPanel.h"
#include "game/UI/Panels/VideoEndPanel.h"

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
    SubscribeToEconomy();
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
    BaseUIPanel* closable[] = {_topicInfoPanel, _equipmentInfoPanel, _equipmentController,
                               _topicsController, _profileController};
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
    if (_boostersPanel != nullptr) {
        _boostersPanel->OpenPanel();
    }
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
    if (_equipmentInfoPanel != nullptr) {
        _equipmentInfoPanel->ClosePanel();
    }
}

void UIController::OnRecordPaused() {
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->ShowPanel();
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenIdleSpeedHeader();
    }
    OpenRoomTasksHeaderIfListening();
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
    PrepareRoomTasks();
    if (_topicsController != nullptr) {
        _topicsController->PrepareTopics();
    }
    if (_storePanel != nullptr) {
        _storePanel->Prepare();
    }
    if (_mainUIController != nullptr && _mainUIController->IsAllCompositeTaskDisabled()) {
        _mainUIController->CloseCompositeRoomTasksHeader();
    }
}

void UIController::PrepareCurrentRoom(std::function<void()> done) {
    if (_equipmentController == nullptr || _roomsManager == nullptr) {
        done();
        return;
    }
    _roomsManager->EquipmentPrepare(_equipmentController->PrepareEquipmentData(), std::move(done));
}

void UIController::PrepareVideoRecording() {
    if (_videoProgressManager != nullptr) {
        _videoProgressManager->PrepareRecording();
    }
    if (auto* popUps = PopUpUniversal::Instance()) {
        popUps->ClosePopUp(PopUpEnum::Pending);
    }
    OnTutorialFinished();
}

void UIController::OnTopicSelected(RoomEnum room, TopicEnum topic) {
    if (_videoProgressManager == nullptr) {
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance();
        analytics != nullptr && _dataManager != nullptr) {
        analytics->LogVideoRecordStart(static_cast<int>(_dataManager->RelevantVideos().size()),
                                       topic, _dataManager->TotalRecordedVideos());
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
    if (_storePanel != nullptr) {
        _storePanel->ClosePanel();
    }
}

void UIController::OnVideoEndConfirmed() {
    if (_idleManager != nullptr) {
        _idleManager->UpdateRelevancePanel();
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenIdleSpeedHeader();
    }
    OpenRoomTasksHeaderIfListening();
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

// ---- Economy ------------------------------------------------------------------------------

void UIController::SubscribeToEconomy() {
    SubscribeToEquipment();
    SubscribeToRoomTasks();
    SubscribeToRoomTaskSources();
    SubscribeToBoosters();
    SubscribeToStore();
}

void UIController::OpenStore() {
    if (_storePanel != nullptr) {
        _storePanel->OpenPanel();
    }
}

void UIController::SubscribeToStore() {
    if (_storePanel == nullptr) {
        return;
    }
    if (_storeManager != nullptr) {
        _storePanel->ClickOfferAction.Subscribe(
            [this](const BaseStoreUIDataSO& offer) { _storeManager->TryToPurchaseBundle(offer); });
        _storeManager->PurchaseCompletedAction.Subscribe([this] { _storePanel->RefreshRunning(); });
    }
    if (_profileController != nullptr && _roomsManager != nullptr) {
        _profileController->ButtonUnlockAction.Subscribe(
            [this] { _roomsManager->UnlockProgressButton(); });
    }
    _storePanel->PanelOpenedAction.Subscribe([this] {
        if (_profileController != nullptr) {
            _profileController->ClosePanel();
        }
    });
    if (_profileController != nullptr) {
        _profileController->PanelOpenedAction.Subscribe([this] { _storePanel->ClosePanel(); });
    }
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->StorePanelOpenAction.Subscribe([this] { OpenStore(); });
    }
    if (_currencyPanel != nullptr) {
        _currencyPanel->StorePanelOpenAction.Subscribe([this] { OpenStore(); });
        _currencyPanel->OpenStoreAction.Subscribe([this] { OpenStore(); });
    }
    if (_boostersController != nullptr) {
        _boostersController->DeactivateBoosterAction.Subscribe(
            [this](BoostersEnum) { _storePanel->RefreshRunning(); });
    }
}

void UIController::SubscribeToBoosters() {
    if (_boostersController == nullptr || _boostersPanel == nullptr) {
        return;
    }
    BoostersController& boosters = *_boostersController;
    BoostersPanel& panel = *_boostersPanel;
    boosters.ShowBoosterAction.Subscribe(
        [&panel](const BoosterDataSO& data) { panel.ShowBooster(data); });
    boosters.BoosterActivatedAction.Subscribe(
        [&panel](BoostersEnum type, bool ok) { panel.ActivateBooster(type, ok); });
    boosters.BoosterForceActivatedAction.Subscribe(
        [&panel](const BoosterDataSO& data, int seconds) {
            panel.ForceActivateBooster(data, seconds);
        });
    boosters.DeactivateBoosterAction.Subscribe(
        [&panel](BoostersEnum type) { panel.DeactivateBooster(type); });
    boosters.ForceDeactivateAction.Subscribe([&panel] { panel.ForceDeactivate(); });
    panel.BoosterClickedAction.Subscribe([&boosters](BoostersEnum type, bool withoutAds) {
        boosters.ActivateBooster(type, withoutAds);
    });
    if (_mainUIController != nullptr) {
        _mainUIController->PanelOpenedAction.Subscribe([&panel] { panel.OpenPanel(); });
        _mainUIController->PanelClosedAction.Subscribe([&panel] { panel.ClosePanel(); });
    }
}

void UIController::SubscribeToRoomTasks() {
    if (_roomTaskManager == nullptr) {
        return;
    }
    RoomTaskManager& tasks = *_roomTaskManager;
    tasks.AllRoomTaskCompleteAction.Subscribe([] {});
    tasks.RoomTaskCompleteAction.Subscribe([this](RoomEnum room) { OnRoomTaskCompleted(room); });
    tasks.TopicTaskCompleteAction.Subscribe([this](RoomEnum room, TopicEnum topic) {
        if (_topicsController != nullptr) {
            _topicsController->UnlockTopic(room, topic);
        }
    });
    tasks.TopicTaskReadyAction.Subscribe([this](RoomEnum room, TopicEnum topic) {
        if (_topicsController != nullptr) {
            _topicsController->SetTopicReadyToOpen(room, topic);
        }
    });
    tasks.RoomTaskReadyAction.Subscribe([this](RoomEnum room) {
        if (_topicsController != nullptr) {
            _topicsController->SetRoomReadyToOpen(room);
        }
    });
    tasks.ShowRoomInfoAction.Subscribe([this](const std::string& title,
                                              const std::vector<RoomTask*>& list,
                                              const TopicBlockDataSO* data) {
        if (_topicInfoPanel == nullptr) {
            return;
        }
        std::vector<TopicTaskInfo> lines;
        for (const RoomTask* task : list) {
            auto [met, name] = task->GetInfo();
            lines.push_back({met, std::move(name)});
        }
        _topicInfoPanel->ShowInfo(title, lines, data);
    });
    tasks.GameCompletedAction.Subscribe([] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogEvent(AnalyticsEnum::Game_Fully_Completed);
        }
    });
}

void UIController::SubscribeToRoomTaskSources() {
    if (_roomTaskManager == nullptr) {
        return;
    }
    if (_dataManager != nullptr) {
        _dataManager->RoomLevelUpdatedAction.Subscribe([this](RoomEnum room, float /*level*/) {
            _roomTaskManager->CheckRoomTask();
            _roomTaskManager->CheckTopicTask(room);
        });
    }
    if (_topicsController != nullptr) {
        _topicsController->SelectRoomAction.Subscribe(
            [this](RoomEnum room) { OnClosedRoomSelected(room); });
        _topicsController->SelectClosedTopicAction.Subscribe(
            [this](RoomEnum room, TopicEnum topic) {
                _roomTaskManager->CheckTopicTask(room, topic, true);
            });
        _topicsController->CheckTopicAction.Subscribe([this](RoomEnum room, TopicEnum topic) {
            _roomTaskManager->CheckTopicTask(room, topic, false);
        });
    }
    if (_equipmentController != nullptr) {
        _equipmentController->RoomItemUnlockAction.Subscribe(
            [this](RoomEnum room) { _roomTaskManager->CheckTopicTask(room); });
    }
    if (_notificationablesController != nullptr) {
        _notificationablesController->NotifiedAction.Subscribe(
            [this](AchievementEventEnum e) { OnNotified(e); });
    }
    if (_compositeRoomTaskHeader != nullptr) {
        _compositeRoomTaskHeader->AllTasksCompletedAction.Subscribe([this](RoomEnum room) {
            _roomTaskManager->CheckRoomTask(
                room,
                _topicsController != nullptr ? _topicsController->GetTopicData(room) : nullptr,
                false);
        });
        _compositeRoomTaskHeader->TaskCompletedAction.Subscribe(
            [this] { _roomTaskManager->UpdateTasks(); });
    }
}

void UIController::OnNotified(AchievementEventEnum e) {
    if (_roomAchievementsManager != nullptr) {
        _roomAchievementsManager->OnNotified(e);
    }
    if (_roomTaskManager != nullptr) {
        _roomTaskManager->UpdateTasks();
    }
}

// Until the locations panel relays it, a completed block opens its room here.
void UIController::OnRoomTaskCompleted(RoomEnum room) {
    OnRoomUnlocked(room);
    if (_topicsController != nullptr) {
        _topicsController->UnlockRoomTopic(room);
    }
}

void UIController::OnRoomUnlocked(RoomEnum room) {
    if (_dataManager == nullptr || _dataManager->RoomDatas().contains(room)) {
        return;
    }
    if (_roomTaskManager != nullptr) {
        _roomTaskManager->SetNextRoom(room);
    }
    if (_equipmentController != nullptr) {
        _equipmentController->OnRoomUnlocked(room);
    }
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (popUps == nullptr) {
        OnRoomSelected(room);
        return;
    }
    popUps->GetPopUp(PopUpEnum::NewRoomPopUp)
        .Open()
        .SetImage("Room_" + EnumName(room))
        .SetCallback(ButtonEnum::Accept, [this, room] {
            OnRoomSelected(room);
            if (_roomTaskManager != nullptr) {
                _roomTaskManager->UpdateTasks();
            }
            OpenRoomTasksHeaderIfListening();
        });
}

void UIController::OnRoomSelected(RoomEnum room) {
    if (_dataManager == nullptr || !_dataManager->RoomDatas().contains(room)) {
        return;
    }
    if (room != _dataManager->CurrentRoom()) {
        _dataManager->SetRoom(room);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogLocationSetUp(EnumToInt(room));
        }
    }
    PrepareCurrentRoom([] {});
}

void UIController::OnClosedRoomSelected(RoomEnum room) {
    if (_roomTaskManager != nullptr) {
        _roomTaskManager->CheckRoomTask(
            room, _topicsController != nullptr ? _topicsController->GetTopicData(room) : nullptr,
            true);
    }
}

void UIController::PrepareRoomTasks() {
    if (_roomTaskManager != nullptr) {
        _roomTaskManager->PrepareTasks();
        _roomTaskManager->UpdateTasks();
    }
}

// There is no tutorial yet: every player counts as past it once the room is built.
void UIController::OnTutorialFinished() {
    if (_boostersController != nullptr && !_boostersController->IsInLaunch()) {
        _boostersController->OnTutorialCompleted();
    }
    if (_roomAchievementsManager != nullptr) {
        _roomAchievementsManager->SetListeningEnabled(true);
    }
    if (_mainUIController != nullptr) {
        _mainUIController->OpenCompositeRoomTasksHeader(false);
    }
}

void UIController::OpenRoomTasksHeaderIfListening() {
    if (_roomAchievementsManager != nullptr && _roomAchievementsManager->IsListeningEnabled() &&
        _mainUIController != nullptr && !IsRecording()) {
        _mainUIController->OpenCompositeRoomTasksHeader(false);
    }
}

void UIController::SubscribeToEquipment() {
    if (_roomsManager != nullptr) {
        _roomsManager->RoomItemSelectAction.Subscribe(
            [this](RoomEnum room, EquipmentEnum item) { OnRoomItemSelected(room, item); });
    }
    if (_mainUIController != nullptr && _equipmentController != nullptr) {
        _mainUIController->OpenEquipmentAction.Subscribe(
            [this] { _equipmentController->OpenPanel(); });
    }
    if (_equipmentController != nullptr) {
        _equipmentController->PanelOpenedAction.Subscribe([this] {
            if (_mainUIController != nullptr) {
                _mainUIController->ClosePanel();
            }
            if (_bottomMenuPanel != nullptr) {
                _bottomMenuPanel->ClosePanel();
            }
        });
        _equipmentController->PanelClosedAction.Subscribe([this] { OnEquipmentPanelClosed(); });
        _equipmentController->EquipmentUnlockAction.Subscribe(
            [this](const EquipmentItemData& item) {
                if (_roomsManager != nullptr) {
                    _roomsManager->AddEquipmentToUnlockQueue(item);
                }
                if (_equipmentInfoPanel != nullptr) {
                    _equipmentInfoPanel->UnlockRoomView(item);
                }
            });
        _equipmentController->EquipmentUpgradeAction.Subscribe(
            [this](const EquipmentItemData& item) {
                if (_roomsManager != nullptr) {
                    _roomsManager->AddEquipmentToUpgradeQueue(item);
                }
                if (_equipmentInfoPanel != nullptr) {
                    _equipmentInfoPanel->UpdateRoomView(item);
                }
            });
    }
    if (_equipmentInfoPanel != nullptr && _equipmentController != nullptr) {
        _equipmentInfoPanel->UnlockItemAction.Subscribe([this](EquipmentEnum item, CurrencyEnum c) {
            _equipmentController->OnEquipmentUnlock(item, c);
            if (_roomsManager != nullptr) {
                _roomsManager->UnlockEquipments();
            }
        });
        _equipmentInfoPanel->UpgradeItemAction.Subscribe(
            [this](EquipmentEnum item, CurrencyEnum c) {
                _equipmentController->OnEquipmentUpgrade(item, c);
                if (_roomsManager != nullptr) {
                    _roomsManager->UpgradeEquipments();
                }
            });
        _equipmentInfoPanel->PanelClosedAction.Subscribe([this] { OnEquipmentInfoPanelClosed(); });
    }
}

void UIController::OnRoomItemSelected(RoomEnum room, EquipmentEnum equipment) {
    if (_equipmentController == nullptr || _equipmentInfoPanel == nullptr) {
        return;
    }
    EquipmentItemData* data = _equipmentController->FindEquipmentItemData(room, equipment);
    if (data == nullptr) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
    _equipmentInfoPanel->OpenPanel();
    _equipmentInfoPanel->PrepareEquipmentView(*data);
    if (_mainUIController != nullptr) {
        _mainUIController->OpenRoomInfoHeader();
        _mainUIController->CloseCompositeRoomTasksHeader();
    }
}

void UIController::OnEquipmentInfoPanelClosed() {
    if (_roomsManager != nullptr) {
        _roomsManager->DisablePropsHighlights();
    }
    if (_mainUIController != nullptr) {
        _mainUIController->CloseRoomInfoHeader();
    }
    OpenRoomTasksHeaderIfListening();
}

void UIController::OnEquipmentPanelClosed() {
    if (_mainUIController != nullptr) {
        _mainUIController->OpenPanel();
    }
    if (_bottomMenuPanel != nullptr) {
        _bottomMenuPanel->OpenPanel();
    }
    if (_roomsManager != nullptr) {
        _roomsManager->UnlockEquipments();
        _roomsManager->UpgradeEquipments();
    }
}

}  // namespace vc
