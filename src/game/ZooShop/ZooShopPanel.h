/*
 * Declares the pet shop's view, which reports taps through actions and is updated by the manager
 * through AddCell, RemoveShopCell and Highlight. It calls the manager directly only to look up an
 * item or restore the worn look. Bind must therefore come before the player can use the controls.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/WardrobePageEnum.h"
#include "game/Enums/ZooShopCategoryEnum.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class ZooItemDataSO;
class ZooShopManager;

// The pet shop panel: the owned page and the shop page under two tabs, a list per category
// (pets, hats), the buy button under the shop. Plays no sounds. It reopens on the page it was
// closed on.
class ZooShopPanel final : public BaseUIPanel {
public:
    struct Refs {
        ZooShopManager& manager;
    };

    engine::Action<WardrobePageEnum> SelectWardrobePageAction;
    // Sent on a tap in the shop, as a request to preview; buying has its own action.
    engine::Action<ZooShopCategoryEnum, std::uint32_t> SelectShopItemAction;
    engine::Action<ZooShopCategoryEnum, std::uint32_t> BuyShopItemAction;
    engine::Action<ZooShopCategoryEnum, std::uint32_t> SelectWardrobeItemAction;

    ZooShopPanel();
    void Bind(const Refs& refs) { _zooShopManager = &refs.manager; }
    void Awake() override;
    void OnDestroy() override;
    void OpenPanel() override;

    // Has no effect until Awake has built the layout.
    void AddCell(bool shop, const ZooItemDataSO& item);
    void RemoveShopCell(ZooShopCategoryEnum category, std::uint32_t index);
    void Highlight(bool shop, ZooShopCategoryEnum category, std::uint32_t index, bool on);
    WardrobePageEnum CurrentPage() const { return _currentWardrobePageEnum; }
    // False while the shop page is hidden, even if the button itself is active.
    bool IsBuyButtonShown() const;

    // Read in Awake, so a different file must be set before then.
    std::string _layoutFile = "zooshop.json";

private:
    static std::string PagePath(bool shop);
    engine::UIElement* CellOf(bool shop, ZooShopCategoryEnum category, std::uint32_t index) const;
    void SelectPage(WardrobePageEnum page);
    void SelectCategory(bool shop, ZooShopCategoryEnum category);
    void OnShopCell(ZooShopCategoryEnum category, std::uint32_t index);
    void ShowPages();

    ZooShopManager* _zooShopManager = nullptr;
    // Null until Awake succeeds; the methods that can run earlier check it.
    engine::UIElement* _root = nullptr;
    engine::UILayoutLoader _loader;
    WardrobePageEnum _currentWardrobePageEnum = WardrobePageEnum::Wardrobe;
    // Keyed by the shop flag: false for the wardrobe page, true for the shop page. Both start on
    // pets.
    std::map<bool, ZooShopCategoryEnum> _selectedCategory{{false, ZooShopCategoryEnum::Pets},
                                                          {true, ZooShopCategoryEnum::Pets}};
    // Set by a tap on a shop cell; emptied by a page change or when that item's cell is removed.
    std::optional<std::pair<ZooShopCategoryEnum, std::uint32_t>> _selectedShopItem;
    engine::Subscriptions _subs;
};

}  // namespace vc
