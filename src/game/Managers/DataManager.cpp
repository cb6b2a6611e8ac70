/*
 * Holds the player's state in memory and keeps it in two stores: single values and balances in
 * preferences, and the player document (rooms, items, achievements, videos) in the save file.
 * Awake reads the preferences, Start then loads the document and announces the data. Setters of
 * single values write at once, while balances are marked as unwritten and flushed by
 * WriteBalances. Document changes reach storage only through SaveData; several methods change
 * memory alone and rely on a later call of it. Listeners are told after the value in memory has
 * changed.
 */
#include "game/Managers/DataManager.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/format/ValidUtf8.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/InvariantNumber.h"
#include "engine/storage/LegacyDateTime.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/Clock.h"
#include "game/Data/PlayerDataSerializer.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/Utils/RewardCalculator.h"

namespace vc {

namespace Log = engine::Log;

// ---- Lifecycle ----------------------------------------------------------------------------

void DataManager::Awake() {
    const engine::PreferenceStore* prefs = Engine().prefs;
    // ReadEnum and ReadBalance use the store without checking it, so nothing below may run when it
    // is missing.
    if (prefs == nullptr) {
        Log::Error("DataManager: no preference store, starting from defaults");
        _channelName = kDefaultChannelName;
        return;
    }
    _channelName = prefs->GetString(kChannelNameKey, kDefaultChannelName);
    if (!engine::IsValidUtf8(_channelName)) {
        // Stored by an older build or damaged on disk; the name is shown and reported as text.
        _channelName = engine::ValidUtf8(_channelName);
        Engine().prefs->SetString(kChannelNameKey, _channelName);
        Log::Warning("DataManager: stored channel name was not valid UTF-8, repaired to \"" +
                     _channelName + "\"");
    }
    _currentRoom = ReadEnum(kCurrentRoomKey, RoomEnum::LivingRoom);
    _previousRoom = ReadEnum(kPreviousRoomKey, RoomEnum::LivingRoom);
    _lastOpenedRoom = ReadEnum(kLastOpenedRoomKey, RoomEnum::LivingRoom);
    _softCurrency = ReadBalance(kSoftCurrencyKey);
    _hardCurrency = ReadBalance(kHardCurrencyKey);
    _subscribersCurrency = ReadBalance(kSubscribersCurrencyKey);
    _totalViews = ReadBalance(kTotalViewsKey);
    _buttonProgress = ReadEnum(kButtonProgressKey, vc::ButtonProgressEnum::ProgressButton_1);
    _videoTopic = ReadEnum(kSelectedTopicKey, TopicEnum::None);
    _videoProgress = prefs->GetFloat(kVideoProgressKey, 0.0f);
    _lastExit = prefs->GetString(kLastExitKey, "");
    _calendarDay = prefs->GetInt(kCalendarDayKey, -1);
    _calendarWeek = prefs->GetInt(kCalendarWeekKey, 0);
    _calendarTime = prefs->GetInt(kCalendarCollectedTimeKey, 0);
    _mostViewedTopic = ReadEnum(kMostViewedTopicKey, TopicEnum::None);
    _totalRecordedVideos = prefs->GetInt(kTotalRecordedVideosKey, 1);
    // Only a stored 1 counts as a collaboration under way.
    _isCollaboration = prefs->GetInt(kCollaborationStateKey, 0) == 1;
    _collabBlogger = ReadEnum(kCollabBloggerKey, BloggersEnum::Vexo);

    _lastExitTime.reset();
    if (!_lastExit.empty()) {
        // The ISO form that OnApplicationPause writes is tried first; the older form is a fallback
        // and needs a UTC offset. The device's present offset is used, as the text carries none.
        _lastExitTime = engine::WallTime::ParseIso8601(_lastExit);
        if (!_lastExitTime) {
            // Written by an older build as local time in the device's locale.
            const std::int32_t offset =
                Engine().clock != nullptr ? Engine().clock->Now().utcOffsetMinutes : 0;
            _lastExitTime = engine::LegacyDateTime::Parse(_lastExit, offset);
        }
        if (!_lastExitTime) {
            Log::Warning("DataManager: unreadable last exit time \"" + _lastExit +
                         "\", treated as never left");
        }
    }
}

// The document and the loaded flag are in place before the action, so listeners can read
// everything from it. The write timer starts here, so the first accrual interval counts from the
// load.
void DataManager::Start() {
    LoadPlayerData();
    _isDataLoaded = true;
    _lastBalanceWrite = FrameTime();
    DataLoadAction.Invoke();
    ShowStorageNotice();
}

// Runs the same way on pause and on resume. Balances are flushed first, because accruals may still
// be in memory only and the exit time needs a clock that may be absent.
void DataManager::OnApplicationPause(bool /*paused*/) {
    WriteBalances();
    if (Engine().clock == nullptr) {
        return;
    }
    SaveLastExit(Engine().clock->Now().ToIso8601());
}

void DataManager::OnDestroy() {
    // The last chance to store accruals still waiting for their interval.
    WriteBalances();
}

void DataManager::ShowStorageNotice() {
    if (Engine().prefs == nullptr) {
        return;
    }
    const engine::Database::Mode mode = Engine().prefs->Storage().StorageMode();
    // The notice concerns just the two modes in which this run's progress is lost; in the others
    // the method ends silently.
    if (mode != engine::Database::Mode::ReadOnly && mode != engine::Database::Mode::Memory) {
        return;
    }
    const std::string_view key =
        mode == engine::Database::Mode::ReadOnly ? kStorageReadOnlyKey : kStorageMemoryOnlyKey;
    Log::Warning("DataManager: " + std::string(key) + ", progress of this run will not be kept");
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    // The warning is already logged, so a scene without pop-ups loses only the toast.
    if (popUps == nullptr) {
        return;
    }
    const engine::Localization* localization = Engine().localization;
    popUps->OpenPopUp(
        PopUpEnum::Toaster, {},
        {PopUpInfoBucket(PopUpTextEnum::MainInfo,
                         localization != nullptr ? localization->Localize(key) : std::string(key))},
        1.0f, "lock");
}

// Leaves a usable document in each case: the stored one if a version of it can be read, otherwise
// a first-run one. It does not save, so a fresh document reaches storage with the next SaveData.
void DataManager::LoadPlayerData() {
    engine::SaveFile* saveFile = Engine().saveFile;
    if (saveFile == nullptr) {
        Log::Error("DataManager: no save file, progress will not be kept");
        BuildFirstRunDocument();
        return;
    }
    if (!saveFile->Exists(kPlayerDataId)) {
        BuildFirstRunDocument();
        return;
    }
    // Read into a separate object, so that a failed parse cannot leave _playerData half filled; it
    // is moved over only once a version has been accepted.
    PlayerData loaded;
    auto result = saveFile->Load(
        kPlayerDataId, [&](const engine::StoredDocument& document, std::string& reason) {
            // Refused before parsing: a newer format could hold data this build would misread and
            // then overwrite.
            if (document.formatVersion > PlayerDataSerializer::kFormatVersion) {
                reason = "format version " + std::to_string(document.formatVersion) +
                         " is newer than this build reads";
                return false;
            }
            return PlayerDataSerializer::FromJson(document.text, loaded, reason);
        });
    if (result.document) {
        _playerData = std::move(loaded);
        return;
    }
    // Every stored version is unreadable. They stay in storage; play goes on from a new
    // document rather than from nothing.
    Log::Error(
        "DataManager: no readable player document, starting a new one; the stored "
        "versions are kept");
    BuildFirstRunDocument();
}

// The new player's state. Each item worn is also in the owned list of its category: 0 for most of
// them, and 8 out of 51 and 8 for hair. Keep the two in step when changing either.
void DataManager::BuildFirstRunDocument() {
    _playerData = PlayerData{};
    _playerData.RoomDatas[RoomEnum::LivingRoom] = RoomData{1.0f, RoomEnum::LivingRoom, {}};
    _playerData.RoomDatas[RoomEnum::FootballRoom] = RoomData{1.0f, RoomEnum::FootballRoom, {}};
    auto& wardrobe = _playerData.WardrobeDatas;
    wardrobe[WardrobeCatergoryEnum::Top] = {0};
    wardrobe[WardrobeCatergoryEnum::Bottom] = {0};
    wardrobe[WardrobeCatergoryEnum::Shoes] = {0};
    wardrobe[WardrobeCatergoryEnum::Glasses] = {0};
    wardrobe[WardrobeCatergoryEnum::Hair] = {51, 8};
    auto& dressed = _playerData.DressedItemsData;
    dressed[WardrobeCatergoryEnum::Top] = 0;
    dressed[WardrobeCatergoryEnum::Bottom] = 0;
    dressed[WardrobeCatergoryEnum::Shoes] = 0;
    dressed[WardrobeCatergoryEnum::Glasses] = 0;
    dressed[WardrobeCatergoryEnum::Hair] = 8;
    for (RoomEnum room :
         {RoomEnum::SportRoom, RoomEnum::DanceRoom, RoomEnum::MusicRoom, RoomEnum::Kitchen}) {
        // The bare subscript creates an empty entry. SetRoomAchievementData ignores rooms without
        // one, so this list decides which rooms of a new document count achievements.
        _playerData.RoomAchievementData[room];
    }
    _playerData.ZooShopDatas[ZooShopCategoryEnum::Pets] = {0};
    _playerData.ZooShopDatas[ZooShopCategoryEnum::Hats] = {0};
    _playerData.ZooDressedItemsData[ZooShopCategoryEnum::Pets] = 0;
    _playerData.ZooDressedItemsData[ZooShopCategoryEnum::Hats] = 0;
}

// ---- Preference helpers -------------------------------------------------------------------

namespace {

// Accepts a stored balance only if it is text that parses to a finite number of at least 0: "0"
// passes, while "-5", NaN and a missing value give nothing.
std::optional<double> GoodBalance(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    std::optional<double> value = engine::InvariantNumber::ParseStored(*text);
    if (!value || !std::isfinite(*value) || *value < 0.0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

double DataManager::ReadBalance(std::string_view key) {
    engine::PreferenceStore& prefs = *Engine().prefs;
    // A key that was never written is a plain 0; without this check a new player's balances would
    // be reported as damaged and repaired.
    if (!prefs.HasKey(key)) {
        return 0.0;
    }
    const std::optional<std::string> text = prefs.FindString(key);
    if (std::optional<double> value = GoodBalance(text)) {
        return *value;
    }
    // Falls back to the value before the last write if that one is good, and to 0 otherwise.
    const std::optional<double> previous = GoodBalance(prefs.GetPreviousString(key));
    const double healed = previous.value_or(0.0);
    const std::string healedText = engine::InvariantNumber::ToText(healed);
    Log::Error("DataManager: damaged balance \"" + text.value_or("(not text)") + "\" under " +
               std::string(key) + ", healed to " + healedText +
               (previous ? " (the value before its last write)" : ""));
    // Stored right away, so that the next start reads a good value and does not heal it again.
    prefs.RepairString(key, healedText);
    return healed;
}

double DataManager::FrameTime() const {
    return Engine().clock != nullptr ? Engine().clock->UnscaledTime() : 0.0;
}

// Writes just the balances changed since the last write, in one call, and restarts the accrual
// interval. With nothing marked it returns without touching the store or the timer.
void DataManager::WriteBalances() {
    if (_unwrittenBalances == 0) {
        return;
    }
    // Each currency owns the bit at its enum value, so a currency with value 2 is marked by 4. The
    // values must stay distinct and below the width of the mask.
    const auto bit = [this](CurrencyEnum c) {
        return (_unwrittenBalances & (1u << EnumToInt(c))) != 0;
    };
    std::vector<std::pair<std::string, std::string>> texts;
    if (bit(CurrencyEnum::Soft)) {
        // Soft and total views always together, so that a crash cannot leave them apart.
        texts.emplace_back(kSoftCurrencyKey, engine::InvariantNumber::ToText(_softCurrency));
        texts.emplace_back(kTotalViewsKey, engine::InvariantNumber::ToText(_totalViews));
    }
    if (bit(CurrencyEnum::Hard)) {
        texts.emplace_back(kHardCurrencyKey, engine::InvariantNumber::ToText(_hardCurrency));
    }
    if (bit(CurrencyEnum::Subcrisbers)) {
        texts.emplace_back(kSubscribersCurrencyKey,
                           engine::InvariantNumber::ToText(_subscribersCurrency));
    }
    // The marks are cleared even when there is no store; balances then live in memory only.
    _unwrittenBalances = 0;
    _lastBalanceWrite = FrameTime();
    if (Engine().prefs == nullptr) {
        return;
    }
    // These are views into the strings of texts, which must stay alive and unchanged until
    // SetStrings returns.
    std::vector<std::pair<std::string_view, std::string_view>> values(texts.begin(), texts.end());
    Engine().prefs->SetStrings(values);
}

void DataManager::WriteInt(std::string_view key, int value) {
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetInt(key, value);
    }
}

template <typename T>
void DataManager::StoreInt(T& field, std::string_view key, T value) {
    // Memory is set first, so the new value holds for this run even without a store.
    field = value;
    // Scoped enums do not convert to int by themselves, so they go through EnumToInt; ReadEnum
    // casts the number back.
    if constexpr (std::is_enum_v<T>) {
        WriteInt(key, EnumToInt(value));
    } else {
        WriteInt(key, value);
    }
}

template <typename E>
E DataManager::ReadEnum(std::string_view key, E defaultValue) const {
    // The default makes the same trip through int, so a missing key returns it unchanged. The
    // store must exist, which Awake checks before its first call.
    return static_cast<E>(Engine().prefs->GetInt(key, EnumToInt(defaultValue)));
}

// ---- Document -----------------------------------------------------------------------------

void DataManager::SaveData() {
    engine::SaveFile* saveFile = Engine().saveFile;
    if (saveFile == nullptr) {
        Log::Error("DataManager: no save file, player document not saved");
        return;
    }
    // Writes the whole document each time, with the format version that LoadPlayerData compares on
    // reading.
    saveFile->Save(kPlayerDataId, PlayerDataSerializer::ToJson(_playerData),
                   PlayerDataSerializer::kFormatVersion);
}

void DataManager::RunAsOneWrite(const std::function<void()>& body) {
    // Without a save file there is nothing to group, but the body must still run, since it carries
    // the actual changes.
    if (Engine().saveFile == nullptr) {
        body();
        return;
    }
    Engine().saveFile->InOneTransaction(body);
}

// ---- Currencies ---------------------------------------------------------------------------

bool DataManager::ApplyToBalance(double ammount, CurrencyEnum currency, bool countsViews) {
    // Changes memory and marks the currency for WriteBalances; the callers decide when to write.
    // An unknown currency changes nothing, sets no mark and returns false.
    switch (currency) {
        case CurrencyEnum::Subcrisbers:
            _subscribersCurrency += ammount;
            break;
        case CurrencyEnum::Hard:
            _hardCurrency += ammount;
            break;
        case CurrencyEnum::Soft:
            _softCurrency += ammount;
            // Soft income also counts as views. SubstractCurrency passes false, so 100 earned and
            // 40 spent leaves 60 soft and 100 views.
            if (countsViews) {
                _totalViews += ammount;
            }
            break;
        default:
            return false;
    }
    // Or-ed in, so that marks of other currencies still waiting to be written survive.
    _unwrittenBalances |= 1u << EnumToInt(currency);
    return true;
}

void DataManager::AddCurrecy(double ammount, CurrencyEnum currency) {
    // A non-finite amount would poison the stored balance for good.
    if (!std::isfinite(ammount)) {
        Log::Error("AddCurrecy: ignored non-finite amount for " + EnumName(currency));
        return;
    }
    ApplyToBalance(ammount, currency, true);
    // Written before listeners hear of it, and accruals pending in other currencies go out with
    // it.
    WriteBalances();
    CurrencyUpdateAction.Invoke(currency);
}

// For income that arrives often: memory and listeners are updated at each call, but the store only
// when the interval since the last balance write has passed. Until then the amount waits for the
// next WriteBalances, which a purchase, a pause or the end of the component also triggers.
void DataManager::AccrueCurrency(double ammount, CurrencyEnum currency) {
    if (!std::isfinite(ammount)) {
        Log::Error("AccrueCurrency: ignored non-finite amount for " + EnumName(currency));
        return;
    }
    ApplyToBalance(ammount, currency, true);
    if (FrameTime() - _lastBalanceWrite >= kAccrualWriteInterval) {
        WriteBalances();
    }
    CurrencyUpdateAction.Invoke(currency);
}

// Takes the amount without comparing it with the balance, so callers ask CheckCurrencyAvailability
// first. A balance below zero would be stored as it is and rejected by GoodBalance at the next
// start.
void DataManager::SubstractCurrency(double ammount, CurrencyEnum currency) {
    if (!std::isfinite(ammount)) {
        Log::Error("SubstractCurrency: ignored non-finite amount for " + EnumName(currency));
        return;
    }
    // Spending does not take views away.
    ApplyToBalance(-ammount, currency, false);
    WriteBalances();
    // Spending hard or soft currency counts towards achievements; spending subscribers does not.
    if (currency == CurrencyEnum::Hard) {
        AchievementNotificationAction.Invoke(AchievementEventEnum::SpendHard);
    } else if (currency == CurrencyEnum::Soft) {
        AchievementNotificationAction.Invoke(AchievementEventEnum::SpendSoft);
    }
    CurrencyUpdateAction.Invoke(currency);
}

// More than a query: it sets _currencyDifference whatever the outcome, and a refusal also records
// the currency and invokes CurrencyNotEnoughAction. Call it when the player really tries to pay,
// not to refresh a label. An amount equal to the balance is enough.
bool DataManager::CheckCurrencyAvailability(double ammount, CurrencyEnum currency) {
    bool available = false;
    switch (currency) {
        case CurrencyEnum::Subcrisbers:
            // The gap itself: 120 asked with 100 owned gives 20 and a refusal, 80 asked gives -20
            // and passes. The other two currencies do not store a gap here: hard uses a fixed
            // value and soft the calculator's result.
            _currencyDifference = ammount - _subscribersCurrency;
            available = ammount <= _subscribersCurrency;
            break;
        case CurrencyEnum::Hard:
            _currencyDifference = 5;
            available = ammount <= _hardCurrency;
            break;
        case CurrencyEnum::Soft:
            if (RewardCalculator* calculator = RewardCalculator::Instance()) {
                _currencyDifference = calculator->CalculateViews();
            } else {
                Log::Error("CheckCurrencyAvailability: no RewardCalculator in the scene");
                _currencyDifference = 0.0;
            }
            available = ammount <= _softCurrency;
            break;
        default:
            break;
    }
    if (!available) {
        // Set before the action, so that listeners can read which currency ran short.
        _currencyDifferenceEnum = currency;
        CurrencyNotEnoughAction.Invoke();
    }
    return available;
}

void DataManager::AddSoftCurrencyFromCheat() {
    // Takes the normal path, so total views grow by the same amount.
    AddCurrecy(100000, CurrencyEnum::Soft);
}

void DataManager::AddHardCurrencyFromCheat() {
    AddCurrecy(20000, CurrencyEnum::Hard);
}

// ---- Videos and topics --------------------------------------------------------------------

void DataManager::CompleteRecordVideo(int lifeTime) {
    // The total grows for each video, even when the list below is full and takes no new entry.
    ++_totalRecordedVideos;
    WriteInt(kTotalRecordedVideosKey, _totalRecordedVideos);
    if (_playerData.RelevantVideos.size() < kMaxRelevantVideos) {
        engine::WallTime now =
            Engine().clock != nullptr ? Engine().clock->Now() : engine::WallTime{};
        _playerData.RelevantVideos.push_back({now, static_cast<double>(lifeTime)});
    }
    // Invoked before the save, so changes listeners make to the document are stored with it.
    RecordedVideosUpdateAction.Invoke();
    SaveData();
}

void DataManager::SaveRelevantVideos(std::vector<RelevantVideoData> list) {
    // Replaces the whole list, which is also how room is made once CompleteRecordVideo has reached
    // the limit.
    _playerData.RelevantVideos = std::move(list);
    SaveData();
}

void DataManager::UpdateTopicUsability(TopicEnum topic, int increment) {
    // A topic seen for the first time is created by the subscript. Only memory changes; the count
    // is stored with the next SaveData.
    _playerData.TopicUsabilityData[topic] += increment;
}

// ---- Rooms and equipment ------------------------------------------------------------------

void DataManager::UnlockRoom(RoomEnum room) {
    // Assigning over an existing room would reset its level and drop its equipment.
    if (_playerData.RoomDatas.contains(room)) {
        Log::Error("UnlockRoom EXISTS");
        return;
    }
    _playerData.RoomDatas[room] = RoomData{1.0f, room, {}};
    SaveData();
}

void DataManager::SetRoom(RoomEnum room) {
    StoreInt(_currentRoom, kCurrentRoomKey, room);
}

void DataManager::SetRoomLevel(RoomData& roomData, float level) {
    // Works on the caller's reference, so pass the entry from GetRoomDataByType, not a copy, or
    // the document will not change. Nothing is saved here.
    roomData.RoomLevel = level;
    RoomLevelUpdatedAction.Invoke(roomData.RoomEnum, level);
}

RoomData* DataManager::GetRoomDataByType(RoomEnum room) {
    auto it = _playerData.RoomDatas.find(room);
    // Null means the room is not unlocked. The pointer leads into the document and must not be
    // kept once the document is replaced.
    return it != _playerData.RoomDatas.end() ? &it->second : nullptr;
}

void DataManager::UnlockEquipmentItem(double unlockCost, RoomEnum room, CurrencyEnum currency,
                                      EquipmentEnum equipment, int itemIndex) {
    RoomData* roomData = GetRoomDataByType(room);
    // Checked before paying: a locked room costs nothing and raises no action.
    if (roomData == nullptr) {
        return;
    }
    // The item starts at level 1. The charge goes to the preferences at once, while the new item
    // waits in memory for the next SaveData.
    roomData->EquipmentDatas.push_back({equipment, 1, itemIndex});
    SubstractCurrency(unlockCost, currency);
    RoomItemUnlockedAction.Invoke();
}

void DataManager::UpgradeEquipmentItem(double upgradeCost, RoomEnum room, CurrencyEnum currency,
                                       EquipmentEnum equipment) {
    RoomData* roomData = GetRoomDataByType(room);
    if (roomData == nullptr) {
        return;
    }
    auto& items = roomData->EquipmentDatas;
    // Equipment is matched by type alone, so the first entry of that type in the room is the one
    // upgraded.
    auto it = std::find_if(items.begin(), items.end(), [equipment](const EquipmentData& e) {
        return e.EquipmentEnum == equipment;
    });
    if (it == items.end()) {
        // Charging for an item the player does not own would take currency for nothing.
        Log::Error("UpgradeEquipmentItem: " + EnumName(equipment) + " is not unlocked in " +
                   EnumName(room));
        return;
    }
    ++it->Level;
    SubstractCurrency(upgradeCost, currency);
    RoomItemUpgradedAction.Invoke();
}

// ---- Image parts --------------------------------------------------------------------------

void DataManager::UnlockImageItem(double unlockCost, CurrencyEnum currency, ImageEnum image) {
    // Adds the part at level 1 without looking for an existing one. Callers must not unlock a part
    // twice: UpgradeImageItem changes only the first match, so a second entry would stay at level
    // 1.
    _playerData.ImageDatas.push_back({image, 1});
    SubstractCurrency(unlockCost, currency);
    SaveData();
}

void DataManager::UpgradeImageItem(double upgradeCost, CurrencyEnum currency, ImageEnum image) {
    auto& images = _playerData.ImageDatas;
    auto it = std::find_if(images.begin(), images.end(),
                           [image](const ImageData& d) { return d.ImageEnum == image; });
    // Returns before the charge, so an upgrade of a part that is not owned costs nothing.
    if (it == images.end()) {
        Log::Error("UpgradeImageItem: " + EnumName(image) + " is not unlocked");
        return;
    }
    ++it->Level;
    SubstractCurrency(upgradeCost, currency);
    SaveData();
}

// ---- Wardrobe, pets, boosters -------------------------------------------------------------

void DataManager::UnlockWardrobeItem(WardrobeCatergoryEnum category, std::uint32_t itemIndex) {
    // No currency is taken here, so payment is up to the caller. A category without an entry is
    // created by the subscript, and an index already owned would be added again.
    _playerData.WardrobeDatas[category].push_back(itemIndex);
    SaveData();
}

void DataManager::SetCharacterDressedItem(WardrobeCatergoryEnum category, std::uint32_t itemIndex) {
    // Ownership is not checked; the caller passes an item the player has unlocked.
    _playerData.DressedItemsData[category] = itemIndex;
    SaveData();
}

void DataManager::UnlockZooShopItem(ZooShopCategoryEnum category, std::uint32_t itemIndex) {
    _playerData.ZooShopDatas[category].push_back(itemIndex);
    SaveData();
}

void DataManager::SetPetDressedItem(ZooShopCategoryEnum category, std::uint32_t itemIndex) {
    _playerData.ZooDressedItemsData[category] = itemIndex;
    SaveData();
}

void DataManager::AddBoosterData(BoostersEnum booster, int time) {
    // Replaces the time rather than adding to it: 60 followed by 30 leaves 30.
    _playerData.BoostersData[booster] = time;
    SaveData();
}

void DataManager::RemoveBoosterData(BoostersEnum booster) {
    // Erasing a booster that is not there does nothing, so no check is needed first.
    _playerData.BoostersData.erase(booster);
    SaveData();
}

// ---- Achievements -------------------------------------------------------------------------

void DataManager::SetAchievementData(AchievementEventEnum achievement) {
    // The first event creates the entry with a count of 1 and the later ones raise it, so three
    // events give 3. Nothing is saved here, unlike in the overload that stores the collected
    // index.
    auto [it, created] =
        _playerData.AchievementData.try_emplace(achievement, vc::AchievementData{1, -1});
    if (!created) {
        ++it->second.CurrentValue;
    }
}

void DataManager::SetAchievementData(AchievementEventEnum achievement, int collectedIndex) {
    auto it = _playerData.AchievementData.find(achievement);
    // Looked up with find, because a subscript would create an entry for an achievement that never
    // happened.
    if (it == _playerData.AchievementData.end()) {
        return;
    }
    it->second.CollectedIndex = collectedIndex;
    SaveData();
}

void DataManager::SetRoomAchievementData(RoomEnum room, AchievementEventEnum achievement) {
    // Rooms without an entry in the document are ignored rather than added.
    auto tasks = _playerData.RoomAchievementData.find(room);
    if (tasks == _playerData.RoomAchievementData.end()) {
        return;
    }
    // As with the general achievements, the new entry already counts the first event, so only
    // later ones are added.
    auto [it, created] = tasks->second.try_emplace(achievement, vc::RoomAchievementData{false, 1});
    if (!created) {
        ++it->second.CurrentValue;
    }
}

void DataManager::SetRoomAchievementIsCollected(RoomEnum room, AchievementEventEnum achievement) {
    auto tasks = _playerData.RoomAchievementData.find(room);
    if (tasks == _playerData.RoomAchievementData.end()) {
        return;
    }
    // A task that has no progress yet is not created just to be marked as collected.
    if (auto it = tasks->second.find(achievement); it != tasks->second.end()) {
        it->second.IsCollected = true;
    }
    SaveData();
}

// ---- Scalars ------------------------------------------------------------------------------

void DataManager::CollectNextCalendarWeek() {
    StoreInt(_calendarWeek, kCalendarWeekKey, _calendarWeek + 1);
}

void DataManager::SetCalendarDayReward(int calendarDay) {
    StoreInt(_calendarDay, kCalendarDayKey, calendarDay);
}

void DataManager::SetCalendarCollectedTime(int collectedTime) {
    StoreInt(_calendarTime, kCalendarCollectedTimeKey, collectedTime);
}

void DataManager::SetChannelName(std::string_view channelName) {
    // Repaired before it is kept, so that memory and store hold the same valid text and Awake
    // finds nothing to repair.
    _channelName = engine::ValidUtf8(channelName);
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetString(kChannelNameKey, _channelName);
    }
}

void DataManager::SetMostViewedTopic(TopicEnum topic) {
    StoreInt(_mostViewedTopic, kMostViewedTopicKey, topic);
}

void DataManager::SaveVideoTopic(TopicEnum topic) {
    StoreInt(_videoTopic, kSelectedTopicKey, topic);
}

void DataManager::SaveVideoProgress(float progress) {
    _videoProgress = progress;
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetFloat(kVideoProgressKey, progress);
    }
}

void DataManager::SaveButtonProgress(int buttonProgress) {
    // Takes the plain number and stores it unchanged; ReadEnum turns it back into the enum in
    // Awake.
    _buttonProgress = static_cast<vc::ButtonProgressEnum>(buttonProgress);
    WriteInt(kButtonProgressKey, buttonProgress);
}

void DataManager::SaveLastOpenedRoom(RoomEnum room) {
    StoreInt(_lastOpenedRoom, kLastOpenedRoomKey, room);
}

void DataManager::SetPreviousRoom(RoomEnum room) {
    StoreInt(_previousRoom, kPreviousRoomKey, room);
}

void DataManager::SaveCollabBlogger(BloggersEnum blogger) {
    StoreInt(_collabBlogger, kCollabBloggerKey, blogger);
}

void DataManager::SetCollaborationState(bool isCollaboration) {
    _isCollaboration = isCollaboration;
    WriteInt(kCollaborationStateKey, isCollaboration ? 1 : 0);
}

void DataManager::SaveLastExit(std::string_view dateTime) {
    // Only the store is updated: _lastExit and _lastExitTime keep what Awake read, so the previous
    // exit stays available for the whole run.
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetString(kLastExitKey, dateTime);
    }
}

// ---- Uncollected video reward ------------------------------------------------------------

void DataManager::SetPendingVideoReward(const vc::PendingVideoReward& reward) {
    // Memory only: the reward survives a restart once SaveData has run.
    _playerData.PendingVideoReward = reward;
}

void DataManager::ClearPendingVideoReward() {
    // With nothing pending the document is unchanged, so the write is spared.
    if (!_playerData.PendingVideoReward) {
        return;
    }
    _playerData.PendingVideoReward.reset();
    // Saved at once, so that a restart does not find a cleared reward again.
    SaveData();
}

}  // namespace vc
