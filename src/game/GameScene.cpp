#include "game/GameScene.h"

#include "engine/assets/AssetLoader.h"
#include "engine/events/MainThreadQueue.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/BlogerAnimationController.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/CharacterAnimationController.h"
#include "game/Controllers/CharactersController.h"
#include "game/Controllers/ColorPaletteController.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Controllers/ImageController.h"
#include "game/Controllers/PetsController.h"
#include "game/Controllers/RaycastInputController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/ServicesStarter.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/UI/Headers/CurrencyHeader.h"
#include "game/UI/Headers/RelevanceUIController.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/BottomMenuPanel.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/DropdownMenuPanel.h"
#include "game/UI/Panels/EquipmentPointerController.h"
#include "game/UI/Panels/GenderPanel.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/ProfileController.h"
#include "game/UI/Panels/TopicInfoPanel.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/UI/Panels/VideoProgressPanel.h"
#include "game/UI/Spin/SpinController.h"
#include "game/UI/UIController.h"
#include "game/Utils/RewardCalculator.h"
#include "game/Utils/SnapshotUtils/SnapshotService.h"
#include "game/Utils/UpdateCurrency.h"
#include "game/Wardrobe/WardrobeManager.h"
#include "game/Wardrobe/WardrobePanel.h"
#include "game/Wardrobe/WardrobeRoomModel.h"
#include "game/Wardrobe/WardrobeSelector.h"
#include "game/Wardrobe/WardrobeShopUIController.h"
#include "game/Wardrobe/WardrobeUIController.h"
#include "game/ZooShop/ZooShopManager.h"
#include "game/ZooShop/ZooShopPanel.h"

namespace vc {
namespace {
GameScene* g_current = nullptr;
}  // namespace

GameScene::GameScene(engine::EngineContext& engine) : _engine(&engine) {
    g_current = this;
    RemoteConfigManager::ResetClassState();
    CreateComponents();
    WireReferences();
}

GameScene::~GameScene() {
    for (auto it = _owned.rbegin(); it != _owned.rend(); ++it) {
        (*it)->Destroy();
    }
    if (g_current == this) {
        g_current = nullptr;
    }
}

GameScene* GameScene::Current() {
    return g_current;
}

void GameScene::Register(engine::Component& component) {
    component.SetEngine(_engine);
    _components.push_back(&component);
}

void GameScene::Add(engine::Component& component) {
    Register(component);
}

void GameScene::CreateComponents() {
    Create(_gameManager);
    Create(_remoteConfigManager);
    Create(_dataManager);
    Create(_servicesStarter);
    Create(_adsManager);
    Create(_audioManager);
    Create(_rewardCalculator);
    Create(_roomsManager);
    Create(_equipmentController);
    Create(_cameraController);
    Create(_charactersController);
    Create(_characterAnimationController);
    Create(_snapshotService);
    Create(_blogerAnimationController);
    Create(_raycastInputController);
    // The mediator subscribes before the panels, so its reactions come first.
    Create(_uiController);
    Create(_idleManager);
    Create(_updateCurrency);
    Create(_idleSpeedHeader);
    Create(_mainUIController);
    Create(_videoProgressPanel);
    Create(_videoProgressManager);
    Create(_bottomMenuPanel);
    Create(_dropdownMenuPanel);
    Create(_videoEndPanel);
    Create(_videoEndRelevance);
    Create(_trendsRelevance);
    Create(_currencyPanel);
    Create(_topicsController);
    Create(_topicInfoPanel);
    Create(_equipmentPointerController);
    Create(_profileController);
    Create(_genderPanel);
    Create(_colorPalette);
    Create(_accountSettingsPanel);
    Create(_wardrobePanel);
    Create(_wardrobeSelector);
    Create(_wardrobeShopSelector);
    Create(_wardrobeUIController);
    Create(_wardrobeShopUIController);
    Create(_wardrobeManager);
    Create(_wardrobeRoomModel);
    Create(_imageController);
    Create(_spinController);
    Create(_zooShopPanel);
    Create(_zooShopManager);
    Create(_petsController);
    // Built last so that coins and pop-ups are drawn above every panel.
    Create(_flyingCurrencyController);
    Create(_popUpUniversal);
}

void GameScene::WireReferences() {
    DataManager* data = _dataManager.get();
    _gameManager->_videoProgressManager = _videoProgressManager.get();
    _gameManager->_roomsManager = _roomsManager.get();
    _servicesStarter->_remoteConfigManager = _remoteConfigManager.get();
    _rewardCalculator->_idleManager = _idleManager.get();
    _roomsManager->Bind({*data});
    _cameraController->Bind({*data, *_gameManager, *_roomsManager});
    _raycastInputController->Bind({*_roomsManager});
    _charactersController->Bind({*data, _wardrobeManager.get()});
    _characterAnimationController->Bind(
        {*_roomsManager, *_videoProgressManager, *_charactersController, _snapshotService.get()});
    _snapshotService->Bind({*_charactersController});
    _profileController->_snapshotService = _snapshotService.get();
    _videoEndPanel->_snapshotService = [snapshots = _snapshotService.get()](SnapshotEnum shot) {
        return snapshots->PictureSprite(shot);
    };
    _blogerAnimationController->Bind({*_roomsManager, *_videoProgressManager});
    _equipmentPointerController->Bind({*_roomsManager});
    _equipmentController->_dataManager = data;

    _idleManager->_dataManager = data;
    _idleManager->_adsManager = _adsManager.get();
    _idleManager->_flyingCurrencyController = _flyingCurrencyController.get();
    _idleManager->_panelController = _idleSpeedHeader.get();
    _idleManager->_getInTrendsPanel = _trendsRelevance.get();
    _idleManager->_panelControllerEndVideoRecord = _videoEndRelevance.get();
    _idleSpeedHeader->_adsManager = _adsManager.get();
    _videoEndRelevance->_isInVideoRecord = true;
    _videoEndRelevance->_hostPath = "VideoEndPanel/Card/Relevance";
    _trendsRelevance->_hostPath = "PopUps/GetInTrends/Card/Relevance";

    _videoProgressManager->_dataManager = data;
    _videoProgressManager->_progressPanel = _videoProgressPanel.get();
    _videoProgressManager->_adsManager = _adsManager.get();
    _videoProgressManager->_skipVideoBoosterSprite = "energy";

    _videoEndPanel->_flyingCurrencyController = _flyingCurrencyController.get();
    _videoEndPanel->_dataManager = data;
    _videoEndPanel->_gameManager = _gameManager.get();
    _videoEndPanel->_adsManager = _adsManager.get();
    _videoEndPanel->_updateCurrency = _updateCurrency.get();
    WireInterface();
    WireWardrobe();
}

void GameScene::WireWardrobe() {
    _wardrobeUIController->Bind({*_wardrobeSelector});
    _wardrobeShopUIController->Bind({*_wardrobeShopSelector});
    _wardrobeManager->Bind({*_dataManager, *_charactersController, *_cameraController,
                            *_wardrobeUIController, *_wardrobeShopUIController,
                            _audioManager.get()});
    _wardrobePanel->Bind({*_wardrobeManager, *_wardrobeUIController, *_wardrobeShopUIController,
                          *_wardrobeSelector, *_wardrobeShopSelector, _audioManager.get()});
    _wardrobeRoomModel->Bind({*_roomsManager});
    _uiController->_wardrobePanel = _wardrobePanel.get();
    _uiController->_wardrobeManager = _wardrobeManager.get();
    _uiController->_wardrobeRoomModel = _wardrobeRoomModel.get();
    _imageController->Bind({*_dataManager, _audioManager.get()});
    _spinController->Bind({*_wardrobeManager, _audioManager.get()});
    _uiController->_imageController = _imageController.get();
    _uiController->_spinController = _spinController.get();
    _zooShopPanel->Bind({*_zooShopManager});
    _zooShopManager->Bind({*_dataManager, *_zooShopPanel});
    _petsController->Bind({*_zooShopManager, *_videoProgressManager, *_roomsManager});
    _uiController->_zooShopPanel = _zooShopPanel.get();
    _uiController->_petsController = _petsController.get();
    _uiController->_snapshotService = _snapshotService.get();
    _uiController->_blogerAnimationController = _blogerAnimationController.get();
}

void GameScene::WireInterface() {
    DataManager* data = _dataManager.get();
    _mainUIController->_gameManager = _gameManager.get();
    _mainUIController->_idleSpeedHeader = _idleSpeedHeader.get();
    _dropdownMenuPanel->_gameManager = _gameManager.get();
    _currencyPanel->_dataManager = data;
    _currencyPanel->_adsManager = _adsManager.get();
    _currencyPanel->_updateCurrency = _updateCurrency.get();
    _currencyPanel->_flyingCurrencyController = _flyingCurrencyController.get();
    _topicsController->_dataManager = data;
    _profileController->_dataManager = data;
    _profileController->_popUpUniversal = _popUpUniversal.get();
    _profileController->_audioManager = _audioManager.get();
    _genderPanel->_audioManager = _audioManager.get();
    _accountSettingsPanel->_dataManager = data;
    _accountSettingsPanel->_genderPanel = _genderPanel.get();
    _accountSettingsPanel->_colorPalette = _colorPalette.get();
    _accountSettingsPanel->_audioManager = _audioManager.get();

    UIController& ui = *_uiController;
    ui._videoEndPanel = _videoEndPanel.get();
    ui._currencyPanel = _currencyPanel.get();
    ui._bottomMenuPanel = _bottomMenuPanel.get();
    ui._mainUIController = _mainUIController.get();
    ui._profileController = _profileController.get();
    ui._accountSettingsPanel = _accountSettingsPanel.get();
    ui._equipmentController = _equipmentController.get();
    ui._topicsController = _topicsController.get();
    ui._topicInfoPanel = _topicInfoPanel.get();
    ui._gameManager = _gameManager.get();
    ui._roomsManager = _roomsManager.get();
    ui._videoProgressManager = _videoProgressManager.get();
    ui._dataManager = data;
    ui._idleManager = _idleManager.get();
    ui._servicesStarter = _servicesStarter.get();
    ui._cameraController = _cameraController.get();
    ui._equipmentPointerController = _equipmentPointerController.get();
    ui._charactersController = _charactersController.get();
    ui._characterAnimationController = _characterAnimationController.get();
}

void GameScene::Begin() {
    if (_started) {
        return;
    }
    g_current = this;
    for (engine::Component* c : _components) {
        c->Awake();
    }
    _started = true;
    for (engine::Component* c : _components) {
        c->Start();
    }
}

void GameScene::Step(float unscaledDelta) {
    engine::EngineContext& e = *_engine;
    e.clock->BeginFrame(unscaledDelta);
    if (e.mainThread != nullptr) {
        e.mainThread->Drain();
    }
    if (e.assets != nullptr) {
        e.assets->Update();
    }
    _fixedAccumulator += e.clock->DeltaTime();
    const double fixedStep = e.clock->FixedDeltaTime();
    while (_fixedAccumulator + 1e-9 >= fixedStep) {
        _fixedAccumulator -= fixedStep;
        for (engine::Component* c : _components) {
            c->FixedUpdate();
        }
        e.routines->Tick(engine::RoutineRunner::Phase::FixedUpdate);
    }
    for (engine::Component* c : _components) {
        c->Update();
    }
    e.routines->Tick(engine::RoutineRunner::Phase::Update);
    if (e.tweens != nullptr) {
        e.tweens->Update(*e.clock);
    }
    if (e.ui != nullptr) {
        e.ui->Update(e.clock->UnscaledDeltaTime());
    }
    if (e.world != nullptr) {
        e.world->Update(e.clock->DeltaTime());
    }
    for (engine::Component* c : _components) {
        c->LateUpdate();
    }
    e.routines->Tick(engine::RoutineRunner::Phase::EndOfFrame);
}

void GameScene::ApplicationPause(bool paused) {
    for (engine::Component* c : _components) {
        c->OnApplicationPause(paused);
    }
}

}  // namespace vc
