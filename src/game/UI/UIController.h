/*
 * Connects panels, controllers and managers that would otherwise have to know one another. The
 * collaborators arrive together as references in Refs through Bind, and the class has a matching
 * pointer member for each, null at construction, which is why Bind has to precede Awake. The
 * private methods are grouped by feature: subscription methods that take no arguments, and
 * handlers that receive at most the room, item, topic or event concerned. With no field for the
 * current room or recording, a handler has to get anything else it needs from the bound objects.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"

namespace vc {

// Forward declarations are enough here because the header only names these classes as references
// and pointers. A source file that calls into one of them must include its full header. A new
// collaborator needs an entry here, a reference in Refs and a pointer among the private members,
// besides the assignment that joins the two.
class AccountSettingsPanel;
class AchievementsPanel;
class AdsManager;
class AttentionItemsController;
class CalendarController;
class CalendarTimeManager;
class CollaborationManager;
class CommentsController;
class BottomMenuPanel;
class BlogerAnimationController;
class CameraController;
class CharacterAnimationController;
class CharactersController;
class CurrencyPanel;
class DataManager;
class EquipmentController;
class EquipmentPointerController;
class EquipmentInfoPanel;
class CompositeRoomTaskHeader;
class NotificationablesController;
class RoomAchievementsManager;
class RoomTaskManager;
class BoostersController;
class BoostersPanel;
class StoreManager;
class StorePanel;
class GameManager;
class IdleManager;
class LocationUIController;
class MainUIController;
class ProfileController;
class PushNotificationManager;
class RateUsUIController;
class RoomsManager;
class ServicesStarter;
class SettingsPanel;
class TopicInfoPanel;
class TopicsController;
class TutorialManager;
class VideoEndPanel;
class VideoProgressManager;
class ImageController;
class SnapshotService;
class SpinController;
class PetsController;
class ZooShopPanel;
class WardrobeManager;
class WardrobePanel;
class WardrobeRoomModel;

// The mediator of the interface: it subscribes to the panels and managers and turns their
// events into calls on others. It keeps no state beyond its references.
class UIController final : public engine::Component {
public:
    // Reference members make the set complete by construction: Refs cannot be default-constructed,
    // and leaving one out of the initializer does not compile. With positional initialization the
    // order of the members matters too, so a member inserted in the middle shifts the ones after
    // it. Refs owns nothing, so the objects it names must outlive their use by the controller.
    struct Refs {
        VideoEndPanel& videoEndPanel;
        CurrencyPanel& currencyPanel;
        BottomMenuPanel& bottomMenuPanel;
        MainUIController& mainUIController;
        ProfileController& profileController;
        AccountSettingsPanel& accountSettingsPanel;
        EquipmentController& equipmentController;
        TopicsController& topicsController;
        TopicInfoPanel& topicInfoPanel;
        SettingsPanel& settingsPanel;
        RateUsUIController& rateUsUIController;
        // From here some names are shorter than those of the pointers they pair with: game goes
        // with _gameManager, rooms with _roomsManager, camera with _cameraController. Match them
        // by type when adding or moving an entry.
        GameManager& game;
        RoomsManager& rooms;
        VideoProgressManager& videoProgress;
        DataManager& data;
        IdleManager& idle;
        ServicesStarter& servicesStarter;
        PushNotificationManager& pushNotificationManager;
        CameraController& camera;
        EquipmentPointerController& equipmentPointer;
        LocationUIController& locations;
        // The economy: equipment, room tasks, boosters, store.
        EquipmentInfoPanel& equipmentInfoPanel;
        RoomTaskManager& roomTaskManager;
        CompositeRoomTaskHeader& compositeRoomTaskHeader;
        RoomAchievementsManager& roomAchievementsManager;
        NotificationablesController& notificationables;
        BoostersController& boostersController;
        BoostersPanel& boostersPanel;
        StorePanel& storePanel;
        StoreManager& storeManager;
        // Progression features.
        AchievementsPanel& achievementsPanel;
        AttentionItemsController& attentionItems;
        CalendarController& calendarController;
        CalendarTimeManager& calendarTimeManager;
        CommentsController& commentsController;
        CollaborationManager& collaborationManager;
        TutorialManager& tutorialManager;
        // The character.
        CharactersController& characters;
        CharacterAnimationController& characterAnimation;
        WardrobePanel& wardrobePanel;
        WardrobeManager& wardrobeManager;
        WardrobeRoomModel& wardrobeRoomModel;
        ImageController& imageController;
        SpinController& spinController;
        ZooShopPanel& zooShopPanel;
        PetsController& petsController;
        SnapshotService& snapshotService;
        BlogerAnimationController& blogerAnimation;
    };
    // Once, before Awake.
    void Bind(const Refs& refs);

    // The collaborator pointers are still null if this runs on an unbound controller, so whoever
    // creates the component has to call Bind first.
    void Awake() override;

    // The back key: answers the top-most pop-up with its dismiss button, or closes the top-most
    // panel that can be closed. False when nothing could be closed.
    bool CloseTopmostPanel();

private:
    // The declarations from here to the end-of-economy marker belong together; the remaining
    // features follow after it.
    void SubscribeToEconomy();
    void SubscribeToEquipment();
    // Takes the room along with the equipment because the controller stores neither between
    // events.
    void OnRoomItemSelected(RoomEnum room, EquipmentEnum equipment);
    void OnEquipmentInfoPanelClosed();
    void OnEquipmentPanelClosed();
    void SubscribeToBoosters();
    void SubscribeToStore();
    void OpenStore();
    void SubscribeToRoomTasks();
    void SubscribeToRoomTaskSources();
    // This handler and the next three are told which room the event concerns. Use that argument
    // rather than assuming it is the current room, since nothing in the signature promises that
    // the two are the same.
    void OnRoomTaskCompleted(RoomEnum room);
    void OnRoomUnlocked(RoomEnum room);
    void OnRoomSelected(RoomEnum room);
    void OnClosedRoomSelected(RoomEnum room);
    void OnNotified(AchievementEventEnum e);
    void OnTutorialFinished();
    void PrepareRoomTasks();
    void OpenRoomTasksHeaderIfListening();
    // ---- end of economy ----

    void SubscribeToRecording();
    void SubscribeToPlayerState();
    void SubscribeToMenus();
    void SubscribeToAccount();
    void SubscribeToTopics();
    void SubscribeToVideoEnd();
    void SubscribeToScene();
    void SubscribeToLocations();
    void LocationPanelOpenOnClick();
    void SubscribeToProgression();
    void SubscribeToCollaborations();
    void SubscribeToTutorial();
    void OnRoomCollaborationFinished();
    void SubscribeToWardrobe();
    void SubscribeToImage();
    void OnWardrobeOpened();
    void OnWardrobeClosed();
    void OnZooShopOpened();
    void OnDressingRoomEntered();

    // The recording handlers carry no arguments and the class has no recording flag of its own, so
    // anything they need to know about the running video has to come from the bound objects.
    void OnRecordStarted();
    void OnRecordPaused();
    void OnRecordContinue();
    void OnRecordFinished();
    void OnDataLoaded();
    void OnAccountSetuped();
    void OnConfigReady();
    void PrepareVideoRecording();
    // Both values are needed by the signature: the topic comes with the room it was selected for,
    // and neither is kept in a field here.
    void OnTopicSelected(RoomEnum room, TopicEnum topic);
    void OnTopicsOpenedFromCurrencyPanel();
    void OnVideoEndConfirmed();
    void OnVideoEndedWithInt();
    void OnVideoEndedWithReward();
    void SubscribeToDeviceServices();
    // The video-end counter is a multiple of five, the player has not rated yet and the offer
    // can open.
    bool IsRateUsDue() const;
    // Builds the now current room, then runs `done`.
    void PrepareCurrentRoom(std::function<void()> done);
    // Being const stops this query from re-pointing the members, but not from calling non-const
    // methods on the objects behind them, because constness does not pass through a pointer. Keep
    // it free of side effects by hand.
    bool IsRecording() const;

    // Panels and headers.
    VideoEndPanel* _videoEndPanel = nullptr;
    // These are pointers rather than references because the component is constructed before Bind
    // supplies the objects, and a reference would have to be set at construction. They do not own
    // what they point to: the class declares no destructor, so destroying the controller leaves
    // the panels and managers alone.
    CurrencyPanel* _currencyPanel = nullptr;
    BottomMenuPanel* _bottomMenuPanel = nullptr;
    MainUIController* _mainUIController = nullptr;
    ProfileController* _profileController = nullptr;
    AccountSettingsPanel* _accountSettingsPanel = nullptr;
    EquipmentController* _equipmentController = nullptr;
    TopicsController* _topicsController = nullptr;
    TopicInfoPanel* _topicInfoPanel = nullptr;
    SettingsPanel* _settingsPanel = nullptr;
    RateUsUIController* _rateUsUIController = nullptr;
    // Managers.
    GameManager* _gameManager = nullptr;
    RoomsManager* _roomsManager = nullptr;
    VideoProgressManager* _videoProgressManager = nullptr;
    DataManager* _dataManager = nullptr;
    IdleManager* _idleManager = nullptr;
    ServicesStarter* _servicesStarter = nullptr;
    PushNotificationManager* _pushNotificationManager = nullptr;
    CameraController* _cameraController = nullptr;
    EquipmentPointerController* _equipmentPointerController = nullptr;
    LocationUIController* _locationUIController = nullptr;
    EquipmentInfoPanel* _equipmentInfoPanel = nullptr;
    RoomTaskManager* _roomTaskManager = nullptr;
    CompositeRoomTaskHeader* _compositeRoomTaskHeader = nullptr;
    RoomAchievementsManager* _roomAchievementsManager = nullptr;
    NotificationablesController* _notificationablesController = nullptr;
    BoostersController* _boostersController = nullptr;
    BoostersPanel* _boostersPanel = nullptr;
    StorePanel* _storePanel = nullptr;
    StoreManager* _storeManager = nullptr;
    AchievementsPanel* _achievementsPanel = nullptr;
    AttentionItemsController* _attentionItemsController = nullptr;
    CalendarController* _calendarController = nullptr;
    CalendarTimeManager* _calendarTimeManager = nullptr;
    CommentsController* _commentsController = nullptr;
    CollaborationManager* _collaborationManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    CharactersController* _charactersController = nullptr;
    CharacterAnimationController* _characterAnimationController = nullptr;
    WardrobePanel* _wardrobePanel = nullptr;
    WardrobeManager* _wardrobeManager = nullptr;
    WardrobeRoomModel* _wardrobeRoomModel = nullptr;
    ImageController* _imageController = nullptr;
    SpinController* _spinController = nullptr;
    ZooShopPanel* _zooShopPanel = nullptr;
    PetsController* _petsController = nullptr;
    SnapshotService* _snapshotService = nullptr;
    BlogerAnimationController* _blogerAnimationController = nullptr;
    // Held by value, so it lives exactly as long as the component. As the last member it is
    // destroyed first, before the pointers above it; keep it last when adding fields.
    engine::Subscriptions _subs;
};

}  // namespace vc
