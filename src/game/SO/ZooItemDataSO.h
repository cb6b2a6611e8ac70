/*
 * Holds the shop's data for one entry as plain values: setters fill the fields and getters read
 * them back. Nothing is checked or linked, so whoever fills an item keeps its category, model
 * address and placements in agreement. The strings, the colour and the placements are returned as
 * references into the item, so they must not outlive it, and they show later changes made through
 * the setters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/ZooShopCategoryEnum.h"
#include "game/Models/ItemPositionData.h"

namespace vc {

// A pet or a hat of the pet shop. A hat's mesh is addressed "models/pets/Hats.glb#Hat_Cap" and
// sits on each pet where its placement for that pet says.
class ZooItemDataSO {
public:
    ZooShopCategoryEnum CatergoryEnum() const { return _catergoryEnum; }
    void SetCatergoryEnum(ZooShopCategoryEnum value) { _catergoryEnum = value; }
    std::uint32_t ItemIndex() const { return _itemIndex; }
    void SetItemIndex(std::uint32_t value) { _itemIndex = value; }
    std::int64_t ItemCost() const { return _itemCost; }
    void SetItemCost(std::int64_t value) { _itemCost = value; }
    const std::string& AssetReference() const { return _assetReference; }
    void SetAssetReference(std::string value) { _assetReference = std::move(value); }
    const std::string& ItemSprite() const { return _itemSprite; }
    void SetItemSprite(std::string value) { _itemSprite = std::move(value); }
    const engine::Color& ItemMaterial() const { return _itemMaterial; }
    void SetItemMaterial(const engine::Color& value) { _itemMaterial = value; }
    CurrencyEnum CurrencyPayEnum() const { return _currencyPayEnum; }
    void SetCurrencyPayEnum(CurrencyEnum value) { _currencyPayEnum = value; }
    // The pet's own model ("models/pets/Cat.glb"); pets only.
    const std::string& ModelAddress() const { return _modelAddress; }
    void SetModelAddress(std::string value) { _modelAddress = std::move(value); }
    const std::vector<ItemPositionData>& PositionDatas() const { return _positionDatas; }
    // Appends without looking for an earlier entry, so two placements for the same pet are both
    // kept, in the order added. Adding may reallocate the list, so take no reference to an element
    // before the last one is in.
    void AddPositionData(const ItemPositionData& data) { _positionDatas.push_back(data); }

private:
    // An item that is never filled in counts as a free pet, priced in soft currency.
    ZooShopCategoryEnum _catergoryEnum = ZooShopCategoryEnum::Pets;
    std::uint32_t _itemIndex = 0;
    std::int64_t _itemCost = 0;
    std::string _assetReference;
    std::string _itemSprite;
    engine::Color _itemMaterial = engine::Color::White();
    CurrencyEnum _currencyPayEnum = CurrencyEnum::Soft;
    std::string _modelAddress;
    std::vector<ItemPositionData> _positionDatas;
};

}  // namespace vc
