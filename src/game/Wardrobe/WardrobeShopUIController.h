#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/Wardrobe/BaseWardrobeUIController.h"
#include "game/Wardrobe/WardrobeShopItemUIModel.h"

namespace vc {

class AudioManager;

// The shop page: items for sale with their prices; the tapped one is previewed and the buy
// button shows its price. A bought cell shrinks away.
class WardrobeShopUIController final : public BaseWardrobeUIController<WardrobeShopItemUIModel> {
public:
    engine::Action<WardrobeCatergoryEnum, std::uint32_t> SelectShopItemAction;
    engine::Action<WardrobeCatergoryEnum, std::uint32_t> BuyShopItemAction;

    WardrobeShopUIController();
    // The buy button and its price text, set by the panel before Awake.
    void BindBuyButton(engine::UIElement* button, engine::UIElement* price) {
        _buyItemButton = button;
        _shopItemCostText = price;
    }
    void Awake() override;
    void Update() override;

    void SelectShopItem(WardrobeCatergoryEnum category, std::uint32_t index);
    void RemoveShopUIItem(WardrobeCatergoryEnum category, std::uint32_t index);
    void EnableCanvas(bool enabled) override;
    std::optional<std::pair<WardrobeCatergoryEnum, std::uint32_t>> SelectedShopItem() const {
        return _selectedShopItem;
    }
    bool IsBuyButtonShown() const;
    void SetAudio(AudioManager* audio) { _audio = audio; }

    float _shopItemMoveDuration = 0.5f;

private:
    struct Shrinking {
        std::unique_ptr<WardrobeShopItemUIModel> cell;
        double start = 0.0;
    };
    void OnCellSelected(WardrobeCatergoryEnum category, std::uint32_t index) override;
    void OnCellCreated(WardrobeShopItemUIModel& cell) override;
    void OnLanguageChanged();
    void ShowSelectedCost();
    void OnBuyClicked();
    void ShowBuyButton(bool shown);

    engine::UIElement* _buyItemButton = nullptr;
    engine::UIElement* _shopItemCostText = nullptr;
    std::optional<std::pair<WardrobeCatergoryEnum, std::uint32_t>> _selectedShopItem;
    std::vector<Shrinking> _shrinking;
    AudioManager* _audio = nullptr;
};

}  // namespace vc
