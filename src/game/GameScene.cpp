/*
 * Builds the game's whole component graph, connects it and drives it frame by frame. The
 * constructor first creates the components and then passes them to each other through Bind calls
 * and a few direct field writes, so the references are in place before Begin wakes anything.
 * Creation order is the backbone: Awake, Start, the per-frame loops and the pause call walk the
 * components forwards in it, and the destructor walks them backwards. The expected sequence is
 * construct, Begin, Step once per frame, destroy. A file-level pointer tracks the current scene,
 * and construction, Begin and destruction keep it up to date.
 */
#include "game/GameScene.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/events/MainThreadQueue.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/AttentionItemsController.h"
#include "game/Controllers/BlogerAnimationController.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Controllers/CalendarController.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/CharacterAnimationController.h"
#include "game/Controllers/CharactersController.h"
#include "game/Controllers/ColorPaletteController.h"
#include "game/Controllers/CommentsController.h"
#include "game/Controllers/CrossPromotionUIController.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/FlyingCurrencyController.h"
#include "game/Controllers/ImageController.h"
#include "game/Controllers/NotificationablesController.h"
#include "game/Controllers/PetsController.h"
#include "game/Controllers/RaycastInputController.h"
#include "game/Controllers/TopicsController.h"
#include "game/GoalkeeperTest/FootballRoomController.h"
#include "game/GoalkeeperTest/GoalkeeperBehaviour.h"
#include "game/GoalkeeperTest/PenaltySceneView.h"
#include "game/GoalkeeperTest/PenaltyStage.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/CalendarTimeManager.h"
#include "game/Managers/CollaborationManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FirstItemTutorial.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/PushNotificationManager.h"
#include "game/Managers/RoomAchievementsManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Managers/ServicesStarter.h"
#include "game/Managers/SettingsManager.h"
#include "game/Managers/StoreManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/VibrationManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Managers/WardrobeTutorial.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/Modules/RotationSystem/RotationController.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"
#include "game/UI/Achievments/AchievementsPanel.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/UI/Headers/CurrencyHeader.h"
#include "game/UI/Headers/RelevanceUIController.h"
#include "game/UI/Headers/RoomInfoHeader.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/BoostersPanel.h"
#include "game/UI/Panels/BottomMenuPanel.h"
#include "game/UI/Panels/CurrencyPanel.h"
#include "game/UI/Panels/DropdownMenuPanel.h"
#include "game/UI/Panels/EquipmentInfoPanel.h"
#include "game/UI/Panels/EquipmentPointerController.h"
#include "game/UI/Panels/GenderPanel.h"
#include "game/UI/Panels/LocationUIController.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/UI/Panels/PrivacyPolicyPanel.h"
#include "game/UI/Panels/ProfileController.h"
#include "game/UI/Panels/RateUsUIController.h"
#include "game/UI/Panels/SettingsPanel.h"
#include "game/UI/Panels/StorePanel.h"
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
// A plain pointer that owns nothing and has no locking. Constructing a second scene takes it over
// from the first, and destroying that second scene leaves null here even if the first still
// exists.
GameScene* g_current = nullptr;
}  // namespace

// The context is kept by address, so it has to outlive the scene. When this returns the components
// exist and are bound, but none has been woken: Awake and Start wait for Begin.
GameScene::GameScene(engine::EngineContext& engine) : _engine(&engine) {
    // Set before any component is made, so a component constructor that asks for Current() already
    // gets this scene. Get() called at that stage finds just the types created so far and returns
    // null for the rest.
    g_current = this;
    // Comes ahead of CreateComponents so that the class-level state is reset before this scene's
    // own RemoteConfigManager, or any component that might read it, is constructed.
    RemoteConfigManager::ResetClassState();
    CreateComponents();
    // Wiring dereferences the component slots without null checks, which relies on
    // CreateComponents having filled all of them. A new member that gets wired needs its Create
    // call added there first.
    WireReferences();
}

GameScene::~GameScene() {
    // Runs from the last component created (_popUpUniversal) back to the first (_gameManager), so
    // a component is told to shut down before those built ahead of it. The objects themselves are
    // freed after this body, when the unique_ptr members go, so Destroy may still follow a
    // reference to a component whose own Destroy has already run.
    for (auto it = _owned.rbegin(); it != _owned.rend(); ++it) {
        (*it)->Destroy();
    }
    // Another scene may have become current since this one was built, and its claim must survive
    // this destructor. The check comes after the loop so that Current() still resolves while
    // components are being destroyed.
    if (g_current == this) {
        g_current = nullptr;
    }
}

GameScene* GameScene::Current() {
    return g_current;
}

// The engine pointer is set here, after the component's constructor has finished and before Awake,
// so a component can first use it in Bind or Awake. The private callers all run during
// construction, which keeps _components fixed while the later loops iterate over it.
void GameScene::Register(engine::Component& component) {
    component.SetEngine(_engine);
    _components.push_back(&component);
}

// The sequence of these calls, not the order of the class members, decides who wakes, starts and
// updates first. Moving a line therefore changes behaviour: _analyticsManager is declared near the
// end of the class, yet it wakes second because it is created second.
void GameScene::CreateComponents() {
    Create(_gameManager);
    Create(_analyticsManager);
    Create(_remoteConfigManager);
    Create(_dataManager);
    Create(_servicesStarter);
    Create(_adsManager);
    Create(_vibrationManager);
    Create(_settingsManager);
    Create(_pushNotificationManager);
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
    Create(_rotationController);
    // The mediator subscribes before the panels, so its reactions come first.
    Create(_uiController);
    Create(_idleManager);
    Create(_updateCurrency);
    Create(_idleSpeedHeader);
    Create(_mainUIController);
    Create(_roomInfoHeader);
    Create(_videoProgressPanel);
    Create(_videoProgressManager);
    Create(_bottomMenuPanel);
    Create(_dropdownMenuPanel);
    Create(_videoEndPanel);
    // Both relevance bars share one type, so neither goes into the type registry and
    // Get<RelevanceUIController>() yields null. They are still owned, woken and stepped like the
    // others, and are reached through the pointers given to _idleManager.
    CreateUnregistered(_videoEndRelevance);
    CreateUnregistered(_trendsRelevance);
    Create(_currencyPanel);
    Create(_topicsController);
    Create(_topicInfoPanel);
    Create(_equipmentPointerController);
    Create(_locationUIController);
    Create(_profileController);
    Create(_genderPanel);
    Create(_colorPalette);
    Create(_accountSettingsPanel);
    Create(_settingsPanel);
    Create(_rateUsUIController);
    Create(_crossPromotionUIController);
    Create(_privacyPolicyPanel);
    // The position of this call places the whole economy group in the Awake order: after the
    // panels above and before _attentionItemsController and what follows.
    CreateEconomy();
    Create(_attentionItemsController);
    Create(_achievementsPanel);
    Create(_calendarController);
    Create(_calendarTimeManager);
    Create(_commentsController);
    Create(_goalkeeperBehaviour);
    Create(_footballRoomController);
    Create(_penaltyStage);
    Create(_penaltySceneView);
    Create(_collaborationManager);
    Create(_tutorialManager);
    Create(_wardrobePanel);
    Create(_wardrobeSelector);
    // A second component of a type already in the registry. The first entry stays, so
    // Get<WardrobeSelector>() returns _wardrobeSelector, and this one is reached through the
    // references handed out in WireWardrobe.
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

// Runs once everything exists, which is what lets components refer to each other in both
// directions, whatever order they were created in. Nothing has been woken yet, so a Bind should
// take its references and leave work that depends on another component's Awake for later. Where
// designated names are used, C++ requires them in the order in which the target struct declares
// its fields.
void GameScene::WireReferences() {
    DataManager& data = *_dataManager;
    AdsManager& ads = *_adsManager;
    _gameManager->Bind({.videoProgress = *_videoProgressManager});
    _servicesStarter->Bind({.remoteConfig = *_remoteConfigManager});
    _rewardCalculator->Bind({.idle = *_idleManager});
    _roomsManager->Bind({data});
    _cameraController->Bind({data, *_gameManager, *_roomsManager});
    _raycastInputController->Bind({*_roomsManager});
    _rotationController->Bind({_roomsManager.get()});
    _charactersController->Bind({data, _wardrobeManager.get()});
    _characterAnimationController->Bind(
        {*_roomsManager, *_videoProgressManager, *_charactersController, _snapshotService.get()});
    _snapshotService->Bind({*_charactersController});
    // The panel gets a function in place of a reference to the service. It captures the raw
    // pointer by value, which stays usable as long as the scene keeps _snapshotService alive.
    _videoEndPanel->_snapshotService = [snapshots = _snapshotService.get()](SnapshotEnum shot) {
        return snapshots->PictureSprite(shot);
    };
    _blogerAnimationController->Bind({*_roomsManager, *_videoProgressManager});
    _equipmentPointerController->Bind({*_roomsManager});
    _locationUIController->Bind({data, *_roomsManager, *_popUpUniversal});
    _equipmentController->Bind({.data = data});

    _idleManager->Bind({.data = data,
                        .ads = ads,
                        .flyingCurrency = _flyingCurrencyController.get(),
                        .idleSpeedHeader = _idleSpeedHeader.get(),
                        .getInTrends = _trendsRelevance.get(),
                        .endVideoRecord = _videoEndRelevance.get()});
    _idleSpeedHeader->Bind({.ads = ads, .boosters = _boostersController.get()});
    // The two bars are the same class and are told apart by these fields: each gets its own host
    // path, and just the video-end bar has the flag set here. Writing them during construction
    // makes them available to the bars' Awake.
    _videoEndRelevance->_isInVideoRecord = true;
    _videoEndRelevance->_hostPath = "VideoEndPanel/Card/Relevance";
    _trendsRelevance->_hostPath = "PopUps/GetInTrends/Card/Relevance";

    _videoProgressManager->Bind({.data = data, .progressPanel = *_videoProgressPanel, .ads = ads});
    _videoProgressManager->_skipVideoBoosterSprite = "energy";

    _videoEndPanel->Bind({.flyingCurrency = *_flyingCurrencyController,
                          .data = data,
                          .game = *_gameManager,
                          .ads = ads,
                          .updateCurrency = *_updateCurrency});
    // The remaining wiring is split by area. WireInterface also calls WireEconomy at its end, so
    // that group is bound before the device services, engagement and wardrobe groups.
    WireInterface();
    WireDeviceServices();
    WireEngagement();
    WireWardrobe();
}

// The selectors have the same type, so swapping them would still compile. _wardrobeSelector
// belongs to the wardrobe page and _wardrobeShopSelector to the shop page, and the Bind of
// _wardrobePanel must list them in that same order.
void GameScene::WireWardrobe() {
    _wardrobeUIController->Bind({*_wardrobeSelector});
    _wardrobeShopUIController->Bind({*_wardrobeShopSelector});
    _wardrobeManager->Bind({*_dataManager, *_charactersController, *_cameraController,
                            *_wardrobeUIController, *_wardrobeShopUIController,
                            _audioManager.get()});
    _wardrobePanel->Bind({*_wardrobeManager, *_wardrobeUIController, *_wardrobeShopUIController,
                          *_wardrobeSelector, *_wardrobeShopSelector, _audioManager.get()});
    _wardrobeRoomModel->Bind({*_roomsManager});
    _imageController->Bind({*_dataManager, _audioManager.get()});
    _spinController->Bind({*_wardrobeManager, _audioManager.get()});
    // The shop panel and its manager refer to each other, so neither could take the other as a
    // constructor argument. Creating both first and binding afterwards resolves the cycle.
    _zooShopPanel->Bind({*_zooShopManager});
    _zooShopManager->Bind({*_dataManager, *_zooShopPanel});
    _petsController->Bind({*_zooShopManager, *_videoProgressManager, *_roomsManager});
}

void GameScene::WireDeviceServices() {
    _settingsManager->Bind({*_vibrationManager});
    _audioManager->Bind({*_settingsManager});
    _settingsPanel->Bind({*_settingsManager, *_dataManager, *_pushNotificationManager});
    _rateUsUIController->Bind({*_dataManager, *_flyingCurrencyController});
}

void GameScene::WireInterface() {
    DataManager& data = *_dataManager;
    AudioManager& audio = *_audioManager;
    _mainUIController->Bind({.game = *_gameManager,
                             .idleSpeedHeader = *_idleSpeedHeader,
                             .compositeRoomTaskHeader = _compositeRoomTaskHeader.get(),
                             .roomInfoHeader = _roomInfoHeader.get()});
    _roomInfoHeader->Bind({.data = data, .rooms = *_roomsManager});
    _dropdownMenuPanel->Bind({.game = *_gameManager});
    _currencyPanel->Bind({.data = data,
                          .ads = *_adsManager,
                          .updateCurrency = *_updateCurrency,
                          .flyingCurrency = *_flyingCurrencyController});
    _topicsController->Bind({.data = data});
    _profileController->Bind({.data = data,
                              .popUps = *_popUpUniversal,
                              .audio = audio,
                              .snapshots = _snapshotService.get()});
    _accountSettingsPanel->Bind(
        {.data = data, .gender = *_genderPanel, .colorPalette = *_colorPalette});

    // The mediator is given nearly all the screens and managers, including economy components
    // whose own Bind comes later, in WireEconomy. The objects exist by now, but they should not be
    // expected to be fully bound while this call runs.
    _uiController->Bind({.videoEndPanel = *_videoEndPanel,
                         .currencyPanel = *_currencyPanel,
                         .bottomMenuPanel = *_bottomMenuPanel,
                         .mainUIController = *_mainUIController,
                         .profileController = *_profileController,
                         .accountSettingsPanel = *_accountSettingsPanel,
                         .equipmentController = *_equipmentController,
                         .topicsController = *_topicsController,
                         .topicInfoPanel = *_topicInfoPanel,
                         .settingsPanel = *_settingsPanel,
                         .rateUsUIController = *_rateUsUIController,
                         .game = *_gameManager,
                         .rooms = *_roomsManager,
                         .videoProgress = *_videoProgressManager,
                         .data = data,
                         .idle = *_idleManager,
                         .servicesStarter = *_servicesStarter,
                         .pushNotificationManager = *_pushNotificationManager,
                         .camera = *_cameraController,
                         .equipmentPointer = *_equipmentPointerController,
                         .locations = *_locationUIController,
                         .equipmentInfoPanel = *_equipmentInfoPanel,
                         .roomTaskManager = *_roomTaskManager,
                         .compositeRoomTaskHeader = *_compositeRoomTaskHeader,
                         .roomAchievementsManager = *_roomAchievementsManager,
                         .notificationables = *_notificationablesController,
                         .boostersController = *_boostersController,
                         .boostersPanel = *_boostersPanel,
                         .storePanel = *_storePanel,
                         .storeManager = *_storeManager,
                         .achievementsPanel = *_achievementsPanel,
                         .attentionItems = *_attentionItemsController,
                         .calendarController = *_calendarController,
                         .calendarTimeManager = *_calendarTimeManager,
                         .commentsController = *_commentsController,
                         .collaborationManager = *_collaborationManager,
                         .tutorialManager = *_tutorialManager,
                         .characters = *_charactersController,
                         .characterAnimation = *_characterAnimationController,
                         .wardrobePanel = *_wardrobePanel,
                         .wardrobeManager = *_wardrobeManager,
                         .wardrobeRoomModel = *_wardrobeRoomModel,
                         .imageController = *_imageController,
                         .spinController = *_spinController,
                         .zooShopPanel = *_zooShopPanel,
                         .petsController = *_petsController,
                         .snapshotService = *_snapshotService,
                         .blogerAnimation = *_blogerAnimationController});
    WireEconomy();
}

// ---- Economy: equipment, room tasks, boosters, store, analytics ----------------------------

void GameScene::CreateEconomy() {
    // These come from the middle of CreateComponents, so here too the line order sets the Awake
    // order: _boostersController wakes before _boostersPanel, and _storeManager before
    // _storePanel.
    Create(_equipmentInfoPanel);
    Create(_roomTaskManager);
    Create(_compositeRoomTaskHeader);
    Create(_roomAchievementsManager);
    Create(_notificationablesController);
    Create(_boostersController);
    Create(_boostersPanel);
    Create(_storeManager);
    Create(_storePanel);
}

void GameScene::WireEconomy() {
    _equipmentInfoPanel->Bind({*_equipmentController});
    // Hands over the address of the controller's balance object, not a value read now, so
    // _idleManager sees later changes to it. The object must stay at that address for as long as
    // _idleManager uses it.
    _idleManager->_itemIncome = &_equipmentController->Balance();
    _compositeRoomTaskHeader->Bind({*_dataManager, *_adsManager, _flyingCurrencyController.get()});
    _roomTaskManager->Bind({*_dataManager, _compositeRoomTaskHeader.get()});
    _roomAchievementsManager->Bind({*_dataManager, *_compositeRoomTaskHeader});
    // The inner braces form one list of pointers passed as a single field. A further component
    // that should take part is added to that list.
    _notificationablesController->Bind(
        {{_dataManager.get(), _videoProgressManager.get(), _equipmentController.get(),
          _calendarController.get(), _commentsController.get()}});
    _boostersController->Bind({*_dataManager, *_adsManager, *_idleManager, *_mainUIController,
                               *_rewardCalculator, *_videoProgressManager});
    _storeManager->Bind({*_idleManager, *_dataManager, *_adsManager, *_boostersController});
    _storePanel->Bind({*_idleManager, _boostersController.get()});
}

void GameScene::WireEngagement() {
    _attentionItemsController->Bind({});
    _achievementsPanel->Bind(
        {*_dataManager, *_attentionItemsController, *_flyingCurrencyController});
    _calendarController->Bind(
        {*_dataManager, *_adsManager, *_flyingCurrencyController, *_attentionItemsController});
    _calendarTimeManager->Bind({*_calendarController});
    _commentsController->Bind(
        {*_dataManager, *_adsManager, *_idleManager, *_flyingCurrencyController});
    // Field() is called on a controller that is constructed but neither bound nor awake, so what
    // it returns must already be available after construction. The next line closes the cycle by
    // giving the controller its goalkeeper.
    _goalkeeperBehaviour->Bind({_footballRoomController->Field()});
    _footballRoomController->Bind({*_goalkeeperBehaviour});
    _penaltyStage->Bind({*_footballRoomController, *_goalkeeperBehaviour, *_roomsManager,
                         *_blogerAnimationController, *_charactersController});
    _penaltySceneView->Bind({*_footballRoomController, *_goalkeeperBehaviour, *_penaltyStage});
    // Both tutorials add their callbacks to this one object, which is then moved into the Bind
    // call below. Hooks from a further tutorial have to be added before that move, because the
    // local object must not be relied on afterwards.
    TutorialManager::Hooks tutorialHooks;
    FirstItemTutorial::AddHooks({*_dataManager, *_roomsManager, *_raycastInputController,
                                 *_equipmentController, *_equipmentInfoPanel},
                                tutorialHooks);
    WardrobeTutorial::AddHooks({*_wardrobeManager, *_wardrobePanel}, tutorialHooks);
    _tutorialManager->Bind({*_accountSettingsPanel, *_topicsController, *_videoEndPanel,
                            *_achievementsPanel, *_mainUIController, std::move(tutorialHooks)});
    // A list of yes/no checks for _collaborationManager: one for a running tutorial, then one for
    // each of six panels, seven in all. They are functions, so each answer is worked out when
    // asked and not fixed at wiring time.
    std::vector<std::function<bool()>> offerBlockers;
    offerBlockers.emplace_back(
        [tutorial = _tutorialManager.get()] { return tutorial->IsRunning(); });
    // The element type is spelled out because the pointers are of different panel classes, from
    // which a braced list could not deduce a common type. Each converts to BaseUIPanel*, so a
    // class added here must derive from it.
    for (BaseUIPanel* covering : std::initializer_list<BaseUIPanel*>{
             _videoEndPanel.get(), _topicsController.get(), _achievementsPanel.get(),
             _calendarController.get(), _commentsController.get(), _wardrobePanel.get()}) {
        // Captured by value, since the loop variable is gone after each turn and a captured
        // reference would dangle. The panel it points to lives as long as the scene.
        offerBlockers.emplace_back([covering] { return covering->IsCanvasEnable(); });
    }
    _collaborationManager->Bind({*_dataManager, *_idleManager, *_videoProgressManager,
                                 *_gameManager, *_adsManager, *_videoEndPanel, *_mainUIController,
                                 *_footballRoomController, std::move(offerBlockers)});
}

// A repeated call returns at once and changes nothing, not even which scene is current. The first
// call finishes Awake for all components before any Start, so Start may rely on what other
// components set up in Awake, while Awake may count just on those created earlier.
void GameScene::Begin() {
    if (_started) {
        return;
    }
    // Claimed again because another scene may have been constructed between this one's constructor
    // and its Begin.
    g_current = this;
    for (engine::Component* c : _components) {
        c->Awake();
    }
    // Set between the two loops, so Started() is false during Awake and true during Start.
    _started = true;
    for (engine::Component* c : _components) {
        c->Start();
    }
}

// Expects Begin to have run, as nothing here wakes components. The clock and routines of the
// context must be set, whereas mainThread, assets, tweens, ui and world may be null, in which case
// their stage is skipped.
void GameScene::Step(float unscaledDelta) {
    engine::EngineContext& e = *_engine;
    // Has to come first, because the later stages read this frame's delta times from the clock.
    // Queued main-thread work and asset updates follow, so their results are visible to this
    // frame's component updates.
    e.clock->BeginFrame(unscaledDelta);
    if (e.mainThread != nullptr) {
        e.mainThread->Drain();
    }
    if (e.assets != nullptr) {
        e.assets->Update();
    }
    _fixedAccumulator += e.clock->DeltaTime();
    const double fixedStep = e.clock->FixedDeltaTime();
    // With a step of 0.02 s, a 0.05 s frame runs two passes and carries 0.01 s over; another 0.05
    // s frame then makes 0.06 s and runs three. The 1e-9 slack accepts a total that rounding left
    // just short of a full step, so the remainder can dip slightly below zero. The step must be
    // positive or the loop would not end. Nothing caps the passes: a 1 s frame runs fifty.
    while (_fixedAccumulator + 1e-9 >= fixedStep) {
        _fixedAccumulator -= fixedStep;
        for (engine::Component* c : _components) {
            c->FixedUpdate();
        }
        // Ticked inside the loop, so routines waiting on the fixed phase advance once per fixed
        // pass: several times in a long frame, and not at all in a frame too short to fill a step.
        e.routines->Tick(engine::RoutineRunner::Phase::FixedUpdate);
    }
    for (engine::Component* c : _components) {
        c->Update();
    }
    // Follows the whole Update loop, so routines see what the components did in this frame, and
    // tweens then run after both.
    e.routines->Tick(engine::RoutineRunner::Phase::Update);
    if (e.tweens != nullptr) {
        e.tweens->Update(*e.clock);
    }
    // The interface is given unscaled time while the world below is given DeltaTime, so the two
    // need not advance at the same rate.
    if (e.ui != nullptr) {
        e.ui->Update(e.clock->UnscaledDeltaTime());
    }
    if (e.world != nullptr) {
        e.world->Update(e.clock->DeltaTime());
    }
    // Comes after routines, tweens, interface and world have moved, which makes LateUpdate the
    // place for a component to react to this frame's final positions. End-of-frame routines run
    // after it.
    for (engine::Component* c : _components) {
        c->LateUpdate();
    }
    e.routines->Tick(engine::RoutineRunner::Phase::EndOfFrame);
}

// Forwards to the components in creation order without looking at _started, so a call made before
// Begin reaches components that have not been woken.
void GameScene::ApplicationPause(bool paused) {
    for (engine::Component* c : _components) {
        c->OnApplicationPause(paused);
    }
}

}  // namespace vc
