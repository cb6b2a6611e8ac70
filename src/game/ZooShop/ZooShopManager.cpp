/*
 * Runs the pet shop's rules between the saved data, the panel and whatever displays the pet. Awake
 * reads the catalogue and subscribes; the data load then sorts the catalogue into owned and
 * for-sale maps and fills the panel. Panel events come back as previews, wearing or purchases.
 * Pets switch at once through an action, while hats go through PutOnHat, which loads a mesh
 * asynchronously and lets the latest request win. What is shown and what is worn are kept apart,
 * so a preview can be undone.
 */
#include "game/ZooShop/ZooShopManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/DataManager.h"
#include "game/Wardrobe/ReadShopItems.h"
#include "game/ZooShop/ZooShopPanel.h"

namespace vc {
namespace {

using Z = ZooShopCategoryEnum;

// Label for an item, used in the log and as the name passed along with a mesh load.
std::string Name(Z category, std::uint32_t index) {
    return EnumName(category) + " " + std::to_string(index);
}

// Leaves out untouched unless the key holds an array of exactly three elements, so absent fields
// keep their defaults. The contains test must come first, because operator[] on a const json
// object may not be used with a missing key.
void ReadVec(const nlohmann::json& j, const char* key, float (&out)[3]) {
    if (j.contains(key) && j[key].is_array() && j[key].size() == 3) {
        for (int i = 0; i < 3; ++i) {
            out[i] = j[key][std::size_t(i)].get<float>();
        }
    }
}

}  // namespace

void ZooShopManager::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _panel = &refs.panel;
}

// Needs Bind first, since the subscriptions dereference both pointers.
void ZooShopManager::Awake() {
    // Created before the subscriptions, because their handlers reach PutOnHat, which uses the
    // loader.
    _loader = std::make_unique<WardrobeMeshLoader>(Engine().models);
    // A catalogue already filled through LoadContent is kept, and the default file is then not
    // read.
    if (_petsItemDataSOs.empty()) {
        LoadContent(std::string(VC_CONTENT_DIR) + "/zooshop.json");
    }
    // Indexing creates the empty entries, so listeners that receive the map find both categories
    // even when no hat was ever put on.
    _dressedItemsDict[Z::Pets];
    _dressedItemsDict[Z::Hats];
    _subs.Add(_dataManager->DataLoadAction, [this] { OnDataLoaded(); });
    _subs.Add(_panel->SelectShopItemAction, [this](Z c, std::uint32_t i) { Preview(c, i); });
    _subs.Add(_panel->SelectWardrobeItemAction, [this](Z c, std::uint32_t i) { Wear(c, i); });
    _subs.Add(_panel->BuyShopItemAction, [this](Z c, std::uint32_t i) { Buy(c, i); });
}

// Unsubscribes first, so no panel or data event can start another load while the held mesh is
// being given back.
void ZooShopManager::OnDestroy() {
    _subs.Clear();
    if (_loader) {
        _loader->Release(_heldAddress);
        _heldAddress.clear();
    }
}

// Appends the entries of a content file to the catalogue. It has to run before OnDataLoaded, which
// stores pointers to the items; a later push_back could move them.
bool ZooShopManager::LoadContent(const std::string& path) {
    return ReadShopItems<Z>(
        path, "Pet shop content", "",
        [this](Z category, std::uint32_t index) { return FindItem(category, index) != nullptr; },
        [this](const nlohmann::json& entry, Z category, std::uint32_t index,
               CurrencyEnum currency) {
            ZooItemDataSO item;
            item.SetCatergoryEnum(category);
            item.SetItemIndex(index);
            item.SetItemCost(entry.value("cost", std::int64_t{0}));
            // An entry without a mesh gets an empty address, which PutOnHat treats as wearing no
            // hat.
            item.SetAssetReference(entry.value("mesh", ""));
            item.SetModelAddress(entry.value("model", ""));
            // Without a sprite of its own, item 3 gets "Pet_3", whichever category it is in.
            item.SetItemSprite(entry.value("sprite", "Pet_" + std::to_string(index)));
            item.SetItemMaterial(engine::Color::FromHex(entry.value("color", "#FFFFFF")));
            item.SetCurrencyPayEnum(currency);
            // One placement per pet; an entry without positions simply adds none.
            for (const auto& p : entry.value("positions", nlohmann::json::array())) {
                ItemPositionData data;
                data.PetIndex = p.value("pet", 0u);
                ReadVec(p, "position", data.Position);
                ReadVec(p, "rotation", data.Rotation);
                ReadVec(p, "scale", data.Scale);
                item.AddPositionData(data);
            }
            (category == Z::Pets ? _petsItemDataSOs : _hatsItemDataSOs).push_back(std::move(item));
        });
}

const std::vector<ZooItemDataSO>& ZooShopManager::Items(Z category) const {
    return category == Z::Pets ? _petsItemDataSOs : _hatsItemDataSOs;
}

// Linear search that returns null for an unknown index. The pointer refers into the catalogue
// vector and stays valid as long as nothing is appended to it.
const ZooItemDataSO* ZooShopManager::FindItem(Z category, std::uint32_t index) const {
    for (const auto& item : Items(category)) {
        if (item.ItemIndex() == index) {
            return &item;
        }
    }
    return nullptr;
}

// Uses find rather than indexing, so asking about a category never adds an empty entry.
bool ZooShopManager::IsOwned(Z category, std::uint32_t index) const {
    auto it = _wardrobeItemsSODict.find(category);
    return it != _wardrobeItemsSODict.end() && it->second.contains(index);
}

bool ZooShopManager::IsForSale(Z category, std::uint32_t index) const {
    auto it = _shopItemsSODict.find(category);
    return it != _shopItemsSODict.end() && it->second.contains(index);
}

// Returns 0 when nothing is recorded as worn in the category.
std::uint32_t ZooShopManager::WornIndex(Z category) const {
    auto it = _worn.find(category);
    return it == _worn.end() ? 0 : it->second;
}

// Splits the catalogue by the saved ownership lists and adds a cell for each item. With hats 1, 2
// and 3 in the catalogue and 1 and 3 saved as owned, hat 2 goes to the shop page and the others to
// the wardrobe page.
void ZooShopManager::OnDataLoaded() {
    const auto& owned = _dataManager->ZooShopDatas();
    for (Z c : {Z::Pets, Z::Hats}) {
        auto list = owned.find(c);
        for (const auto& item : Items(c)) {
            // The end test guards list->second: a category with no saved list counts as entirely
            // for sale.
            bool has = list != owned.end() && std::find(list->second.begin(), list->second.end(),
                                                        item.ItemIndex()) != list->second.end();
            (has ? _wardrobeItemsSODict : _shopItemsSODict)[c][item.ItemIndex()] = &item;
            _panel->AddCell(!has, item);
        }
    }
    // Must precede the highlights below, which read the worn indexes through WornIndex.
    for (const auto& [c, index] : _dataManager->ZooDressedItemsData()) {
        _worn[c] = index;
    }
    _panel->Highlight(false, Z::Pets, WornIndex(Z::Pets), true);
    // A saved hat that is not owned is not loaded.
    const ZooItemDataSO* hat =
        IsOwned(Z::Hats, WornIndex(Z::Hats)) ? FindItem(Z::Hats, WornIndex(Z::Hats)) : nullptr;
    // Ignores the flag on purpose of order alone: the pet appears after the hat attempt has ended,
    // whether or not its mesh arrived, and receives the hat data in the same call.
    auto showPet = [this](bool) {
        _panel->Highlight(false, Z::Hats, WornIndex(Z::Hats), true);
        SelectPetAction.Invoke(WornIndex(Z::Pets), _dressedItemsDict);
    };
    if (hat != nullptr) {
        // Not announced separately, because SelectPetAction carries the dressed map with the hat
        // in it.
        PutOnHat(*hat, false, showPet);
    } else {
        showPet(false);
    }
}

// Makes a hat the shown one and reports through done: true once it is in place, false if the load
// failed or a newer request overtook it. It changes neither _worn nor the saved data. With
// announce set, listeners get the new hat before done runs.
void ZooShopManager::PutOnHat(const ZooItemDataSO& hat, bool announce,
                              std::function<void(bool)> done) {
    // Each request takes a new number, including one for an empty hat, so loads still under way
    // become outdated. If hat 2 takes number 5 and hat 3 takes 6, the mesh of hat 2 arrives with
    // 5, differs from 6 and is dropped.
    std::uint64_t generation = ++_hatGeneration;
    ZooDressedItemData& slot = _dressedItemsDict[Z::Hats];
    if (hat.AssetReference().empty()) {
        _loader->Release(_heldAddress);
        _heldAddress.clear();
        slot = ZooDressedItemData{};
        if (announce) {
            SelectItemAction.Invoke(Z::Hats, slot);
        }
        done(true);
        return;
    }
    // Lets the callback notice that the manager is gone before it touches any member.
    std::weak_ptr<int> alive = _alive;
    const std::string& address = hat.AssetReference();
    const std::vector<ItemPositionData>& positions = hat.PositionDatas();
    _loader->Load(address, hat.ItemMaterial(), Name(Z::Hats, hat.ItemIndex()))
        .Then([this, alive, generation, address, positions, announce,
               done = std::move(done)](const std::shared_ptr<const DressedItemData>& data) {
            // The manager no longer exists here, so done is not called either.
            if (alive.expired()) {
                return;
            }
            if (!data || generation != _hatGeneration) {
                // An overtaken load did deliver a mesh, which has to be given back; a failed one
                // has nothing to release.
                if (data) {
                    _loader->Release(address);
                }
                done(false);
                return;
            }
            // The previous mesh is released only now that its replacement is here, so the old hat
            // stays available during the load.
            _loader->Release(_heldAddress);
            _heldAddress = address;
            ZooDressedItemData& worn = _dressedItemsDict[Z::Hats];
            worn.Mesh = data->Mesh;
            worn.Material = data->Material;
            worn.PositionDatas = positions;
            if (announce) {
                SelectItemAction.Invoke(Z::Hats, worn);
            }
            done(true);
        });
}

// Shows an item from the shop without wearing or saving it.
void ZooShopManager::Preview(Z category, std::uint32_t index) {
    if (category == Z::Pets) {
        SelectPetAction.Invoke(index, _dressedItemsDict);
        return;
    }
    // Captures the index by value, since it may run after an asynchronous load has finished.
    auto preview = [this, index] {
        _selectedShopItem = {Z::Hats, index};
        if (const ZooItemDataSO* hat = FindItem(Z::Hats, index)) {
            PutOnHat(*hat, true, [](bool) {});
        }
    };
    // While the selection still names Pets, the worn pet is shown again before the hat is tried
    // on.
    if (_selectedShopItem.first != Z::Hats) {
        WearDressedItem(preview);
    } else {
        preview();
    }
}

// Shows the worn item again in the category named by _selectedShopItem. For a pet, or when no worn
// hat is found, done runs before this returns; for a hat with a mesh it runs when the load ends,
// successful or not.
void ZooShopManager::WearDressedItem(std::function<void()> done) {
    if (_selectedShopItem.first == Z::Pets) {
        SelectPetAction.Invoke(WornIndex(Z::Pets), _dressedItemsDict);
        if (done) {
            done();
        }
        return;
    }
    const ZooItemDataSO* hat = FindItem(Z::Hats, WornIndex(Z::Hats));
    if (hat == nullptr) {
        if (done) {
            done();
        }
        return;
    }
    PutOnHat(*hat, true, [done = std::move(done)](bool) {
        if (done) {
            done();
        }
    });
}

// Wears an owned item and saves the choice; an item that is not owned is ignored.
void ZooShopManager::Wear(Z category, std::uint32_t index) {
    if (!IsOwned(category, index)) {
        return;
    }
    auto worn = [this, category, index] {
        // The old cell is unlit before _worn changes, because WornIndex would otherwise already
        // name the new item.
        _panel->Highlight(false, category, WornIndex(category), false);
        _worn[category] = index;
        _panel->Highlight(false, category, index, true);
        _dataManager->SetPetDressedItem(category, index);
    };
    if (category == Z::Pets) {
        SelectPetAction.Invoke(index, _dressedItemsDict);
        worn();
        return;
    }
    // The dereference relies on the ownership test above: owned entries come from the catalogue,
    // so FindItem has a match. A hat is recorded as worn only if its mesh was put on.
    PutOnHat(*FindItem(Z::Hats, index), true, [worn](bool shown) {
        if (shown) {
            worn();
        }
    });
}

// Turns an item for sale into an owned and worn one. It loads nothing itself, because the panel
// has already requested a preview when the cell was tapped.
void ZooShopManager::Buy(Z category, std::uint32_t index) {
    auto it = _shopItemsSODict[category].find(index);
    if (it == _shopItemsSODict[category].end()) {
        return;  // a second tap on a bought item pays nothing
    }
    // Refers to the catalogue item, not the map entry, so it stays valid after the erase below.
    const ZooItemDataSO& item = *it->second;
    auto cost = double(item.ItemCost());
    if (!_dataManager->CheckCurrencyAvailability(cost, item.CurrencyPayEnum())) {
        return;
    }
    // Adds the wardrobe cell first, since the highlight further down needs that cell to exist.
    OpenWardrobeItem(category, index);
    _panel->Highlight(false, category, WornIndex(category), false);
    _worn[category] = index;
    _panel->Highlight(false, category, index, true);
    _dataManager->SetPetDressedItem(category, index);
    // Also clears the panel's selection if it names this item, and hides the buy button.
    _panel->RemoveShopCell(category, index);
    _shopItemsSODict[category].erase(index);
    _dataManager->SubstractCurrency(cost, item.CurrencyPayEnum());
    WardrobeItemPurchaseAction.Invoke();
}

// Makes an item owned in the map, on the wardrobe page and in the saved data. It leaves the
// for-sale map alone; Buy removes the entry there.
void ZooShopManager::OpenWardrobeItem(Z category, std::uint32_t index) {
    const ZooItemDataSO* item = FindItem(category, index);
    if (item == nullptr) {
        engine::Log::Warning("Pet shop: no item " + Name(category, index));
        return;
    }
    _wardrobeItemsSODict[category][index] = item;
    _panel->AddCell(false, *item);
    _dataManager->UnlockZooShopItem(category, index);
}

}  // namespace vc
