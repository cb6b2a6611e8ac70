#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EngineContext.h"

namespace vc {

class DataManager;
class EquipmentController;
class RoomsManager;
class GameManager;
class IdleManager;
class RemoteConfigManager;
class RewardCalculator;
class ServicesStarter;

// The composition root: creates every component, sets their references, runs every Awake
// before any Start, then steps frames. One scene is current at a time; the Instance accessors
// of the game resolve through it.
class GameScene {
public:
    explicit GameScene(engine::EngineContext& engine);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    static GameScene* Current();

    // Creation steps of every component, then their scene-start steps.
    void Begin();
    // One frame: fixed steps, Update, routines and tweens, LateUpdate, end of frame.
    void Step(float unscaledDelta);
    // The operating system paused (true) or resumed (false) the application.
    void ApplicationPause(bool paused);

    template <typename T>
    T* Find() const {
        for (engine::Component* c : _components) {
            if (auto* found = dynamic_cast<T*>(c)) {
                return found;
            }
        }
        return nullptr;
    }

    // Adds a component the scene does not build itself (tests). Must be called before Begin;
    // the caller keeps it alive while the scene runs and destroys it.
    void Add(engine::Component& component);

    engine::EngineContext& Engine() const { return *_engine; }
    bool Started() const { return _started; }

private:
    template <typename T>
    T& Create(std::unique_ptr<T>& slot) {
        slot = std::make_unique<T>();
        Register(*slot);
        _owned.push_back(slot.get());
        return *slot;
    }
    void Register(engine::Component& component);
    void CreateComponents();
    void WireReferences();

    engine::EngineContext* _engine;
    // Components, in creation order.
    std::unique_ptr<GameManager> _gameManager;
    std::unique_ptr<DataManager> _dataManager;
    std::unique_ptr<RemoteConfigManager> _remoteConfigManager;
    std::unique_ptr<ServicesStarter> _servicesStarter;
    std::unique_ptr<RewardCalculator> _rewardCalculator;
    std::unique_ptr<IdleManager> _idleManager;
    std::unique_ptr<RoomsManager> _roomsManager;
    std::unique_ptr<EquipmentController> _equipmentController;

    std::vector<engine::Component*> _components;
    std::vector<engine::Component*> _owned;
    double _fixedAccumulator = 0.0;
    bool _started = false;
};

}  // namespace vc
