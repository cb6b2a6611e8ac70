/*
 * Builds item cells from a layout template, files them by category and index, and shows the list
 * of one category at a time. Bind and BindPage have to come before Awake, which subscribes to the
 * selector and the tab, loads the template and looks up each category's list.
 * PrepareWardrobeItemUIModels then fills the lists through CreateCell. Taps travel from a cell
 * through _cellSubs to the subclass's OnCellSelected, while category changes come back from the
 * selector and are passed on to outside listeners. The map owns the cell models; the page elements
 * are only pointed to.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/EnumInfo.h"
#include "game/Enums/WardrobeCatergoryEnum.h"
#include "game/Enums/WardrobePageEnum.h"
#include "game/SO/WardrobeItemDataSO.h"
#include "game/Wardrobe/WardrobeContentStruct.h"
#include "game/Wardrobe/WardrobeSelector.h"

namespace vc {

// One page of the wardrobe: a list of item cells per category (only the chosen category's list
// shows), its category selector and its tab.
template <typename TCell>
class BaseWardrobeUIController : public engine::Component {
public:
    engine::Action<WardrobePageEnum> SelectWardrobePageAction;
    engine::Action<WardrobeCatergoryEnum> SelectWardrobeCategoryAction;

    struct Refs {
        WardrobeSelector& selector;
    };
    void Bind(const Refs& refs) { _wardrobeSelector = &refs.selector; }
    // The page's element (with "Lists/<category>" scroll lists), its tab, and the layout file
    // holding the cell template; set by the panel before Awake.
    void BindPage(engine::UIElement* page, engine::UIElement* tab, std::string layoutFile) {
        _selfCanvas = page;
        _selectWardrobePageButton = tab;
        _layoutFile = std::move(layoutFile);
    }

    // Needs Bind first, as the selector is used without a null check. The page and the tab may be
    // null: a missing tab gets no subscription, and a missing page or list leaves null entries
    // that CreateCell and ShowList skip.
    void Awake() override {
        _subs.Add(_wardrobeSelector->SelectCategoryAction,
                  [this](WardrobeCatergoryEnum c) { OnCategorySelected(c); });
        if (_selectWardrobePageButton != nullptr) {
            if (auto* tab = _selectWardrobePageButton->template Get<engine::Button>()) {
                _subs.Add(tab->onClick, [this] { OnTabClicked(); });
            }
        }
        _loader.LoadTemplates(_layoutFile);
        for (const auto& member : EnumInfo<WardrobeCatergoryEnum>::kMembers) {
            engine::UIElement* list = _selfCanvas != nullptr
                                          ? _selfCanvas->Find("Lists/" + std::string(member.name))
                                          : nullptr;
            _contentDict[member.value] = {member.value,
                                          list != nullptr ? list->Find("Content") : nullptr, list};
            _itemUIModelsDict[member.value];
        }
    }

    // Each cell is filed under its item's own category, so the category argument plays no part.
    // The item pointers must not be null.
    void PrepareWardrobeItemUIModels(
        WardrobeCatergoryEnum /*category*/,
        const std::map<std::uint32_t, const WardrobeItemDataSO*>& items) {
        for (const auto& [index, item] : items) {
            CreateCell(*item);
        }
    }

    virtual void EnableCanvas(bool enabled) {
        if (_selfCanvas != nullptr) {
            _selfCanvas->SetActive(enabled);
        }
        // Only the chosen category's list follows the page; the other lists keep the state
        // OnCategorySelected gave them.
        ShowList(_selectedCategory, enabled);
    }

    void SelectCategory(WardrobeCatergoryEnum category) {
        _wardrobeSelector->CategorySelect(category);
    }
    WardrobeCatergoryEnum SelectedCategory() const { return _selectedCategory; }
    WardrobePageEnum Page() const { return _wardrobePageEnum; }
    TCell* Cell(WardrobeCatergoryEnum category, std::uint32_t index) const {
        auto c = _itemUIModelsDict.find(category);
        if (c == _itemUIModelsDict.end()) {
            return nullptr;
        }
        auto it = c->second.find(index);
        return it == c->second.end() ? nullptr : it->second.get();
    }
    std::size_t CellCount(WardrobeCatergoryEnum category) const {
        auto c = _itemUIModelsDict.find(category);
        return c == _itemUIModelsDict.end() ? 0 : c->second.size();
    }

    std::string _selectedItemSprite = "button_gold";
    std::string _unselectedItemSprite = "card";

protected:
    explicit BaseWardrobeUIController(WardrobePageEnum page) : _wardrobePageEnum(page) {}

    virtual void OnCellSelected(WardrobeCatergoryEnum category, std::uint32_t index) = 0;
    virtual void OnCellCreated(TCell& /*cell*/) {}

    // Returns null, with nothing stored, when the category has no content element or the layout
    // yields no root. Otherwise the map owns the cell and the returned pointer lasts only until
    // the cell is taken out or replaced.
    TCell* CreateCell(const WardrobeItemDataSO& item) {
        WardrobeContentStruct& content = _contentDict[item.WardrobeCatergoryEnum()];
        if (content.contentRectTransform == nullptr) {
            return nullptr;
        }
        // Index 3 with sprite "Wardrobe_Top" gives an element named "Item_3", built from the
        // "ItemCell" template with that icon, the material's colour as a tint and an empty price.
        const std::string json =
            R"({"root": {"name": "Item_)" + std::to_string(item.WardrobeItemIndex()) +
            R"(", "template": "ItemCell", "params": {"icon": ")" + item.WardrobeItemSprite() +
            R"(", "color": "#)" + item.ItemMaterial().ToHexRGB() + R"(", "price": ""}}})";
        engine::UILayoutResult made =
            _loader.LoadString(json, *content.contentRectTransform, "wardrobe cell");
        if (made.Root() == nullptr) {
            return nullptr;
        }
        auto cell = std::make_unique<TCell>(*made.Root());
        cell->PrepareItemUIModel(item);
        cell->SetItemStateSprite(_unselectedItemSprite);
        // The hook sees a cell that already has its identity and plain background, but Cell()
        // cannot find it until it is stored below.
        OnCellCreated(*cell);
        _cellSubs.Add(cell->SelectItemAction,
                      [this](WardrobeCatergoryEnum c, std::uint32_t i) { OnCellSelected(c, i); });
        TCell* raw = cell.get();
        _itemUIModelsDict[item.WardrobeCatergoryEnum()][item.WardrobeItemIndex()] = std::move(cell);
        return raw;
    }

    // Takes a cell out of the map; the caller destroys its element.
    std::unique_ptr<TCell> TakeCell(WardrobeCatergoryEnum category, std::uint32_t index) {
        auto& cells = _itemUIModelsDict[category];
        auto it = cells.find(index);
        if (it == cells.end()) {
            return nullptr;
        }
        // Ownership moves out before the erase, which would otherwise destroy the cell.
        std::unique_ptr<TCell> cell = std::move(it->second);
        cells.erase(it);
        return cell;
    }

    void Highlight(WardrobeCatergoryEnum category, std::uint32_t index, bool on) {
        if (TCell* cell = Cell(category, index)) {
            cell->SetItemStateSprite(on ? _selectedItemSprite : _unselectedItemSprite);
        }
    }

    // The category is announced again although it has not changed, so that its listeners respond
    // to the newly chosen page as well.
    virtual void OnTabClicked() {
        SelectWardrobePageAction.Invoke(_wardrobePageEnum);
        SelectWardrobeCategoryAction.Invoke(_selectedCategory);
    }

    engine::UIElement* _selfCanvas = nullptr;
    engine::UIElement* _selectWardrobePageButton = nullptr;
    WardrobeSelector* _wardrobeSelector = nullptr;
    WardrobePageEnum _wardrobePageEnum;
    WardrobeCatergoryEnum _selectedCategory = WardrobeCatergoryEnum::Top;
    std::map<WardrobeCatergoryEnum, std::map<std::uint32_t, std::unique_ptr<TCell>>>
        _itemUIModelsDict;
    std::map<WardrobeCatergoryEnum, WardrobeContentStruct> _contentDict;
    std::string _layoutFile;
    engine::UILayoutLoader _loader;
    engine::Subscriptions _subs;
    // Declared after the cell map and so destroyed before it, while the cells' actions still
    // exist.
    engine::Subscriptions _cellSubs;

private:
    void ShowList(WardrobeCatergoryEnum category, bool shown) {
        auto it = _contentDict.find(category);
        if (it != _contentDict.end() && it->second.contentCanvas != nullptr) {
            it->second.contentCanvas->SetActive(shown);
        }
    }
    // The old list is hidden while _selectedCategory still names it. Picking Hair after Top on a
    // hidden page turns Top off, stores Hair and leaves Hair's list off too; the next
    // EnableCanvas(true) shows it. Listeners are told last, so SelectedCategory() already gives
    // them the new value.
    void OnCategorySelected(WardrobeCatergoryEnum category) {
        ShowList(_selectedCategory, false);
        _selectedCategory = category;
        ShowList(_selectedCategory, _selfCanvas == nullptr || _selfCanvas->ActiveSelf());
        SelectWardrobeCategoryAction.Invoke(category);
    }
};

}  // namespace vc
