/*
 * Declares a panel that owns a single equipment card and re-raises its requests as two events
 * carrying the item and the currency. Bind supplies the controller, Awake creates the card, and
 * PrepareEquipmentView then fills it before the unlock and update calls can match its item.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/UI/Models/EquipmentUIModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class EquipmentController;

// The card of the one room item the player tapped in the scene.
class EquipmentInfoPanel final : public BaseUIPanel {
public:
    struct Refs {
        EquipmentController& equipment;
    };

    engine::Action<EquipmentEnum, CurrencyEnum> UpgradeItemAction;
    engine::Action<EquipmentEnum, CurrencyEnum> UnlockItemAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    // Takes the data by mutable reference because it sets the price again on an open item.
    void PrepareEquipmentView(EquipmentItemData& data);
    void UnlockRoomView(const EquipmentItemData& data);
    void UpdateRoomView(const EquipmentItemData& data);
    // As if the card's unlock had been used.
    void ForceUnlockItem(EquipmentEnum item, CurrencyEnum currency);
    void ClosePanel() override;

    // Null until Awake has found the card in the layout, and again after OnDestroy. The panel
    // keeps ownership.
    EquipmentUIModel* Card() const { return _equipmentUIModel.get(); }

    std::string _layoutFile = "equipment_info.json";
    std::string _cardTemplatesFile = "equipment_card.json";

private:
    EquipmentController* _equipmentController = nullptr;
    std::unique_ptr<EquipmentUIModel> _equipmentUIModel;
    std::vector<engine::ElementRef> _closeButtons;
    engine::Subscriptions _subs;
};

}  // namespace vc
