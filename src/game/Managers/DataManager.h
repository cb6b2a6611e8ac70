#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/time/WallTime.h"
#include "game/Data/PlayerData.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/BloggersEnum.h"
#include "game/Enums/BoostersEnum.h"
#include "game/Enums/ButtonProgressEnum.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/ImageEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Enums/WardrobeCatergoryEnum.h"
#include "game/Enums/ZooShopCategoryEnum.h"
#include "game/Interfaces/IAchievementNotificationable.h"

namespace vc {

// The single owner of the player's progress. Scalars live in the preference store, one key
// each, written when they change (the idle income alone is written behind, see
// AccrueCurrency); the collections live in the player document, written by the operations
// that save. Reads its scalars in Awake and loads the document in Start.
class DataManager final : public engine::Component, public IAchievementNotificationable {
public:
    static constexpr std::string_view kPlayerDataId = "playerData";
    static constexpr std::string_view kChannelNameKey = "channelNameKey";
    static constexpr std::string_view kCurrentRoomKey = "currentRoomKey";
    static constexpr std::string_view kPreviousRoomKey = "previousRoomSaveKey";
    static constexpr std::string_view kLastOpenedRoomKey = "lastOpenedRoomSaveKey";
    static constexpr std::string_view kSoftCurrencyKey = "softCurrencyKey";
    static constexpr std::string_view kHardCurrencyKey = "hardCurrencyKey";
    static constexpr std::string_view kSubscribersCurrencyKey = "subscribersCurrencyKey";
    static constexpr std::string_view kTotalViewsKey = "totalViewsCountKey";
    static constexpr std::string_view kButtonProgressKey = "buttonProgressEnumKey";
    static constexpr std::string_view kSelectedTopicKey = "selectedTopicKey";
    static constexpr std::string_view kVideoProgressKey = "videoProgressKey";
    static constexpr std::string_view kLastExitKey = "lastExitKey";
    static constexpr std::string_view kCalendarDayKey = "calendarDayIndexKey";
    static constexpr std::string_view kCalendarWeekKey = "calendarWeekIndexKey";
    static constexpr std::string_view kCalendarCollectedTimeKey = "calendarCollectedTimeKey";
    static constexpr std::string_view kMostViewedTopicKey = "mostViewedTopicKey";
    static constexpr std::string_view kTotalRecordedVideosKey = "totalRecordedVideosKey";
    static constexpr std::string_view kCollaborationStateKey = "collaborationStateKey";
    static constexpr std::string_view kCollabBloggerKey = "collabBloggerSaveKey";
    static constexpr std::string_view kDefaultChannelName = "Your new Channel";
    static constexpr std::size_t kMaxRelevantVideos = 10;
    // Income accrued by the idle timer is written at most this often (seconds of frame time);
    // a hard kill loses at most that much of it.
    static constexpr double kAccrualWriteInterval = 5.0;
    static constexpr std::string_view kStorageReadOnlyKey = "Storage.ReadOnly";
    static constexpr std::string_view kStorageMemoryOnlyKey = "Storage.MemoryOnly";

    // Events.
    engine::Action<> DataLoadAction;
    // Names the currency that was added or spent. It is raised after the balance has changed, so
    // listeners can read the new value from the accessors.
    engine::Action<CurrencyEnum> CurrencyUpdateAction;
    // Raised by CheckCurrencyAvailability when the balance is too small. CurrencyDifference and
    // CurrencyDifferenceEnum are already set by then.
    engine::Action<> CurrencyNotEnoughAction;
    // Raised after the count and the list have changed, but before the document is saved.
    engine::Action<> RecordedVideosUpdateAction;
    // Carries the room and its new level, and is raised even when the level is the same as before.
    engine::Action<RoomEnum, float> RoomLevelUpdatedAction;
    engine::Action<> RoomItemUnlockedAction;
    engine::Action<> RoomItemUpgradedAction;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Preference-store values.
    const std::string& ChannelName() const { return _channelName; }
    RoomEnum CurrentRoom() const { return _currentRoom; }
    RoomEnum PreviousRoom() const { return _previousRoom; }
    RoomEnum LastOpenedRoom() const { return _lastOpenedRoom; }
    double SoftCurrency() const { return _softCurrency; }
    double HardCurrency() const { return _hardCurrency; }
    double SubscribersCurrency() const { return _subscribersCurrency; }
    double TotalViews() const { return _totalViews; }
    // The method has the same name as the enum, which hides the type inside this class. That is
    // why the type is written with vc:: here, as it is for the achievement records below.
    vc::ButtonProgressEnum ButtonProgressEnum() const { return _buttonProgress; }
    TopicEnum VideoTopic() const { return _videoTopic; }
    float VideoProgress() const { return _videoProgress; }
    // The last-exit text as read at start (not updated while the game runs); empty when the
    // player has never left the game.
    const std::string& LastExit() const { return _lastExit; }
    // LastExit as an instant; none when it is empty or unreadable.
    std::optional<engine::WallTime> LastExitTime() const { return _lastExitTime; }
    // It is -1 until a day has been stored, so check it before using it as an index.
    std::int32_t CalendarDay() const { return _calendarDay; }
    std::int32_t CalendarWeek() const { return _calendarWeek; }
    std::int32_t CalendarTime() const { return _calendarTime; }
    TopicEnum MostViewedTopic() const { return _mostViewedTopic; }
    // Begins at 1 for a new player, so it is one more than the number of videos completed.
    std::int32_t TotalRecordedVideos() const { return _totalRecordedVideos; }
    bool IsCollaboration() const { return _isCollaboration; }
    BloggersEnum CollabBlogger() const { return _collabBlogger; }

    // In-memory values.
    double CurrencyDifference() const { return _currencyDifference; }
    // Means something only after a failed availability check; before the first one it is None.
    CurrencyEnum CurrencyDifferenceEnum() const { return _currencyDifferenceEnum; }
    // Also true when the stored document could not be read and a new one took its place.
    bool IsDataLoaded() const { return _isDataLoaded; }

    // The live collections of the player document.
    const std::vector<RelevantVideoData>& RelevantVideos() const {
        return _playerData.RelevantVideos;
    }
    const std::map<RoomEnum, RoomData>& RoomDatas() const { return _playerData.RoomDatas; }
    const std::map<ZooShopCategoryEnum, std::vector<std::uint32_t>>& ZooShopDatas() const {
        return _playerData.ZooShopDatas;
    }
    const std::map<ZooShopCategoryEnum, std::uint32_t>& ZooDressedItemsData() const {
        return _playerData.ZooDressedItemsData;
    }
    const std::map<WardrobeCatergoryEnum, std::vector<std::uint32_t>>& WardrobeDatas() const {
        return _playerData.WardrobeDatas;
    }
    const std::map<WardrobeCatergoryEnum, std::uint32_t>& DressedItemsData() const {
        return _playerData.DressedItemsData;
    }
    const std::map<AchievementEventEnum, vc::AchievementData>& AchievementData() const {
        return _playerData.AchievementData;
    }
    const std::map<RoomEnum, std::map<AchievementEventEnum, vc::RoomAchievementData>>&
    RoomAchievementData() const {
        return _playerData.RoomAchievementData;
    }
    const std::map<TopicEnum, std::int64_t>& TopicUsabilityData() const {
        return _playerData.TopicUsabilityData;
    }
    const std::map<BoostersEnum, std::int32_t>& BoostersData() const {
        return _playerData.BoostersData;
    }
    // Unlocked image parts, kept in the document.
    const std::vector<ImageData>& ImageDatas() const { return _playerData.ImageDatas; }
    const std::optional<vc::PendingVideoReward>& PendingVideoReward() const {
        return _playerData.PendingVideoReward;
    }

    // Operations.
    void SaveData();
    // The balance and document writes `body` makes are stored as one: after a crash either all
    // of a purchase is kept or none of it.
    void RunAsOneWrite(const std::function<void()>& body);
    void AddCurrecy(double ammount, CurrencyEnum currency);
    void SubstractCurrency(double ammount, CurrencyEnum currency);
    // Passive income: changes the balance like AddCurrecy and raises the same event, but the
    // balances are written behind, at most every kAccrualWriteInterval seconds of frame time,
    // and at once by the next AddCurrecy, SubstractCurrency, pause or quit.
    void AccrueCurrency(double ammount, CurrencyEnum currency);
    // Writes the balances changed since the last write, in one transaction.
    void WriteBalances();
    bool CheckCurrencyAvailability(double ammount, CurrencyEnum currency);
    void CompleteRecordVideo(int lifeTime);
    void SaveRelevantVideos(std::vector<RelevantVideoData> list);
    void UpdateTopicUsability(TopicEnum topic, int increment);
    void UnlockRoom(RoomEnum room);
    void SetRoom(RoomEnum room);
    void SetRoomLevel(RoomData& roomData, float level);
    // The room's record; null when the room is locked.
    RoomData* GetRoomDataByType(RoomEnum room);
    void UnlockEquipmentItem(double unlockCost, RoomEnum room, CurrencyEnum currency,
                             EquipmentEnum equipment, int itemIndex);
    void UpgradeEquipmentItem(double upgradeCost, RoomEnum room, CurrencyEnum currency,
                              EquipmentEnum equipment);
    void UnlockImageItem(double unlockCost, CurrencyEnum currency, ImageEnum image);
    void UpgradeImageItem(double upgradeCost, CurrencyEnum currency, ImageEnum image);
    void UnlockWardrobeItem(WardrobeCatergoryEnum category, std::uint32_t itemIndex);
    void SetCharacterDressedItem(WardrobeCatergoryEnum category, std::uint32_t itemIndex);
    void UnlockZooShopItem(ZooShopCategoryEnum category, std::uint32_t itemIndex);
    void SetPetDressedItem(ZooShopCategoryEnum category, std::uint32_t itemIndex);
    void UpgradePet() {}
    void AddBoosterData(BoostersEnum booster, int time);
    void RemoveBoosterData(BoostersEnum booster);
    void SetAchievementData(AchievementEventEnum achievement);
    void SetAchievementData(AchievementEventEnum achievement, int collectedIndex);
    void SetRoomAchievementData(RoomEnum room, AchievementEventEnum achievement);
    void SetRoomAchievementIsCollected(RoomEnum room, AchievementEventEnum achievement);
    void CollectNextCalendarWeek();
    void SetCalendarDayReward(int calendarDay);
    void SetCalendarCollectedTime(int collectedTime);
    void SetChannelName(std::string_view channelName);
    void SetMostViewedTopic(TopicEnum topic);
    void SaveVideoTopic(TopicEnum topic);
    void SaveVideoProgress(float progress);
    void SaveButtonProgress(int buttonProgress);
    void SaveLastOpenedRoom(RoomEnum room);
    void SetPreviousRoom(RoomEnum room);
    void SaveCollabBlogger(BloggersEnum blogger);
    void SetCollaborationState(bool isCollaboration);
    // Writes the last-exit key only; LastExit() keeps the value read at start.
    void SaveLastExit(std::string_view dateTime);
    void AddSoftCurrencyFromCheat();
    void AddHardCurrencyFromCheat();
    // The reward on offer when a video ends; saved with the video's count that follows.
    void SetPendingVideoReward(const vc::PendingVideoReward& reward);
    // Once the reward is paid; saves.
    void ClearPendingVideoReward();

private:
    void LoadPlayerData();
    void BuildFirstRunDocument();
    // The stored balance; a damaged one (not a number, not finite, negative) is replaced by
    // the value the key held before, else 0, and written back.
    double ReadBalance(std::string_view key);
    // Changes the balance in memory and marks it for the next WriteBalances; false for a
    // currency without a balance.
    bool ApplyToBalance(double ammount, CurrencyEnum currency, bool countsViews);
    double FrameTime() const;
    void ShowStorageNotice();
    void WriteInt(std::string_view key, int value);
    // Sets the field and writes it to its key.
    template <typename T>
    void StoreInt(T& field, std::string_view key, T value);
    template <typename E>
    E ReadEnum(std::string_view key, E defaultValue) const;

    // Replaced as a whole on load, which makes earlier pointers and iterators into it invalid.
    PlayerData _playerData;

    std::string _channelName;
    // The initial values from here to _collabBlogger match the defaults Awake passes to the store.
    // Keep the two in step, as these are what the player gets when there is no store.
    RoomEnum _currentRoom = RoomEnum::LivingRoom;
    RoomEnum _previousRoom = RoomEnum::LivingRoom;
    RoomEnum _lastOpenedRoom = RoomEnum::LivingRoom;
    double _softCurrency = 0.0;
    double _hardCurrency = 0.0;
    double _subscribersCurrency = 0.0;
    double _totalViews = 0.0;
    vc::ButtonProgressEnum _buttonProgress = vc::ButtonProgressEnum::ProgressButton_1;
    TopicEnum _videoTopic = TopicEnum::None;
    float _videoProgress = 0.0f;
    std::string _lastExit;
    std::optional<engine::WallTime> _lastExitTime;
    std::int32_t _calendarDay = -1;
    std::int32_t _calendarWeek = 0;
    std::int32_t _calendarTime = 0;
    TopicEnum _mostViewedTopic = TopicEnum::None;
    std::int32_t _totalRecordedVideos = 1;
    bool _isCollaboration = false;
    BloggersEnum _collabBlogger = BloggersEnum::Vexo;

    // Balances changed in memory but not yet written, one bit per CurrencyEnum member.
    unsigned _unwrittenBalances = 0;
    double _lastBalanceWrite = 0.0;

    // Written by each availability check for a known currency, including those that succeed, so it
    // is not by itself a sign of a shortage.
    double _currencyDifference = 0.0;
    CurrencyEnum _currencyDifferenceEnum = CurrencyEnum::None;
    bool _isDataLoaded = false;
};

}  // namespace vc
