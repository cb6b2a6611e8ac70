/*
 * Builds the pet shop's screen from a layout file and turns taps into actions for the manager. The
 * manager adds, removes and highlights cells, which are found again by a path made of page,
 * category and item index. The panel keeps the current page, one chosen category per page and the
 * selected shop item. Changes of page or category go through ShowPages, which brings the elements
 * in line with that state.
 */
#include "game/ZooShop/ZooShopPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Enums/EnumInfo.h"
#include "game/SO/ZooItemDataSO.h"
#include "game/Utils/ShortScale.h"
#include "game/ZooShop/ZooShopManager.h"

namespace vc {
namespace {

using Z = ZooShopCategoryEnum;

// Like the two helpers below, does nothing for a null element or one without the needed component,
// so callers can pass the result of Find directly.
void SetSprite(engine::UIElement* e, const std::string& sprite) {
    if (auto* image = e != nullptr ? e->Get<engine::Image>() : nullptr) {
        image->SetSprite(sprite);
    }
}

void SetText(engine::UIElement* e, const std::string& text) {
    if (auto* t = e != nullptr ? e->Get<engine::Text>() : nullptr) {
        t->SetText(text);
    }
}

// The handler lives as long as its entry in subs.
void OnClick(engine::UIElement* e, engine::Subscriptions& subs, std::function<void()> handler) {
    if (auto* button = e != nullptr ? e->Get<engine::Button>() : nullptr) {
        subs.Add(button->onClick, std::move(handler));
    }
}

// The shortened cost followed by a sprite tag named after the currency.
std::string Price(const ZooItemDataSO& item) {
    return ShortScale::ParseDouble(double(item.ItemCost()), ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale) +
           " <sprite name=" + EnumName(item.CurrencyPayEnum()) + ">";
}

}  // namespace

ZooShopPanel::ZooShopPanel() {
    _panelType = UIPanelEnum::ZooShop;
}

// The shop flag means the same throughout this class: true for the shop page, false for the
// wardrobe page.
std::string ZooShopPanel::PagePath(bool shop) {
    return shop ? "Sheet/ShopPage" : "Sheet/WardrobePage";
}

// Without a layout it stops before any handler is connected, and _root stays null.
void ZooShopPanel::Awake() {
    _root = BuildLayout(_layoutFile);
    if (_root == nullptr) {
        return;
    }
    // Makes the templates of the layout available to AddCell, which builds its cells from
    // "ItemCell".
    _loader.LoadTemplates(_layoutFile);
    OnClick(_root->Find("Close"), _subs, [this] {
        // Undoes a preview before closing, so an item merely tried on does not stay shown.
        _zooShopManager->WearDressedItem();
        if (_selectedShopItem) {
            Highlight(true, _selectedShopItem->first, _selectedShopItem->second, false);
        }
        ClosePanel();
    });
    OnClick(_root->Find("Sheet/WardrobeTab"), _subs,
            [this] { SelectPage(WardrobePageEnum::Wardrobe); });
    OnClick(_root->Find("Sheet/ShopTab"), _subs, [this] { SelectPage(WardrobePageEnum::Shop); });
    OnClick(_root->Find("Sheet/ShopPage/Buy"), _subs, [this] {
        // With no item selected, a tap on Buy does nothing.
        if (_selectedShopItem) {
            BuyShopItemAction.Invoke(_selectedShopItem->first, _selectedShopItem->second);
        }
    });
    for (bool shop : {false, true}) {
        for (Z c : {Z::Pets, Z::Hats}) {
            OnClick(_root->Find(PagePath(shop) + "/Selector/" + EnumName(c)), _subs,
                    [this, shop, c] { SelectCategory(shop, c); });
        }
    }
    ShowPages();
}

// The handlers capture this, so they are dropped before the base class cleans up.
void ZooShopPanel::OnDestroy() {
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void ZooShopPanel::OpenPanel() {
    BaseUIPanel::OpenPanel();
    ShowPages();
}

// For shop item 3 the path ends in "/Content/Item_3" under the category's list on the shop page.
// It has to match the name AddCell gives the cell.
engine::UIElement* ZooShopPanel::CellOf(bool shop, Z category, std::uint32_t index) const {
    return _root != nullptr ? _root->Find(PagePath(shop) + "/Lists/" + EnumName(category) +
                                          "/Content/Item_" + std::to_string(index))
                            : nullptr;
}

// Creates a cell from a small layout string. It returns quietly when the list is missing or the
// cell cannot be made, so the panel must have been built before.
void ZooShopPanel::AddCell(bool shop, const ZooItemDataSO& item) {
    engine::UIElement* content =
        _root != nullptr
            ? _root->Find(PagePath(shop) + "/Lists/" + EnumName(item.CatergoryEnum()) + "/Content")
            : nullptr;
    if (content == nullptr) {
        return;
    }
    // The literal supplies the "#" in front of the colour digits. The price stays empty here and
    // is filled in below for shop cells only.
    const std::string json = R"({"root": {"name": "Item_)" + std::to_string(item.ItemIndex()) +
                             R"(", "template": "ItemCell", "params": {"icon": ")" +
                             item.ItemSprite() + R"(", "color": "#)" +
                             item.ItemMaterial().ToHexRGB() + R"(", "price": ""}}})";
    engine::UILayoutResult made = _loader.LoadString(json, *content, "pet shop cell");
    engine::UIElement* cell = made.Root();
    if (cell == nullptr) {
        return;
    }
    if (shop) {
        SetText(cell->Find("Cost"), Price(item));
    }
    // Copied so that the click handler does not keep a reference to the item.
    Z category = item.CatergoryEnum();
    std::uint32_t index = item.ItemIndex();
    OnClick(cell, _subs, [this, shop, category, index] {
        if (shop) {
            OnShopCell(category, index);
        } else {
            SelectWardrobeItemAction.Invoke(category, index);
        }
    });
}

// Selects a shop cell, asks for a preview and offers the item for sale. The previous cell has to
// be unlit before the selection is overwritten, as its position is known only from there.
void ZooShopPanel::OnShopCell(Z category, std::uint32_t index) {
    if (_selectedShopItem) {
        Highlight(true, _selectedShopItem->first, _selectedShopItem->second, false);
    }
    _selectedShopItem = {category, index};
    Highlight(true, category, index, true);
    SelectShopItemAction.Invoke(category, index);
    if (const ZooItemDataSO* item = _zooShopManager->FindItem(category, index)) {
        SetText(_root->Find("Sheet/ShopPage/Buy/Price"), Price(*item));
    }
    if (engine::UIElement* buy = _root->Find("Sheet/ShopPage/Buy")) {
        buy->SetActive(true);
    }
}

// Removes a sold item's cell. The selection is cleared only if it names that item, while the buy
// button is hidden in either case.
void ZooShopPanel::RemoveShopCell(Z category, std::uint32_t index) {
    if (engine::UIElement* cell = CellOf(true, category, index)) {
        cell->Destroy();
    }
    // A selection left in place would let Buy send an item whose cell is gone.
    if (_selectedShopItem && _selectedShopItem->first == category &&
        _selectedShopItem->second == index) {
        _selectedShopItem.reset();
    }
    if (engine::UIElement* buy = _root->Find("Sheet/ShopPage/Buy")) {
        buy->SetActive(false);
    }
}

// Swaps the cell's background sprite; a cell that does not exist is ignored.
void ZooShopPanel::Highlight(bool shop, Z category, std::uint32_t index, bool on) {
    SetSprite(CellOf(shop, category, index), on ? "button_gold" : "card");
}

bool ZooShopPanel::IsBuyButtonShown() const {
    engine::UIElement* buy = _root != nullptr ? _root->Find("Sheet/ShopPage/Buy") : nullptr;
    // Checks the parents as well, so an active button on a hidden shop page counts as not shown.
    return buy != nullptr && buy->ActiveInHierarchy();
}

// Switching pages drops the shop selection, and going to the wardrobe also brings back the worn
// look. The selection is reset before ShowPages, which then hides the buy button.
void ZooShopPanel::SelectPage(WardrobePageEnum page) {
    if (_selectedShopItem) {
        Highlight(true, _selectedShopItem->first, _selectedShopItem->second, false);
        _selectedShopItem.reset();
    }
    _currentWardrobePageEnum = page;
    SelectWardrobePageAction.Invoke(page);
    if (page == WardrobePageEnum::Wardrobe) {
        _zooShopManager->WearDressedItem();
    }
    ShowPages();
}

void ZooShopPanel::SelectCategory(bool shop, Z category) {
    // Each page keeps its own category, so the choice on the other page is unaffected.
    _selectedCategory[shop] = category;
    ShowPages();
}

// Derives visibility and styling from the stored state, so it can be called repeatedly. Both pages
// are updated, including the hidden one.
void ZooShopPanel::ShowPages() {
    if (_root == nullptr) {
        return;
    }
    bool shopPage = _currentWardrobePageEnum == WardrobePageEnum::Shop;
    for (bool shop : {false, true}) {
        if (engine::UIElement* page = _root->Find(PagePath(shop))) {
            page->SetActive(shop == shopPage);
        }
        for (Z c : {Z::Pets, Z::Hats}) {
            bool chosen = _selectedCategory[shop] == c;
            if (engine::UIElement* list = _root->Find(PagePath(shop) + "/Lists/" + EnumName(c))) {
                list->SetActive(chosen);
            }
            engine::UIElement* button = _root->Find(PagePath(shop) + "/Selector/" + EnumName(c));
            SetSprite(button, chosen ? "button_gold" : "pill");
            if (button != nullptr) {
                // The chosen category's button is drawn a fifth larger than the other.
                button->Transform().SetLocalScale(chosen ? 1.2f : 1.0f);
            }
        }
    }
    // This only hides the button; OnShopCell shows it once an item is selected.
    if (!_selectedShopItem) {
        if (engine::UIElement* buy = _root->Find("Sheet/ShopPage/Buy")) {
            buy->SetActive(false);
        }
    }
    SetSprite(_root->Find("Sheet/ShopTab"), shopPage ? "button" : "button_grey");
    SetSprite(_root->Find("Sheet/WardrobeTab"), shopPage ? "button_grey" : "button");
    // Exactly one of the two labels is lit, matching the open page.
    for (auto [path, lit] :
         {std::pair{"Sheet/ShopTab/Label", shopPage}, {"Sheet/WardrobeTab/Label", !shopPage}}) {
        if (auto* t = _root->Find(path) ? _root->Find(path)->Get<engine::Text>() : nullptr) {
            t->SetColor(lit ? engine::Color::White() : engine::Color::FromHex("#4A3B57"));
        }
    }
}

}  // namespace vc
