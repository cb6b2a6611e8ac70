/*
 * Runs the shop page: a tap selects an item, the buy button offers it, and a click on that button
 * raises BuyShopItemAction. The purchase itself is left to listeners, and RemoveShopUIItem takes
 * the cell away. _selectedShopItem links these steps, while removed cells live on in _shrinking
 * until Update finishes their animation.
 */
#include "game/Wardrobe/WardrobeShopUIController.h"

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/Managers/AudioManager.h"

namespace vc {

WardrobeShopUIController::WardrobeShopUIController()
    : BaseWardrobeUIController(WardrobePageEnum::Shop) {}

// The buy button must be bound by now, because its click is subscribed only here.
void WardrobeShopUIController::Awake() {
    BaseWardrobeUIController::Awake();
    if (_buyItemButton != nullptr) {
        if (auto* button = _buyItemButton->Get<engine::Button>()) {
            _subs.Add(button->onClick, [this] { OnBuyClicked(); });
        }
    }
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { OnLanguageChanged(); });
    }
}

void WardrobeShopUIController::OnCellCreated(WardrobeShopItemUIModel& cell) {
    if (Engine().localization != nullptr) {
        cell.Localize(*Engine().localization);
    }
}

// Cells are reworded first, since the buy button's price is copied from the selected cell.
void WardrobeShopUIController::OnLanguageChanged() {
    for (auto& [category, cells] : _itemUIModelsDict) {
        for (auto& [index, cell] : cells) {
            OnCellCreated(*cell);
        }
    }
    ShowSelectedCost();
}

void WardrobeShopUIController::ShowSelectedCost() {
    if (_shopItemCostText == nullptr || !_selectedShopItem) {
        return;
    }
    if (auto* text = _shopItemCostText->Get<engine::Text>()) {
        WardrobeShopItemUIModel* cell = Cell(_selectedShopItem->first, _selectedShopItem->second);
        // A selection without a cell clears the price instead of leaving an old one.
        text->SetText(cell != nullptr ? cell->CostText() : std::string());
    }
}

void WardrobeShopUIController::OnCellSelected(WardrobeCatergoryEnum category, std::uint32_t index) {
    if (_audio != nullptr) {
        _audio->PlaySound(SoundEnum::ButtonClick);
    }
    SelectShopItem(category, index);
}

// The tutorial also calls this directly, which is why the click sound is in OnCellSelected. The
// old highlight goes before the new one is set, so choosing the same item twice leaves it
// highlighted. The selection is stored before the action is raised, so listeners already see the
// new item.
void WardrobeShopUIController::SelectShopItem(WardrobeCatergoryEnum category, std::uint32_t index) {
    if (_selectedShopItem) {
        Highlight(_selectedShopItem->first, _selectedShopItem->second, false);
    }
    _selectedShopItem = {category, index};
    Highlight(category, index, true);
    SelectShopItemAction.Invoke(category, index);
    ShowSelectedCost();
    ShowBuyButton(Cell(category, index) != nullptr);
}

void WardrobeShopUIController::OnBuyClicked() {
    // The selection can name an item that has no cell; such a click makes no sound and raises
    // nothing.
    if (!_selectedShopItem ||
        Cell(_selectedShopItem->first, _selectedShopItem->second) == nullptr) {
        return;
    }
    if (_audio != nullptr) {
        _audio->PlaySound(SoundEnum::BuyShopItem);
    }
    BuyShopItemAction.Invoke(_selectedShopItem->first, _selectedShopItem->second);
}

void WardrobeShopUIController::RemoveShopUIItem(WardrobeCatergoryEnum category,
                                                std::uint32_t index) {
    // Taking the cell out of the dictionary at once stops it from being found or bought again
    // while it still shrinks on screen.
    std::unique_ptr<WardrobeShopItemUIModel> cell = TakeCell(category, index);
    ShowBuyButton(false);
    if (_selectedShopItem && _selectedShopItem->first == category &&
        _selectedShopItem->second == index) {
        _selectedShopItem.reset();
    }
    if (cell) {
        double now = Engine().clock != nullptr ? Engine().clock->RealtimeSinceStartup() : 0.0;
        // Ownership moves into the list, which keeps the cell alive for the animation.
        _shrinking.push_back({std::move(cell), now});
    }
}

void WardrobeShopUIController::Update() {
    if (_shrinking.empty()) {
        return;
    }
    double now = Engine().clock->RealtimeSinceStartup();
    std::erase_if(_shrinking, [&](Shrinking& s) {
        float t = std::clamp(float((now - s.start) / _shopItemMoveDuration), 0.0f, 1.0f);
        engine::UIElement* e = s.cell->Cell();
        // The element is already gone, so only the entry needs dropping.
        if (e == nullptr) {
            return true;
        }
        // Ease out: quick at first, settling at nothing.
        float k = 1.0f - (1.0f - t) * (1.0f - t);
        // Halfway through, t = 0.5 gives k = 0.75 and a scale of 0.25.
        e->Transform().SetLocalScale(1.0f - k);
        if (t < 1.0f) {
            return false;
        }
        // The UI element is destroyed first, then returning true erases the entry and frees its
        // model.
        e->Destroy();
        return true;
    });
}

void WardrobeShopUIController::EnableCanvas(bool enabled) {
    // Hiding the page keeps _selectedShopItem; only its highlight and the buy button go.
    if (!enabled && _selectedShopItem) {
        Highlight(_selectedShopItem->first, _selectedShopItem->second, false);
        ShowBuyButton(false);
    }
    BaseWardrobeUIController::EnableCanvas(enabled);
}

void WardrobeShopUIController::ShowBuyButton(bool shown) {
    if (_buyItemButton != nullptr) {
        _buyItemButton->SetActive(shown);
    }
}

bool WardrobeShopUIController::IsBuyButtonShown() const {
    return _buyItemButton != nullptr && _buyItemButton->ActiveInHierarchy();
}

}  // namespace vc
