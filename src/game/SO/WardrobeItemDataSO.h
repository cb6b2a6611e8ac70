#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/GenderEnum.h"
#include "game/Enums/WardrobeCatergoryEnum.h"

namespace vc {

// One piece of clothing the wardrobe sells or holds. Its mesh is addressed per body
// ("models/characters/Male.glb#Top_Tee"); its material is the colour the mesh's tintable
// parts take.
class WardrobeItemDataSO {
public:
    vc::WardrobeCatergoryEnum WardrobeCatergoryEnum() const { return _wardrobeCatergoryEnum; }
    void SetWardrobeCatergoryEnum(vc::WardrobeCatergoryEnum value) {
        _wardrobeCatergoryEnum = value;
    }
    std::uint32_t WardrobeItemIndex() const { return _wardrobeItemIndex; }
    void SetWardrobeItemIndex(std::uint32_t value) { _wardrobeItemIndex = value; }
    // "" for an item without a mesh (no glasses) or a body it has none for.
    std::string MeshAssetReference(GenderEnum gender) const {
        auto it = _meshAssetReference.find(gender == GenderEnum::Female ? GenderEnum::Female
                                                                        : GenderEnum::Male);
        return it == _meshAssetReference.end() ? std::string() : it->second;
    }
    void SetMeshAssetReference(GenderEnum gender, std::string address) {
        _meshAssetReference[gender] = std::move(address);
    }
    const std::string& WardrobeItemSprite() const { return _wardrobeItemSprite; }
    void SetWardrobeItemSprite(std::string value) { _wardrobeItemSprite = std::move(value); }
    const engine::Color& ItemMaterial() const { return _itemMaterial; }
    void SetItemMaterial(const engine::Color& value) { _itemMaterial = value; }
    CurrencyEnum CurrencyPayEnum() const { return _currencyPayEnum; }
    void SetCurrencyPayEnum(CurrencyEnum value) { _currencyPayEnum = value; }
    std::int64_t ItemCost() const { return _itemCost; }
    void SetItemCost(std::int64_t value) { _itemCost = value; }

private:
    vc::WardrobeCatergoryEnum _wardrobeCatergoryEnum = vc::WardrobeCatergoryEnum::Top;
    std::uint32_t _wardrobeItemIndex = 0;
    std::map<GenderEnum, std::string> _meshAssetReference;
    std::string _wardrobeItemSprite;
    engine::Color _itemMaterial = engine::Color::White();
    CurrencyEnum _currencyPayEnum = CurrencyEnum::Soft;
    std::int64_t _itemCost = 0;
};

}  // namespace vc
