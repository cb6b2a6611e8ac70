/*
 * Ties one list cell's element to the category and index of the item it stands for, and raises
 * SelectItemAction with both when tapped. The identity holds its defaults until PrepareItemUIModel
 * has run.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/WardrobeCatergoryEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class WardrobeItemDataSO;

// One item's cell in a wardrobe list: background (highlighted or plain), icon, tap.
class BaseWardrobeItemUIModel {
public:
    engine::Action<vc::WardrobeCatergoryEnum, std::uint32_t> SelectItemAction;

    explicit BaseWardrobeItemUIModel(engine::UIElement& cell);
    virtual ~BaseWardrobeItemUIModel() = default;
    // The click handler captures this, so a copy's button would still report through the original
    // object.
    BaseWardrobeItemUIModel(const BaseWardrobeItemUIModel&) = delete;
    BaseWardrobeItemUIModel& operator=(const BaseWardrobeItemUIModel&) = delete;

    virtual void PrepareItemUIModel(const WardrobeItemDataSO& item);
    void SetItemStateSprite(const std::string& sprite);
    engine::UIElement* Cell() const { return _cell.Get(); }
    std::uint32_t WardrobeItemIndex() const { return _wardrobeItemIndex; }
    vc::WardrobeCatergoryEnum WardrobeCatergoryEnum() const { return _wardrobeCatergoryEnum; }

protected:
    engine::ElementRef _cell;
    engine::ElementRef _itemStateImage;
    engine::ElementRef _itemIcon;
    engine::ElementRef _selectItemButton;
    std::uint32_t _wardrobeItemIndex = 0;
    vc::WardrobeCatergoryEnum _wardrobeCatergoryEnum = vc::WardrobeCatergoryEnum::Top;
    // Declared last and so destroyed first: the click subscription goes before the fields and the
    // action that its handler uses.
    engine::Subscriptions _subs;
};

}  // namespace vc
