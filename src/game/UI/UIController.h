#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"

namespace vc {

class AccountSettingsPanel;
class AdsManager;
class BottomMenuPanel;
class BlogerAnimationController;
class CameraController;
class CharacterAnimationController;
class CharactersController;
class CurrencyPanel;
class DataManager;
class EquipmentController;
class EquipmentPointerController;
class GameManager;
class IdleManager;
class MainUIController;
class ProfileController;
class RoomsManager;
class ServicesStarter;
class TopicInfoPanel;
class TopicsController;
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
    void Awake() override;

    // The back key: answers the top-most pop-up with its dismiss button, or closes the top-most
    // panel that can be closed. False when nothing could be closed.
    bool CloseTopmostPanel();

    // Panels and headers, set by the scene.
    VideoEndPanel* _videoEndPanel = nullptr;
    CurrencyPanel* _currencyPanel = nullptr;
    BottomMenuPanel* _bottomMenuPanel = nullptr;
    MainUIController* _mainUIController = nullptr;
    ProfileController* _profileController = nullptr;
    AccountSettingsPanel* _accountSettingsPanel = nullptr;
    EquipmentController* _equipmentController = nullptr;
    TopicsController* _topicsController = nullptr;
    TopicInfoPanel* _topicInfoPanel = nullptr;
    // Managers.
    GameManager* _gameManager = nullptr;
    RoomsManager* _roomsManager = nullptr;
    VideoProgressManager* _videoProgressManager = nullptr;
    DataManager* _dataManager = nullptr;
    IdleManager* _idleManager = nullptr;
    ServicesStarter* _servicesStarter = nullptr;
    CameraController* _cameraController = nullptr;
    EquipmentPointerController* _equipmentPointerController = nullptr;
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

private:
    void SubscribeToRecording();
    void SubscribeToPlayerState();
    void SubscribeToMenus();
    void SubscribeToAccount();
    void SubscribeToTopics();
    void SubscribeToVideoEnd();
    void SubscribeToScene();
    void SubscribeToWardrobe();
    void SubscribeToImage();
    void OnWardrobeOpened();
    void OnWardrobeClosed();
    void OnZooShopOpened();
    void OnDressingRoomEntered();

    void OnRecordStarted();
    void OnRecordPaused();
    void OnRecordContinue();
    void OnRecordFinished();
    void OnDataLoaded();
    void OnAccountSetuped();
    void OnConfigReady();
    void PrepareVideoRecording();
    void OnTopicSelected(RoomEnum room, TopicEnum topic);
    void OnTopicsOpenedFromCurrencyPanel();
    void OnVideoEndConfirmed();
    void OnVideoEndedWithInt();
    // Builds the now current room, then runs `done`.
    void PrepareCurrentRoom(std::function<void()> done);
    bool IsRecording() const;
};

}  // namespace vc
