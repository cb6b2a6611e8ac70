/*
 * Holds the working state of the equipment in the current room, sells unlocks and upgrades for it,
 * and mirrors the result in a panel of cards. PrepareRoom has to run before any purchase: it picks
 * the room's list, fills each item from the saved records and the balance formulas, and rebuilds
 * the cards. A press on a card travels through the card model's action to OnCardUnlock or
 * OnCardUpgrade, then to the matching purchase method, which checks everything first and
 * afterwards changes the saved data, the room level and the in-memory item inside one grouped
 * write. Listeners are told within that write, and the cards are refreshed once it has succeeded.
 * Without a bound data manager items appear locked and purchases are refused.
 */
#include "game/Controllers/EquipmentController.h"

#include <cmath>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AnalyticsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"

namespace vc {
namespace {

namespace Log = engine::Log;

// Rooms and items with an achievement event of their own; the others have none.
AchievementEventEnum RoomUpgradeEvent(RoomEnum room) {
    // Default means "no event of its own"; NotifyUpgradeEvents tests for it and raises nothing in
    // that case.
    switch (room) {
        case RoomEnum::LivingRoom:
            return AchievementEventEnum::UpgradeLivingRoom;
        case RoomEnum::SportRoom:
            return AchievementEventEnum::UpgradeSportRoom;
        case RoomEnum::DanceRoom:
            return AchievementEventEnum::UpgradeDanceRoom;
        case RoomEnum::MusicRoom:
            return AchievementEventEnum::UpgradeMusicRoom;
        case RoomEnum::Kitchen:
            return AchievementEventEnum::UpgradeKitchenRoom;
        case RoomEnum::GameRoom:
            return AchievementEventEnum::UpgradeGameRoom;
        case RoomEnum::MagicRoom:
            return AchievementEventEnum::UpgradeTricksJokesRoom;
        default:
            return AchievementEventEnum::Default;
    }
}

AchievementEventEnum ItemUpgradeEvent(EquipmentEnum item) {
    switch (item) {
        case EquipmentEnum::Room_1_Item_1:
            return AchievementEventEnum::UpgradeItemArmchair;
        case EquipmentEnum::Room_1_Item_2:
            return AchievementEventEnum::UpgradeItemShelf;
        case EquipmentEnum::Room_1_Item_3:
            return AchievementEventEnum::UpgradeItemTV;
        case EquipmentEnum::Room_1_Item_4:
            return AchievementEventEnum::UpgradeItemVase;
        case EquipmentEnum::Room_1_Item_5:
            return AchievementEventEnum::UpgradeItemCarpet;
        case EquipmentEnum::Room_2_Item_1:
            return AchievementEventEnum::UpgradeItemDumbbells;
        case EquipmentEnum::Room_2_Item_4:
            return AchievementEventEnum::UpgradeItemBarbell;
        case EquipmentEnum::Room_2_Item_5:
            return AchievementEventEnum::UpgradeItemTreadmill;
        case EquipmentEnum::Room_3_Item_4:
            return AchievementEventEnum::UpgradeItemDJPult;
        case EquipmentEnum::Room_4_Item_5:
            return AchievementEventEnum::UpgradeItemMicro;
        default:
            return AchievementEventEnum::Default;
    }
}

// An item counts as unlocked exactly when the room has a record for it, so null means locked, or
// no room record at all. The pointer leads into the room's own list and should not be kept across
// a change to that list.
const EquipmentData* SavedItem(const RoomData* room, EquipmentEnum item) {
    if (room == nullptr) {
        return nullptr;
    }
    for (const EquipmentData& data : room->EquipmentDatas) {
        if (data.EquipmentEnum == item) {
            return &data;
        }
    }
    return nullptr;
}

bool IsPayable(double amount) {
    // Rejects NaN, infinity, zero and negative amounts. A price of 0 is therefore refused and not
    // treated as free, and a negative one can't add currency.
    return std::isfinite(amount) && amount > 0.0;
}

}  // namespace

void EquipmentController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
}

void EquipmentController::Awake() {
    // Content set before Awake is kept; otherwise it is loaded from the given file, or from the
    // default path when none is named.
    if (_content.rooms.empty()) {
        EquipmentContent::Load(
            _contentFile.empty() ? EquipmentContent::DefaultPath() : _contentFile, _content);
    }
    // Rooms are prepared in the controller's own vector, and _currentRoomDataSO points into it.
    // Adding or removing rooms after one was prepared would leave that pointer dangling.
    _roomEquipmentDataSOs = _content.rooms;
    _balance = EquipmentBalance(_content.fallbackBalance);
    if (engine::UIElement* root = BuildLayout(_layoutFile, _cardTemplatesFile)) {
        BindPart(*root, _cardList, "Sheet/Scroll/Content");
        BindPart(*root, _cardPrototype, "Sheet/Scroll/Content/ItemCard");
        BindPart(*root, _closePanelButton, "Sheet/Close");
        BindPart(*root, _roomNameText, "Sheet/Header/RoomName");
        BindPart(*root, _roomLevelCircleText, "Sheet/Header/Badge/Level");
        BindPart(*root, _roomLevelText, "Sheet/Header/Percent");
        BindPart(*root, _roomLevelProgressSlider, "Sheet/Header/Progress/Fill");
        if (engine::UIElement* prototype = _cardPrototype.Get()) {
            // The prototype serves only as a template to clone. It stays hidden, and BuildCards
            // activates each copy.
            prototype->SetActive(false);
        }
    }
    if (auto* close = _closePanelButton.Get<engine::Button>()) {
        _subs.Add(close->onClick, [this] { OnCloseClick(); });
    }
    if (Engine().localization != nullptr) {
        // Item and room names are looked up again on every refresh, so a language change needs no
        // rebuilding of the cards.
        _subs.Add(Engine().localization->LanguageChanged, [this] {
            RefreshHeader();
            RefreshCards();
        });
    }
}

void EquipmentController::OnDestroy() {
    // The subscriptions belong to actions inside the card models, so they are dropped before the
    // models are destroyed.
    _cardSubs.Clear();
    _equipmentUIModels.clear();
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void EquipmentController::OpenPanel() {
    // A room is prepared here only if none has been yet. Later openings reuse the current room,
    // even if the player's room has changed since; switching goes through PrepareEquipmentData or
    // OnRoomSelected.
    if (_currentRoomDataSO == nullptr) {
        PrepareEquipmentData();
    }
    RefreshHeader();
    RefreshCards();
    BaseUIPanel::OpenPanel();
}

void EquipmentController::OnCloseClick() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
    ClosePanel();
}

// ---- Room data ----------------------------------------------------------------------------

RoomEquipmentDataSO& EquipmentController::PrepareEquipmentData() {
    // Falls back to the living room when no data manager is bound.
    return PrepareRoom(_dataManager != nullptr ? _dataManager->CurrentRoom()
                                               : RoomEnum::LivingRoom);
}

RoomEquipmentDataSO& EquipmentController::OnRoomSelected() {
    return PrepareEquipmentData();
}

// Makes the room current and resets each of its items from the saved records, so in-memory changes
// that were never saved are lost. The returned reference points into _roomEquipmentDataSOs or to
// _emptyRoom; the latter is overwritten the next time an unlisted room is prepared.
RoomEquipmentDataSO& EquipmentController::PrepareRoom(RoomEnum room) {
    _currentRoomEnum = room;
    _currentRoomDataSO = nullptr;
    for (RoomEquipmentDataSO& data : _roomEquipmentDataSOs) {
        if (data.GetRoomEnum() == room) {
            _currentRoomDataSO = &data;
        }
    }
    if (_currentRoomDataSO == nullptr) {
        // A room without equipment still loads; it simply has nothing to buy.
        Log::Warning("EquipmentController: no equipment listed for room " + EnumName(room));
        _emptyRoom = RoomEquipmentDataSO(room, 1.0f);
        _currentRoomDataSO = &_emptyRoom;
    }
    const RoomData* saved =
        _dataManager != nullptr ? _dataManager->GetRoomDataByType(room) : nullptr;
    auto& items = _currentRoomDataSO->EquipmentDatas();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An item's position in the list is an input to the balance formulas, so reordering the
        // content changes prices and income.
        PrepareItem(items[i], static_cast<int>(i), saved);
    }
    BuildCards();
    RefreshHeader();
    return *_currentRoomDataSO;
}

void EquipmentController::PrepareItem(EquipmentItemData& item, int index,
                                      const RoomData* saved) const {
    // The item is first put into its locked state, so that nothing remains from an earlier
    // preparation. While locked it already carries the income factor of level 1, the level an
    // unlock would give.
    item.SetOpenState(false);
    item.SetItemLevel(0);
    item.SetIncomeFactor(_balance.CalculateRoomItemSoftImpact(1, index, _currentRoomEnum));
    const EquipmentData* record = SavedItem(saved, item.UpgradeItemEnum());
    if (record == nullptr) {
        // The unlock price is the balance formula's price for level 1; later levels are priced in
        // ApplyLevel.
        item.SetUnlockPrice(_balance.CalculateRoomItemUpgrade(1, index, _currentRoomEnum));
        return;
    }
    item.SetOpenState(true);
    item.SetItemLevel(record->Level);
    ApplyLevel(item, index, record->Level);
}

void EquipmentController::ApplyLevel(EquipmentItemData& item, int index, int level) const {
    // The price is for the next level, while the income factor belongs to the level already
    // reached: an item at level 3 gets the price of level 4 and the income of level 3.
    item.SetItemPrice(_balance.CalculateRoomItemUpgrade(level + 1, index, _currentRoomEnum));
    item.SetIncomeFactor(_balance.CalculateRoomItemSoftImpact(level, index, _currentRoomEnum));
}

// Searches any listed room, not just the current one. Items of a room that hasn't been prepared
// still hold the values from the content, not the player's levels.
EquipmentItemData* EquipmentController::FindEquipmentItemData(RoomEnum room, EquipmentEnum item) {
    for (RoomEquipmentDataSO& data : _roomEquipmentDataSOs) {
        if (data.GetRoomEnum() == room) {
            return data.Find(item);
        }
    }
    return nullptr;
}

std::string EquipmentController::ItemName(EquipmentEnum item) const {
    const std::string key = engine::Format::Composite("Equipment.{0}", EnumName(item));
    // Without localization the raw key is returned, so the text is never empty.
    return Engine().localization != nullptr ? Engine().localization->Localize(key) : key;
}

void EquipmentController::OnRoomUnlocked(RoomEnum room) {
    if (_dataManager != nullptr) {
        _dataManager->UnlockRoom(room);
    }
}

// ---- Purchases ----------------------------------------------------------------------------

bool EquipmentController::OnEquipmentUnlock(EquipmentEnum item, CurrencyEnum currency) {
    int index = 0;
    // Find also fills index with the item's position, which the balance formulas need after the
    // purchase.
    EquipmentItemData* record =
        _currentRoomDataSO != nullptr ? _currentRoomDataSO->Find(item, &index) : nullptr;
    const RoomEnum room = _currentRoomEnum;
    if (record == nullptr || _dataManager == nullptr) {
        Log::Error("OnEquipmentUnlock: " + EnumName(item) + " is not an item of " + EnumName(room));
        return false;
    }
    RoomData* roomData = _dataManager->GetRoomDataByType(room);
    // A second tap on an unlock that went through must not charge again.
    if (record->IsOpen() || SavedItem(roomData, item) != nullptr || roomData == nullptr) {
        Log::Warning("OnEquipmentUnlock: " + EnumName(item) + " cannot be unlocked now");
        return false;
    }
    const double amount = record->GetUnlockCost(currency);
    // The price is checked before the balance, so a broken amount never reaches the data manager.
    if (!IsPayable(amount)) {
        Log::Error("OnEquipmentUnlock: " + EnumName(item) + " has no sound price");
        return false;
    }
    if (!_dataManager->CheckCurrencyAvailability(amount, currency)) {
        return false;
    }
    // Everything that changes lies inside this one grouped write, after the last refusal above. A
    // new check that can fail belongs before it, or the method could return false with the player
    // already charged.
    _dataManager->RunAsOneWrite([&] {
        _dataManager->UnlockEquipmentItem(amount, room, currency, item, index);
        RaiseRoomLevel(room);
        if (Engine().haptics != nullptr) {
            Engine().haptics->LightPulse();
        }
        // The in-memory item is brought to level 1 before the actions are raised, because
        // listeners receive this record and read its level and prices.
        record->SetOpenState(true);
        record->SetItemLevel(1);
        ApplyLevel(*record, index, 1);
        EquipmentUnlockAction.Invoke(*record);
        RoomItemUnlockAction.Invoke(room);
        AchievementNotificationAction.Invoke(AchievementEventEnum::UnlockRoomItemsTotal);
        _dataManager->SaveData();
    });
    return true;
}

bool EquipmentController::OnEquipmentUpgrade(EquipmentEnum item, CurrencyEnum currency) {
    int index = 0;
    EquipmentItemData* record =
        _currentRoomDataSO != nullptr ? _currentRoomDataSO->Find(item, &index) : nullptr;
    const RoomEnum room = _currentRoomEnum;
    if (record == nullptr || _dataManager == nullptr) {
        Log::Error("OnEquipmentUpgrade: " + EnumName(item) + " is not an item of " +
                   EnumName(room));
        return false;
    }
    const EquipmentData* saved = SavedItem(_dataManager->GetRoomDataByType(room), item);
    // Both the in-memory flag and the saved record have to say unlocked; the saved level is also
    // what the limit below is compared with.
    if (!record->IsOpen() || saved == nullptr) {
        Log::Warning("OnEquipmentUpgrade: " + EnumName(item) + " is not unlocked");
        return false;
    }
    // The limit is the highest level that can be reached: with 100, an item at 99 can still be
    // upgraded and one at 100 is refused. Zero or a negative value switches the limit off.
    if (_maxItemLevel > 0 && saved->Level >= _maxItemLevel) {
        Log::Warning("OnEquipmentUpgrade: " + EnumName(item) + " is at its last level");
        return false;
    }
    const double amount = record->GetUpgradeCost(currency);
    if (!IsPayable(amount)) {
        Log::Error("OnEquipmentUpgrade: " + EnumName(item) + " has no sound price");
        return false;
    }
    if (!_dataManager->CheckCurrencyAvailability(amount, currency)) {
        return false;
    }
    _dataManager->RunAsOneWrite([&] {
        _dataManager->UpgradeEquipmentItem(amount, room, currency, item);
        RaiseRoomLevel(room);
        // The cost was read before this step. Once the level has gone up, ApplyLevel sets the
        // price of the following upgrade, and analytics and listeners see the new level.
        record->IncreaseItemLevel();
        ApplyLevel(*record, index, record->Level());
        if (Engine().haptics != nullptr) {
            Engine().haptics->LightPulse();
        }
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogEquipmentUp(EnumToInt(room), EnumToInt(item), record->Level());
        }
        EquipmentUpgradeAction.Invoke(*record);
        NotifyUpgradeEvents(room, item);
        _dataManager->SaveData();
    });
    return true;
}

// The level is raised after the item's record changed, so that the room tasks checked on the
// level change already see the new item or level.
void EquipmentController::RaiseRoomLevel(RoomEnum room) {
    // Uses _dataManager without a check, as both purchase methods have already refused when it is
    // null.
    RoomData* roomData = _dataManager->GetRoomDataByType(room);
    if (roomData == nullptr || _currentRoomDataSO == nullptr) {
        return;
    }
    // A level of zero or less counts as 1, which also keeps the division below from dividing by
    // zero.
    const float old = roomData->RoomLevel > 0.0f ? roomData->RoomLevel : 1.0f;
    // The gain shrinks as the level grows. With a step of 1, a room at 2.0 goes to 2.5, then 2.9,
    // then about 3.24.
    const float level = old + _currentRoomDataSO->RoomUpgradeStep() / old;
    // Only crossing a whole number is reported as a level-up: in that example the step from 2.9 to
    // 3.24 logs level 3, and the earlier ones log nothing.
    if (std::floor(level) - std::floor(old) > 0.0f) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogLocationLevelUp(EnumToInt(room), static_cast<int>(std::floor(level)));
        }
    }
    _dataManager->SetRoomLevel(*roomData, level);
    RefreshHeader();
}

void EquipmentController::NotifyUpgradeEvents(RoomEnum room, EquipmentEnum item) {
    // One upgrade raises two to four events: the two totals always, the room's and the item's own
    // only where they exist.
    if (AchievementEventEnum e = RoomUpgradeEvent(room); e != AchievementEventEnum::Default) {
        AchievementNotificationAction.Invoke(e);
    }
    AchievementNotificationAction.Invoke(AchievementEventEnum::UpgradeRoomTotal);
    if (AchievementEventEnum e = ItemUpgradeEvent(item); e != AchievementEventEnum::Default) {
        AchievementNotificationAction.Invoke(e);
    }
    AchievementNotificationAction.Invoke(AchievementEventEnum::UpgradeRoomItemsTotal);
}

// ---- Panel --------------------------------------------------------------------------------

void EquipmentController::BuildCards() {
    _cardSubs.Clear();
    _equipmentUIModels.clear();
    engine::UIElement* list = _cardList.Get();
    engine::UIElement* prototype = _cardPrototype.Get();
    if (list == nullptr || prototype == nullptr || _currentRoomDataSO == nullptr) {
        return;
    }
    // Walks backwards, so that a child leaving the list as it is destroyed doesn't shift the ones
    // still to be visited. The prototype lives in the same list and must be spared for cloning.
    for (std::size_t i = list->ChildCount(); i-- > 0;) {
        if (list->Child(i) != prototype) {
            list->Child(i)->Destroy();
        }
    }
    const engine::Localization* localization = Engine().localization;
    for (const EquipmentItemData& item : _currentRoomDataSO->EquipmentDatas()) {
        engine::UIElement* card = prototype->Clone(*list);
        if (card == nullptr) {
            continue;
        }
        card->SetName(EnumName(item.UpgradeItemEnum()));
        card->SetActive(true);
        // The model receives the address of the upgrade levels inside _content, so _content has to
        // outlive the cards.
        auto model = std::make_unique<EquipmentUIModel>(*card, localization,
                                                        &_content.upgradeLevels, _maxItemLevel);
        _cardSubs.Add(model->UnlockItemAction,
                      [this](EquipmentEnum e, CurrencyEnum c) { OnCardUnlock(e, c); });
        _cardSubs.Add(model->UpgradeItemAction,
                      [this](EquipmentEnum e, CurrencyEnum c) { OnCardUpgrade(e, c); });
        _equipmentUIModels.push_back(std::move(model));
    }
    RefreshCards();
}

void EquipmentController::RefreshCards() {
    if (_currentRoomDataSO == nullptr) {
        return;
    }
    const auto& items = _currentRoomDataSO->EquipmentDatas();
    // Cards are matched to items by position and not by name. The second bound covers the case
    // where no cards were built, such as when the layout is missing.
    for (std::size_t i = 0; i < items.size() && i < _equipmentUIModels.size(); ++i) {
        _equipmentUIModels[i]->PrepareItemUIModel(items[i], items[i].IsOpen(),
                                                  ItemName(items[i].UpgradeItemEnum()));
    }
}

void EquipmentController::RefreshHeader() {
    const engine::Localization* localization = Engine().localization;
    if (auto* name = _roomNameText.Get<engine::Text>()) {
        const std::string key = engine::Format::Composite("Rooms.{0}", EnumName(_currentRoomEnum));
        name->SetText(localization != nullptr ? localization->Localize(key) : key);
    }
    const RoomData* room =
        _dataManager != nullptr ? _dataManager->GetRoomDataByType(_currentRoomEnum) : nullptr;
    // A room without a saved record is shown at level 1 with an empty bar.
    const float level = room != nullptr ? room->RoomLevel : 1.0f;
    const float whole = std::floor(level);
    // The whole part of the level goes into the badge and the fraction into the bar: 2.5 shows
    // "2", "50%" and a half-filled bar.
    const float part = level - whole;
    if (auto* circle = _roomLevelCircleText.Get<engine::Text>()) {
        circle->SetText(std::to_string(static_cast<int>(whole)));
    }
    if (auto* percent = _roomLevelText.Get<engine::Text>()) {
        percent->SetText(std::to_string(static_cast<int>(std::nearbyint(part * 100.0f))) + "%");
    }
    if (auto* fill = _roomLevelProgressSlider.Get<engine::Image>()) {
        fill->SetFillAmount(part);
    }
}

void EquipmentController::OnCardUnlock(EquipmentEnum item, CurrencyEnum currency) {
    // The cards are refreshed in place and not rebuilt, since BuildCards would destroy the model
    // whose action is still being raised. A refused purchase changes nothing, so it needs no
    // refresh.
    if (OnEquipmentUnlock(item, currency)) {
        RefreshCards();
    }
}

void EquipmentController::OnCardUpgrade(EquipmentEnum item, CurrencyEnum currency) {
    if (OnEquipmentUpgrade(item, currency)) {
        RefreshCards();
    }
}

}  // namespace vc
