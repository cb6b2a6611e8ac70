/*
 * Declares the owner of all the game's components and the ways to reach them. The two Create
 * templates make a component, store it in its slot and enter it in the lists that drive frames and
 * teardown; panels also go into a list of their own, and Create adds the entry that Get looks up
 * by type. The unique_ptr slots hold the ownership, while the lists and the registry hold raw
 * pointers to the same objects, so those pointers last exactly as long as the scene.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EngineContext.h"

namespace vc {

// Forward declarations are enough for the unique_ptr members because the constructor and
// destructor are defined in the source file, where the full classes are included. Code that calls
// Get<T>() has to include the header of T itself.
class AccountSettingsPanel;
class AnalyticsManager;
class EquipmentInfoPanel;
class CompositeRoomTaskHeader;
class NotificationablesController;
class RoomAchievementsManager;
class RoomTaskManager;
class BoostersController;
class BoostersPanel;
class StoreManager;
class StorePanel;
class AchievementsPanel;
class AdsManager;
class AttentionItemsController;
class AudioManager;
class BaseUIPanel;
class BottomMenuPanel;
class BlogerAnimationController;
class CameraController;
class CharacterAnimationController;
class CharactersController;
class ColorPaletteController;
class CrossPromotionUIController;
class CalendarController;
class CalendarTimeManager;
class CollaborationManager;
class ColorPaletteController;
class CommentsController;
class CurrencyHeader;
class CurrencyPanel;
class DataManager;
class DropdownMenuPanel;
class EquipmentController;
class EquipmentPointerController;
class FlyingCurrencyController;
class FootballRoomController;
class GameManager;
class GenderPanel;
class GoalkeeperBehaviour;
class IdleManager;
class LocationUIController;
class MainUIController;
class PenaltySceneView;
class PenaltyStage;
class PopUpUniversal;
class PrivacyPolicyPanel;
class ProfileController;
class PushNotificationManager;
class RateUsUIController;
class RaycastInputController;
class RelevanceUIController;
class RemoteConfigManager;
class RewardCalculator;
class RotationController;
class RoomInfoHeader;
class RoomsManager;
class ServicesStarter;
class SettingsManager;
class SettingsPanel;
class TopicInfoPanel;
class TopicsController;
class TutorialManager;
class UIController;
class UpdateCurrency;
class VideoEndPanel;
class VideoProgressManager;
class VideoProgressPanel;
class VibrationManager;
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
    // Does all creation and wiring, but leaves the components asleep until Begin. The context must
    // outlive the scene.
    explicit GameScene(engine::EngineContext& engine);
    // Teardown has two stages: Destroy on each component in reverse creation order, then the
    // freeing of the members in reverse order of declaration.
    ~GameScene();
    // The current-scene pointer and the references between components depend on fixed addresses,
    // so a scene can be neither copied nor moved.
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Null when no scene is current. Otherwise it may be a scene that is still being built or has
    // not begun, which Started() tells apart.
    static GameScene* Current();

    // Creation steps of every component, then their scene-start steps.
    void Begin();
    // One frame: fixed steps, Update, routines and tweens, LateUpdate, end of frame.
    void Step(float unscaledDelta);
    // The operating system paused (true) or resumed (false) the application.
    void ApplicationPause(bool paused);

    // The component of type T the scene built; null for a type it has none of (or more than
    // one, like the relevance bars).
    template <typename T>
    T* Get() const {
        // The key is the exact type passed to Create. Asking for a base class such as BaseUIPanel
        // finds nothing, even though derived panels are registered.
        auto found = _registry.find(std::type_index(typeid(T)));
        // The downcast needs no runtime check, since Create stored the pointer under the type it
        // was created with.
        return found != _registry.end() ? static_cast<T*>(found->second) : nullptr;
    }

    // The panels the scene built, in creation order.
    const std::vector<BaseUIPanel*>& Panels() const { return _panels; }

    engine::EngineContext& Engine() const { return *_engine; }
    // True from just before the first Start call, so it is still false while components run Awake.
    bool Started() const { return _started; }

private:
    template <typename T>
    T& Create(std::unique_ptr<T>& slot) {
        T& created = CreateUnregistered(slot);
        // emplace leaves an existing entry alone, so if two slots of one type go through here, Get
        // keeps returning the one created first.
        _registry.emplace(std::type_index(typeid(T)), &created);
        return created;
    }
    // For a type the scene holds more than one of.
    template <typename T>
    T& CreateUnregistered(std::unique_ptr<T>& slot) {
        // Needs a default constructor, which is why collaborators arrive later through Bind. A
        // slot must be filled just once: filling it again would free the old object while the
        // lists still point to it.
        slot = std::make_unique<T>();
        Register(*slot);
        _owned.push_back(slot.get());
        // Decided at compile time, so for other types the push, which would not compile for them,
        // is dropped. T must be a complete type here.
        if constexpr (std::is_base_of_v<BaseUIPanel, T>) {
            _panels.push_back(slot.get());
        }
        return *slot;
    }
    void Register(engine::Component& component);
    void CreateComponents();
    void WireReferences();
    void WireInterface();
    void WireDeviceServices();
    void WireEngagement();
    void WireWardrobe();

    // Not owned. Each component receives this same pointer when it is registered.
    engine::EngineContext* _engine;
    // In creation order, and walked forwards by Begin, Step and ApplicationPause. It does not
    // change after construction.
    std::vector<engine::Component*> _components;
    // Filled with the same pointers in the same order as _components, but read backwards, for
    // teardown. Despite the name, ownership sits in the unique_ptr slots.
    std::vector<engine::Component*> _owned;
    std::unordered_map<std::type_index, engine::Component*> _registry;
    std::vector<BaseUIPanel*> _panels;
    // Time not yet consumed by fixed steps, carried from frame to frame. Between frames it stays
    // below one step.
    double _fixedAccumulator = 0.0;
    bool _started = false;

    // Components, in creation order (which is also the order of their Awake and Start).
    std::unique_ptr<GameManager> _gameManager;
    std::unique_ptr<RemoteConfigManager> _remoteConfigManager;
    std::unique_ptr<DataManager> _dataManager;
    std::unique_ptr<ServicesStarter> _servicesStarter;
    std::unique_ptr<AdsManager> _adsManager;
    std::unique_ptr<VibrationManager> _vibrationManager;
    std::unique_ptr<SettingsManager> _settingsManager;
    std::unique_ptr<PushNotificationManager> _pushNotificationManager;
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
    std::unique_ptr<RotationController> _rotationController;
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
    // Shares its type with _videoEndRelevance, so both are made with CreateUnregistered.
    std::unique_ptr<RelevanceUIController> _trendsRelevance;
    std::unique_ptr<CurrencyPanel> _currencyPanel;
    std::unique_ptr<TopicsController> _topicsController;
    std::unique_ptr<TopicInfoPanel> _topicInfoPanel;
    std::unique_ptr<EquipmentPointerController> _equipmentPointerController;
    std::unique_ptr<LocationUIController> _locationUIController;
    std::unique_ptr<ProfileController> _profileController;
    std::unique_ptr<GenderPanel> _genderPanel;
    std::unique_ptr<ColorPaletteController> _colorPalette;
    std::unique_ptr<AccountSettingsPanel> _accountSettingsPanel;
    std::unique_ptr<SettingsPanel> _settingsPanel;
    std::unique_ptr<RateUsUIController> _rateUsUIController;
    std::unique_ptr<CrossPromotionUIController> _crossPromotionUIController;
    std::unique_ptr<PrivacyPolicyPanel> _privacyPolicyPanel;
    // After the screens whose buttons carry the markers.
    std::unique_ptr<AttentionItemsController> _attentionItemsController;
    std::unique_ptr<AchievementsPanel> _achievementsPanel;
    std::unique_ptr<CalendarController> _calendarController;
    std::unique_ptr<CalendarTimeManager> _calendarTimeManager;
    std::unique_ptr<CommentsController> _commentsController;
    std::unique_ptr<GoalkeeperBehaviour> _goalkeeperBehaviour;
    std::unique_ptr<FootballRoomController> _footballRoomController;
    std::unique_ptr<PenaltySceneView> _penaltySceneView;
    std::unique_ptr<PenaltyStage> _penaltyStage;
    std::unique_ptr<CollaborationManager> _collaborationManager;
    // Above every panel: its hints point at them.
    std::unique_ptr<TutorialManager> _tutorialManager;
    // The wardrobe: the panel builds the layout its pages and selectors bind to, so it wakes first.
    std::unique_ptr<WardrobePanel> _wardrobePanel;
    std::unique_ptr<WardrobeSelector> _wardrobeSelector;
    // The shop's own selector, separate from the wardrobe's, so the two pages do not share an
    // instance.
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

    // The economy.
    std::unique_ptr<AnalyticsManager> _analyticsManager;
    // Members declared this late are freed before those above, some of which are bound to them:
    // _idleSpeedHeader, for instance, is given _boostersController. A component's destructor
    // should therefore not use its bound references; that work belongs in Destroy, which runs
    // while all the objects still exist.
    std::unique_ptr<EquipmentInfoPanel> _equipmentInfoPanel;
    std::unique_ptr<RoomTaskManager> _roomTaskManager;
    std::unique_ptr<CompositeRoomTaskHeader> _compositeRoomTaskHeader;
    std::unique_ptr<RoomInfoHeader> _roomInfoHeader;
    std::unique_ptr<RoomAchievementsManager> _roomAchievementsManager;
    std::unique_ptr<NotificationablesController> _notificationablesController;
    std::unique_ptr<BoostersController> _boostersController;
    std::unique_ptr<BoostersPanel> _boostersPanel;
    std::unique_ptr<StoreManager> _storeManager;
    std::unique_ptr<StorePanel> _storePanel;
    // Called from the middle of CreateComponents, so these components wake among the others and
    // not last, as their place in the class might suggest.
    void CreateEconomy();
    void WireEconomy();
};

}  // namespace vc
