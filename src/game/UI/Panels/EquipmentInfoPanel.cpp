/*
 * Shows the card of one equipment item and passes its upgrade and unlock requests on as the
 * panel's own events. Awake builds the card model from the layout, and until that has succeeded
 * the view methods do nothing. PrepareEquipmentView chooses the item, after which unlocks and
 * updates reach the card only when they concern that same item.
 */
#include "game/UI/Panels/EquipmentInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/EquipmentController.h"
#include "game/Managers/AudioManager.h"

namespace vc {

void EquipmentInfoPanel::Bind(const Refs& refs) {
    _equipmentController = &refs.equipment;
}

void EquipmentInfoPanel::Awake() {
    engine::UIElement* root = BuildLayout(_layoutFile, _cardTemplatesFile);
    if (root == nullptr) {
        return;
    }
    engine::ElementRef card;
    BindPart(*root, card, "Card");
    // Without a controller the card is still built, with no level table and a maximum level of 0.
    const ItemUpgradeLevelsSO* levels =
        _equipmentController != nullptr ? &_equipmentController->UpgradeLevels() : nullptr;
    const int maxLevel = _equipmentController != nullptr ? _equipmentController->_maxItemLevel : 0;
    if (engine::UIElement* element = card.Get()) {
        _equipmentUIModel =
            std::make_unique<EquipmentUIModel>(*element, Engine().localization, levels, maxLevel);
        // The model's events are relayed, so listeners can subscribe to the panel before the model
        // exists.
        _subs.Add(_equipmentUIModel->UpgradeItemAction,
                  [this](EquipmentEnum e, CurrencyEnum c) { UpgradeItemAction.Invoke(e, c); });
        _subs.Add(_equipmentUIModel->UnlockItemAction,
                  [this](EquipmentEnum e, CurrencyEnum c) { UnlockItemAction.Invoke(e, c); });
    }
    // A tap on the scrim around the card closes the panel just as the close button does.
    for (const char* path : {"Scrim", "Close"}) {
        engine::ElementRef button;
        BindPart(*root, button, path);
        if (auto* b = button.Get<engine::Button>()) {
            _subs.Add(b->onClick, [this] {
                if (AudioManager* audio = AudioManager::Instance()) {
                    audio->PlaySound(SoundEnum::ButtonClick);
                }
                ClosePanel();
            });
            _closeButtons.push_back(button);
        }
    }
}

void EquipmentInfoPanel::OnDestroy() {
    // Subscriptions go first because some of them are to actions that the model owns, and the
    // model is destroyed on the next line.
    _subs.Clear();
    _equipmentUIModel.reset();
    BaseUIPanel::OnDestroy();
}

void EquipmentInfoPanel::PrepareEquipmentView(EquipmentItemData& data) {
    if (data.IsOpen()) {
        // Re-applies the hard price to whatever the soft price is.
        data.SetItemPrice(data.UpgradeSoftCost());
    }
    if (_equipmentUIModel != nullptr && _equipmentController != nullptr) {
        _equipmentUIModel->PrepareItemUIModel(
            data, data.IsOpen(), _equipmentController->ItemName(data.UpgradeItemEnum()));
    }
}

void EquipmentInfoPanel::UnlockRoomView(const EquipmentItemData& data) {
    // A change to another item must not overwrite the card on show.
    if (_equipmentUIModel != nullptr &&
        _equipmentUIModel->UpgradeItemEnum() == data.UpgradeItemEnum()) {
        _equipmentUIModel->UnlockItemModelUI(data);
    }
}

void EquipmentInfoPanel::UpdateRoomView(const EquipmentItemData& data) {
    if (_equipmentUIModel != nullptr &&
        _equipmentUIModel->UpgradeItemEnum() == data.UpgradeItemEnum()) {
        _equipmentUIModel->UpdateItemModelUI(data);
    }
}

void EquipmentInfoPanel::ForceUnlockItem(EquipmentEnum item, CurrencyEnum currency) {
    // Raises the event directly, so it works for any item, even one the card is not showing.
    UnlockItemAction.Invoke(item, currency);
}

void EquipmentInfoPanel::ClosePanel() {
    BaseUIPanel::ClosePanel();
}

}  // namespace vc
