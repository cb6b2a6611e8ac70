#include "game/Managers/FirstItemTutorial.h"

#include "engine/log/Log.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Controllers/RaycastInputController.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Models/RoomItem.h"
#include "game/Models/RoomModel.h"
#include "game/UI/Panels/EquipmentInfoPanel.h"

namespace vc {
namespace {

using Refs = FirstItemTutorial::Refs;
constexpr RoomEnum kRoom = FirstItemTutorial::kRoom;
constexpr EquipmentEnum kItem = FirstItemTutorial::kItem;

void OpenCard(const Refs& refs) {
    RoomModel* room = refs.rooms.CurrentRoomModel();
    RoomItem* item =
        room != nullptr && room->GetRoomEnum() == kRoom ? room->FindItem(kItem) : nullptr;
    if (item != nullptr && item->ItemTrigger() != nullptr) {
        refs.raycast.SelectItem(*item->ItemTrigger());
    }
    if (!refs.card.IsCanvasEnable()) {
        // No item in the scene to select (its model is missing): the card opens all the same.
        refs.rooms.RoomItemSelectAction.Invoke(kRoom, kItem);
    }
}

void Unlock(const Refs& refs) {
    if (refs.card.IsCanvasEnable()) {
        refs.card.ClosePanel();
    }
    const EquipmentItemData* item = refs.equipment.FindEquipmentItemData(kRoom, kItem);
    if (item == nullptr || item->IsOpen()) {
        return;  // the player's own press has paid for it
    }
    const double price = item->GetUnlockCost(CurrencyEnum::Soft);
    if (price > refs.data.SoftCurrency()) {
        engine::Log::Warning("Tutorial: " + EnumName(kItem) + " stays locked: it costs " +
                             std::to_string(price) + " and the player has " +
                             std::to_string(refs.data.SoftCurrency()));
        return;
    }
    refs.card.ForceUnlockItem(kItem, CurrencyEnum::Soft);
}

}  // namespace

void FirstItemTutorial::AddHooks(const Refs& refs, TutorialManager::Hooks& hooks) {
    hooks.canOfferFirstItem = [&equipment = refs.equipment] {
        const EquipmentItemData* item = equipment.FindEquipmentItemData(kRoom, kItem);
        return item != nullptr && !item->IsOpen();
    };
    hooks.openFirstItem = [refs] { OpenCard(refs); };
    hooks.listenFirstItemUnlock = [&card = refs.card, &equipment = refs.equipment](
                                      engine::Subscriptions& subs,
                                      const std::function<void()>& press) {
        // The card's own handler, subscribed at start, has tried the unlock by now; a refused
        // one (not enough gems) leaves the card open for another try.
        subs.Add(card.UnlockItemAction, [press, &equipment](EquipmentEnum item, CurrencyEnum) {
            const EquipmentItemData* data = equipment.FindEquipmentItemData(kRoom, item);
            if (item == kItem && data != nullptr && data->IsOpen()) {
                press();
            }
        });
        // A card closed without the unlock would leave the tutorial waiting for ever.
        subs.Add(card.PanelClosedAction, press);
    };
    hooks.unlockFirstItem = [refs] { Unlock(refs); };
}

}  // namespace vc
