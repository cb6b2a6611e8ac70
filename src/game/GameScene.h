#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EngineContext.h"

namespace vc {

class AccountSettingsPanel;
class AdsManager;
class AudioManager;
class BottomMenuPanel;
class BlogerAnimationController;
class CameraController;
class CharacterAnimationController;
class CharactersController;
class ColorPaletteController;
class CurrencyHeader;
class CurrencyPanel;
class DataManager;
class DropdownMenuPanel;
class EquipmentController;
class EquipmentPointerController;
class FlyingCurrencyController;
class GameManager;
class GenderPanel;
class IdleManager;
class MainUIController;
class PopUpUniversal;
class ProfileController;
class RaycastInputController;
class RelevanceUIController;
class RemoteConfigManager;
class RewardCalculator;
class RoomsManager;
class ServicesStarter;
class TopicInfoPanel;
class TopicsController;
class UIController;
class UpdateCurrency;
class VideoEndPanel;
class VideoProgressManager;
class VideoProgressPanel;
class ImageController;
class SnapshotService;
class SpinController;
class PetsController;
class ZooShopManager;
class ZooShopPanel;
class WardrobeManager;
class WardrobePanel;
class WardrobeRoomModel;
class WardrobeSelector;
class WardrobeShopUIController;
class WardrobeUIController;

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
    template <typename T>
    void ForEach(const auto& visit) const {
        for (engine::Component* c : _components) {
            if (auto* found = dynamic_cast<T*>(c)) {
                visit(*found);
            }
        }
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
    void WireInterface();
    void WireWardrobe();

    engine::EngineContext* _engine;
    std::vector<engine::Component*> _components;
    std::vector<engine::Component*> _owned;
    double _fixedAccumulator = 0.0;
    bool _started = false;

    // Components, in creation order (which is also the order of their Awake and Start).
    std::unique_ptr<GameManager> _gameManager;
    std::unique_ptr<RemoteConfigManager> _remoteConfigManager;
    std::unique_ptr<DataManager> _dataManager;
    std::unique_ptr<ServicesStarter> _servicesStarter;
    std::unique_ptr<AdsManager> _adsManager;
    std::unique_ptr<AudioManager> _audioManager;
    std::unique_ptr<RewardCalculator> _rewardCalculator;
    std::unique_ptr<RoomsManager> _roomsManager;
    std::unique_ptr<EquipmentController> _equipmentController;
    std::unique_ptr<CameraController> _cameraController;
    std::unique_ptr<CharactersController> _charactersController;
    std::unique_ptr<CharacterAnimationController> _characterAnimationController;
    std::unique_ptr<SnapshotService> _snapshotService;
    std::unique_ptr<BlogerAnimationController> _blogerAnimationController;
    std::unique_ptr<RaycastInputController> _raycastInputController;
    std::unique_ptr<UIController> _uiController;
    std::unique_ptr<IdleManager> _idleManager;
    std::unique_ptr<UpdateCurrency> _updateCurrency;
    std::unique_ptr<CurrencyHeader> _idleSpeedHeader;
    std::unique_ptr<MainUIController> _mainUIController;
    std::unique_ptr<VideoProgressPanel> _videoProgressPanel;
    std::unique_ptr<VideoProgressManager> _videoProgressManager;
    std::unique_ptr<BottomMenuPanel> _bottomMenuPanel;
    std::unique_ptr<DropdownMenuPanel> _dropdownMenuPanel;
    std::unique_ptr<VideoEndPanel> _videoEndPanel;
    std::unique_ptr<RelevanceUIController> _videoEndRelevance;
    std::unique_ptr<RelevanceUIController> _trendsRelevance;
    std::unique_ptr<CurrencyPanel> _currencyPanel;
    std::unique_ptr<TopicsController> _topicsController;
    std::unique_ptr<TopicInfoPanel> _topicInfoPanel;
    std::unique_ptr<EquipmentPointerController> _equipmentPointerController;
    std::unique_ptr<ProfileController> _profileController;
    std::unique_ptr<GenderPanel> _genderPanel;
    std::unique_ptr<ColorPaletteController> _colorPalette;
    std::unique_ptr<AccountSettingsPanel> _accountSettingsPanel;
    // The wardrobe: the panel builds the layout its pages and selectors bind to, so it wakes first.
    std::unique_ptr<WardrobePanel> _wardrobePanel;
    std::unique_ptr<WardrobeSelector> _wardrobeSelector;
    std::unique_ptr<WardrobeSelector> _wardrobeShopSelector;
    std::unique_ptr<WardrobeUIController> _wardrobeUIController;
    std::unique_ptr<WardrobeShopUIController> _wardrobeShopUIController;
    std::unique_ptr<WardrobeManager> _wardrobeManager;
    std::unique_ptr<WardrobeRoomModel> _wardrobeRoomModel;
    std::unique_ptr<ImageController> _imageController;
    std::unique_ptr<SpinController> _spinController;
    std::unique_ptr<ZooShopPanel> _zooShopPanel;
    std::unique_ptr<ZooShopManager> _zooShopManager;
    std::unique_ptr<PetsController> _petsController;
    std::unique_ptr<FlyingCurrencyController> _flyingCurrencyController;
    std::unique_ptr<PopUpUniversal> _popUpUniversal;
};

}  // namespace vc
