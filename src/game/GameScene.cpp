#include "game/GameScene.h"

#include "engine/assets/AssetLoader.h"
#include "engine/events/MainThreadQueue.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/ServicesStarter.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Utils/RewardCalculator.h"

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
    Create(_dataManager);
    Create(_remoteConfigManager);
    Create(_servicesStarter);
    Create(_rewardCalculator);
    Create(_idleManager);
    Create(_roomsManager);
    Create(_equipmentController);
}

void GameScene::WireReferences() {
    _servicesStarter->_remoteConfigManager = _remoteConfigManager.get();
    _rewardCalculator->_idleManager = _idleManager.get();
    _idleManager->_dataManager = _dataManager.get();
    _roomsManager->_dataManager = _dataManager.get();
    _equipmentController->_dataManager = _dataManager.get();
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
