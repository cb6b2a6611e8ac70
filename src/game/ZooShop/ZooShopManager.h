/*
 * Declares the component that owns the pet shop's catalogue and its state. Bind supplies the data
 * manager and the panel, Awake connects to them, and later work is driven by their events. Display
 * code follows the three public actions instead of polling. The shown look and the worn indexes
 * are separate members, which is what makes previews reversible.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Enums/ZooShopCategoryEnum.h"
#include "game/SO/ZooItemDataSO.h"
#include "game/Wardrobe/WardrobeMeshLoader.h"
#include "game/ZooShop/ZooDressedItemData.h"

namespace vc {

class DataManager;
class ZooShopPanel;

// The pet shop: pets and hats owned or for sale, previews, purchases and wearing. A pet is a
// scene object of its own and choosing one only switches which is shown; a hat is a mesh loaded
// by address, held while shown and released when replaced.
class ZooShopManager final : public engine::Component {
public:
    using ItemMap = std::map<std::uint32_t, const ZooItemDataSO*>;
    using Worn = std::map<ZooShopCategoryEnum, ZooDressedItemData>;

    struct Refs {
        DataManager& data;
        ZooShopPanel& panel;
    };

    // Carries the pet index with the whole dressed map, so a listener can place the current hat on
    // the new pet.
    engine::Action<std::uint32_t, const Worn&> SelectPetAction;
    engine::Action<ZooShopCategoryEnum, const ZooDressedItemData&> SelectItemAction;
    // Fires at the end of a purchase, after ownership, worn item and payment have been recorded.
    engine::Action<> WardrobeItemPurchaseAction;

    // Must be called before Awake.
    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;
    bool LoadContent(const std::string& path);

    void OpenWardrobeItem(ZooShopCategoryEnum category, std::uint32_t index);
    // The callback may run later, after a hat has loaded.
    void WearDressedItem(std::function<void()> done = {});
    bool IsOwned(ZooShopCategoryEnum category, std::uint32_t index) const;
    bool IsForSale(ZooShopCategoryEnum category, std::uint32_t index) const;
    const ZooItemDataSO* FindItem(ZooShopCategoryEnum category, std::uint32_t index) const;
    const std::vector<ZooItemDataSO>& Items(ZooShopCategoryEnum category) const;
    std::uint32_t WornIndex(ZooShopCategoryEnum category) const;
    const std::string& HeldAddress() const { return _heldAddress; }

private:
    void OnDataLoaded();
    void Preview(ZooShopCategoryEnum category, std::uint32_t index);
    void Wear(ZooShopCategoryEnum category, std::uint32_t index);
    void Buy(ZooShopCategoryEnum category, std::uint32_t index);
    void PutOnHat(const ZooItemDataSO& hat, bool announce, std::function<void(bool)> done);

    DataManager* _dataManager = nullptr;
    ZooShopPanel* _panel = nullptr;
    std::unique_ptr<WardrobeMeshLoader> _loader;
    // Own the items that both maps below point to, so nothing may be appended once those maps are
    // filled.
    std::vector<ZooItemDataSO> _petsItemDataSOs;
    std::vector<ZooItemDataSO> _hatsItemDataSOs;
    // Items not yet bought; a purchase moves the entry to the owned map.
    std::map<ZooShopCategoryEnum, ItemMap> _shopItemsSODict;
    std::map<ZooShopCategoryEnum, ItemMap> _wardrobeItemsSODict;
    // The category decides what WearDressedItem restores.
    std::pair<ZooShopCategoryEnum, std::uint32_t> _selectedShopItem{ZooShopCategoryEnum::Pets, 0};
    // What is shown now, previews included. The Pets entry stays empty, as a pet has no mesh here.
    Worn _dressedItemsDict;
    // What the player wears, matching the saved choice; previews do not change it.
    std::map<ZooShopCategoryEnum, std::uint32_t> _worn;
    // Address of the mesh behind the shown hat, empty when there is none.
    std::string _heldAddress;
    // Number of the latest PutOnHat request, compared when a load finishes.
    std::uint64_t _hatGeneration = 0;
    // Load callbacks hold weak references to it, which expire with the manager.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    engine::Subscriptions _subs;
};

}  // namespace vc
