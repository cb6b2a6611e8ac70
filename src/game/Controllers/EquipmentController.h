#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Interfaces/IAchievementNotificationable.h"
#include "game/SO/EquipmentContent.h"
#include "game/SO/RoomEquipmentDataSO.h"
#include "game/UI/Models/EquipmentUIModel.h"
#include "game/UI/Panels/BaseUIPanel.h"
#include "game/Utils/EquipmentBalance.h"

namespace vc {

class DataManager;
struct RoomData;

// Keeps the equipment of the current room in memory (rebuilt from the player's records when a
// room is prepared), carries out unlocks and upgrades against the player's currencies and
// raises the room level. Also the equipment panel: the room's header and one card per item.
class EquipmentController final : public BaseUIPanel, public IAchievementNotificationable {
public:
    struct Refs {
        DataManager& data;
    };

    engine::Action<const EquipmentItemData&> EquipmentUnlockAction;
    engine::Action<const EquipmentItemData&> EquipmentUpgradeAction;
    engine::Action<RoomEnum> RoomItemUnlockAction;

    void Bind(const Refs& refs);
    // Loads the content (unless set), builds the panel and binds its close button.
    void Awake() override;
    void OnDestroy() override;
    // Shows the current room's cards.
    void OpenPanel() override;

    // Both make the player state's current room current, rebuild every item of it from the
    // saved records and return its list.
    RoomEquipmentDataSO& PrepareEquipmentData();
    RoomEquipmentDataSO& OnRoomSelected();
    // That item of that room's list, or null.
    EquipmentItemData* FindEquipmentItemData(RoomEnum room, EquipmentEnum item);
    // True when the unlock or upgrade happened (paid, granted and saved); false when it was
    // refused before anything changed.
    bool OnEquipmentUnlock(EquipmentEnum item, CurrencyEnum currency);
    bool OnEquipmentUpgrade(EquipmentEnum item, CurrencyEnum currency);
    void OnRoomUnlocked(RoomEnum room);

    RoomEnum CurrentRoomEnum() const { return _currentRoomEnum; }
    const std::vector<RoomEquipmentDataSO>& RoomEquipmentDataSOs() const {
        return _roomEquipmentDataSOs;
    }
    const EquipmentBalance& Balance() const { return _balance; }
    const ItemUpgradeLevelsSO& UpgradeLevels() const { return _content.upgradeLevels; }
    const std::vector<std::unique_ptr<EquipmentUIModel>>& Cards() const {
        return _equipmentUIModels;
    }
    // The localised name of an item ("Equipment.<item>").
    std::string ItemName(EquipmentEnum item) const;

    // Content (set before Awake, or read from content/equipment.json).
    EquipmentContent _content;
    std::string _contentFile;
    int _maxItemLevel = 100;
    std::string _layoutFile = "equipment.json";
    std::string _cardTemplatesFile = "equipment_card.json";

private:
    RoomEquipmentDataSO& PrepareRoom(RoomEnum room);
    void PrepareItem(EquipmentItemData& item, int index, const RoomData* saved) const;
    void ApplyLevel(EquipmentItemData& item, int index, int level) const;
    void RaiseRoomLevel(RoomEnum room);
    void NotifyUpgradeEvents(RoomEnum room, EquipmentEnum item);
    void BuildCards();
    void RefreshCards();
    void RefreshHeader();
    void OnCardUnlock(EquipmentEnum item, CurrencyEnum currency);
    void OnCardUpgrade(EquipmentEnum item, CurrencyEnum currency);
    void OnCloseClick();

    DataManager* _dataManager = nullptr;
    std::vector<RoomEquipmentDataSO> _roomEquipmentDataSOs;
    std::vector<std::unique_ptr<EquipmentUIModel>> _equipmentUIModels;
    RoomEquipmentDataSO* _currentRoomDataSO = nullptr;
    RoomEquipmentDataSO _emptyRoom;
    RoomEnum _currentRoomEnum = RoomEnum::LivingRoom;
    EquipmentBalance _balance;
    engine::ElementRef _cardPrototype;
    engine::ElementRef _cardList;
    engine::ElementRef _closePanelButton;
    engine::ElementRef _roomNameText;
    engine::ElementRef _roomLevelCircleText;
    engine::ElementRef _roomLevelText;
    engine::ElementRef _roomLevelProgressSlider;
    engine::Subscriptions _subs;
    engine::Subscriptions _cardSubs;
};

}  // namespace vc
