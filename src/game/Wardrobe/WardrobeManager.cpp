/*
 * Sorts the item catalogue into owned and for-sale maps, and turns taps on the two pages into mesh
 * loads, saved choices and purchases. Bind comes first, then Awake, which loads the catalogue and
 * subscribes; OnDataLoaded later fills the maps and the pages and dresses the saved outfit. Every
 * mesh goes on through PutOn and comes off through TakeOff, which share a held address and a load
 * generation per category and announce the result with SelectItemAction. Both maps point into the
 * item lists, so those lists must not grow once the maps are filled.
 */
#include "game/Wardrobe/WardrobeManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/CharactersController.h"
#include "game/Enums/EnumInfo.h"
#include "game/Extensions/EnumExtention.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Wardrobe/ReadShopItems.h"
#include "game/Wardrobe/WardrobeShopUIController.h"
#include "game/Wardrobe/WardrobeUIController.h"

namespace vc {
namespace {

using C = WardrobeCatergoryEnum;

// Glasses with index 0 mean wearing none, so callers empty the slot with TakeOff instead of
// looking for an item to load.
bool IsNoGlasses(C category, std::uint32_t index) {
    return category == C::Glasses && index == 0;
}

std::string Name(C category, std::uint32_t index) {
    return EnumName(category) + " " + std::to_string(index);
}

}  // namespace

void WardrobeManager::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _charactersController = &refs.characters;
    _cameraController = &refs.camera;
    _wardrobeUIController = &refs.wardrobePage;
    _wardrobeShopUIController = &refs.shopPage;
    _audioManager = refs.audio;
}

void WardrobeManager::Awake() {
    _loader = std::make_unique<WardrobeMeshLoader>(Engine().models);
    // A filled Top list counts as content loaded before Awake, and the default file is then not
    // read.
    if (_topItemDataSOs.empty()) {
        LoadContent(std::string(VC_CONTENT_DIR) + "/wardrobe.json");
    }
    // Gives each category an empty entry, because Dressed() uses at(), which throws on a missing
    // key.
    for (const auto& member : EnumInfo<C>::kMembers) {
        _dressedMeshDict[member.value];
    }
    _subs.Add(_dataManager->DataLoadAction, [this] { OnDataLoaded(); });
    _subs.Add(_wardrobeUIController->SelectWardrobeItemAction,
              [this](C c, std::uint32_t i) { WearOwnedItem(c, i); });
    _subs.Add(_wardrobeUIController->SelectWardrobeCategoryAction,
              [this](C c) { FrameCategory(c); });
    _subs.Add(_wardrobeShopUIController->SelectShopItemAction,
              [this](C c, std::uint32_t i) { PreviewShopItem(c, i); });
    _subs.Add(_wardrobeShopUIController->BuyShopItemAction,
              [this](C c, std::uint32_t i) { BuyShopItem(c, i); });
    _subs.Add(_wardrobeShopUIController->SelectWardrobeCategoryAction,
              [this](C c) { FrameCategory(c); });
    _subs.Add(_charactersController->CharacterReadyAction, [this] { OnCharacterReady(); });
}

// Unsubscribing comes first so that no event can start a load while the held meshes are being
// released.
void WardrobeManager::OnDestroy() {
    _subs.Clear();
    if (!_loader) {
        return;  // never woke
    }
    for (auto& [category, address] : _heldAddress) {
        _loader->Release(address);
        address.clear();
    }
}

// FindItem serves as the duplicate test and also sees entries added earlier in the same file, so
// the first entry with a given category and index wins. An entry with only those two fields
// becomes a white, free item priced in Soft, with the sprite "Wardrobe_" plus the category's name.
bool WardrobeManager::LoadContent(const std::string& path) {
    return ReadShopItems<C>(
        path, "Wardrobe content", "; the shop is empty",
        [this](C category, std::uint32_t index) { return FindItem(category, index) != nullptr; },
        [this](const nlohmann::json& entry, C category, std::uint32_t index,
               CurrencyEnum currency) {
            WardrobeItemDataSO item;
            item.SetWardrobeCatergoryEnum(category);
            item.SetWardrobeItemIndex(index);
            const auto meshes = entry.value("mesh", nlohmann::json::object());
            // A body without a node keeps no mesh reference, and PutOn later declines the item for
            // that body. A node "Shirt" is stored as the body's model address followed by
            // "#Shirt".
            for (GenderEnum gender : {GenderEnum::Male, GenderEnum::Female}) {
                std::string node = meshes.value(EnumName(gender), "");
                if (!node.empty()) {
                    item.SetMeshAssetReference(
                        gender, CharactersController::ModelAddress(gender) + "#" + node);
                }
            }
            item.SetWardrobeItemSprite(entry.value("sprite", "Wardrobe_" + EnumName(category)));
            item.SetItemMaterial(engine::Color::FromHex(entry.value("color", "#FFFFFF")));
            item.SetCurrencyPayEnum(currency);
            item.SetItemCost(entry.value("cost", std::int64_t{0}));
            ListOf(category).push_back(std::move(item));
        });
}

// Dropping const is legal here because this overload runs on a non-const manager, whose lists are
// not const either.
std::vector<WardrobeItemDataSO>& WardrobeManager::ListOf(C category) {
    return const_cast<std::vector<WardrobeItemDataSO>&>(std::as_const(*this).ListOf(category));
}

const std::vector<WardrobeItemDataSO>& WardrobeManager::ListOf(C category) const {
    switch (category) {
        case C::Bottom:
            return _bottomItemDataSOs;
        case C::Shoes:
            return _shoesItemDataSOs;
        case C::Glasses:
            return _glassesItemDataSOs;
        case C::Hair:
            return _hairItemDataSOs;
        // Top has no case of its own; it is served here, as is any value not listed above.
        default:
            return _topItemDataSOs;
    }
}

const std::vector<WardrobeItemDataSO>& WardrobeManager::GetWardrobeItemDataSOs(
    ImageEnum image) const {
    switch (image) {
        case ImageEnum::Top:
            return _topItemDataSOs;
        case ImageEnum::Bottom:
            return _bottomItemDataSOs;
        case ImageEnum::Shoes:
            return _shoesItemDataSOs;
        case ImageEnum::Glasses:
            return _glassesItemDataSOs;
        case ImageEnum::Hair:
            return _hairItemDataSOs;
        default:
            engine::Log::Error("BUG GetWardrobeItemDataSOs");
            return _topItemDataSOs;
    }
}

// The pointer leads into the category's list and stays valid only while that list does not grow.
const WardrobeItemDataSO* WardrobeManager::FindItem(C category, std::uint32_t index) const {
    for (const auto& item : ListOf(category)) {
        if (item.WardrobeItemIndex() == index) {
            return &item;
        }
    }
    return nullptr;
}

bool WardrobeManager::IsOwned(C category, std::uint32_t index) const {
    auto it = _wardrobeItemsSODict.find(category);
    return it != _wardrobeItemsSODict.end() && it->second.contains(index);
}

bool WardrobeManager::IsForSale(C category, std::uint32_t index) const {
    auto it = _shopItemsSODict.find(category);
    return it != _shopItemsSODict.end() && it->second.contains(index);
}

const DressedItemData& WardrobeManager::Dressed(C category) const {
    return _dressedMeshDict.at(category);
}

const std::string& WardrobeManager::HeldAddress(C category) const {
    // Static, so the reference returned for a category without an entry outlives the call.
    static const std::string kNone;
    auto it = _heldAddress.find(category);
    return it == _heldAddress.end() ? kNone : it->second;
}

void WardrobeManager::OnDataLoaded() {
    const auto& owned = _dataManager->WardrobeDatas();
    for (const auto& member : EnumInfo<C>::kMembers) {
        C c = member.value;
        ItemMap& mine = _wardrobeItemsSODict[c];
        ItemMap& shop = _shopItemsSODict[c];
        auto list = owned.find(c);
        for (const auto& item : ListOf(c)) {
            // Each catalogue item lands in exactly one map: with items 0, 1 and 2 and saved
            // indices {1}, mine gets 1 and shop gets 0 and 2.
            bool has =
                list != owned.end() && std::find(list->second.begin(), list->second.end(),
                                                 item.WardrobeItemIndex()) != list->second.end();
            (has ? mine : shop)[item.WardrobeItemIndex()] = &item;
        }
        // Saved indices without a catalogue item never reach mine, since the loop above walks the
        // catalogue; this pass only reports them.
        if (list != owned.end()) {
            for (std::uint32_t index : list->second) {
                if (FindItem(c, index) == nullptr) {
                    engine::Log::Warning("Wardrobe: owned item " + Name(c, index) +
                                         " has no item asset; skipped");
                }
            }
        }
        _wardrobeUIController->PrepareWardrobeItemUIModels(c, mine);
        _wardrobeShopUIController->PrepareWardrobeItemUIModels(c, shop);
    }
    // A copy, because DressWornItems uses the list up entry by entry while loads may still be
    // pending.
    std::vector<std::pair<C, std::uint32_t>> worn(_dataManager->DressedItemsData().begin(),
                                                  _dataManager->DressedItemsData().end());
    // From here on OnCharacterReady may dress the character again; before this the maps it depends
    // on are empty.
    _loaded = true;
    DressWornItems(std::move(worn));
}

// Takes the first entry, deals with it, and calls itself with the rest until the list is empty. An
// item that is not owned or fails to load does not stop the chain.
void WardrobeManager::DressWornItems(std::vector<std::pair<C, std::uint32_t>> worn) {
    if (worn.empty()) {
        return;
    }
    const C c = worn.front().first;
    const std::uint32_t index = worn.front().second;
    worn.erase(worn.begin());
    if (IsNoGlasses(c, index)) {
        TakeOff(c);
        _wardrobeUIController->SelectWardrobeItem(c, index);
        DressWornItems(std::move(worn));
        return;
    }
    auto it = _wardrobeItemsSODict[c].find(index);
    if (it == _wardrobeItemsSODict[c].end()) {
        engine::Log::Warning("Wardrobe: worn item " + Name(c, index) +
                             " is not an owned item asset; the previous look stays");
        DressWornItems(std::move(worn));
        return;
    }
    // One category after the other, as the slots fill in.
    PutOn(*it->second, [this, c, index, rest = std::move(worn)](bool shown) mutable {
        // The page marks the item only once its mesh is on, but the remaining entries are handled
        // either way.
        if (shown) {
            _wardrobeUIController->SelectWardrobeItem(c, index);
        }
        DressWornItems(std::move(rest));
    });
}

void WardrobeManager::PutOn(const WardrobeItemDataSO& item, std::function<void(bool)> done) {
    C c = item.WardrobeCatergoryEnum();
    // Each choice for a category gets a new number. If load A took 5 and load B then took 6, A
    // finds 6 on arrival, releases its address and reports false, whichever finishes first.
    // Counting before the address check means that an item without a mesh also overrides a load in
    // flight.
    std::uint64_t generation = ++_loadGeneration[c];
    std::string address = item.MeshAssetReference(_charactersController->SelectedCharacter());
    std::string name = Name(c, item.WardrobeItemIndex());
    if (address.empty()) {
        engine::Log::Warning("Wardrobe item " + name +
                             " has no mesh for this body; the previous "
                             "look stays");
        done(false);
        return;
    }
    // Watches the manager's lifetime without extending it. The callback must test it before
    // touching any member; once it has expired, done is not called at all.
    std::weak_ptr<int> alive = _alive;
    _loader->Load(address, item.ItemMaterial(), name)
        .Then([this, alive, c, generation, address,
               done = std::move(done)](const std::shared_ptr<const DressedItemData>& data) {
            if (alive.expired()) {
                return;
            }
            // A failed load leaves the slot's look and its held address as they were.
            if (!data) {
                done(false);
                return;
            }
            if (generation != _loadGeneration[c]) {
                _loader->Release(address);  // a later choice for the slot won
                done(false);
                return;
            }
            // The old mesh is let go only now that its replacement has arrived, so a failed or
            // outdated load never empties the slot.
            _loader->Release(_heldAddress[c]);
            _heldAddress[c] = address;
            // Stored before the event, so listeners receive a reference to the manager's own copy
            // rather than to the loader's data.
            _dressedMeshDict[c] = *data;
            SelectItemAction.Invoke(c, _dressedMeshDict[c]);
            done(true);
        });
}

// Raising the generation keeps a load still in flight from putting its item back on. Listeners
// then get an empty DressedItemData, which clears the slot.
void WardrobeManager::TakeOff(C category) {
    ++_loadGeneration[category];
    _loader->Release(_heldAddress[category]);
    _heldAddress[category].clear();
    _dressedMeshDict[category] = DressedItemData{};
    SelectItemAction.Invoke(category, _dressedMeshDict[category]);
}

void WardrobeManager::PreviewShopItem(C category, std::uint32_t index) {
    auto preview = [this, category, index] {
        // Set inside the lambda because WearDressedItem reads the old category from this pair.
        // Going from Top 4 to Hair 2, Top first gets its worn item back, and only then does the
        // pair become Hair 2 and its mesh load.
        _selectedShopItem = {category, index};
        auto it = _shopItemsSODict[category].find(index);
        if (it != _shopItemsSODict[category].end()) {
            PutOn(*it->second, [](bool) {});
        }
    };
    if (category != _selectedShopItem.first) {
        WearDressedItem(preview);  // the previous preview's category gets its own item back
    } else {
        preview();
    }
}

// Continues with done whether or not the worn item could be put back, so a failed restore does not
// block the next preview. The one exception is a manager destroyed during the load.
void WardrobeManager::WearDressedItem(std::function<void()> done) {
    C c = _selectedShopItem.first;
    // The wardrobe page's record decides what is worn; previews do not change it, as
    // PreviewShopItem never calls SelectWardrobeItem.
    std::uint32_t index = _wardrobeUIController->GetDressedItem(c);
    auto finish = [done = std::move(done)](bool) {
        if (done) {
            done();
        }
    };
    if (IsNoGlasses(c, index)) {
        TakeOff(c);
        finish(true);
        return;
    }
    auto it = _wardrobeItemsSODict[c].find(index);
    if (it == _wardrobeItemsSODict[c].end()) {
        finish(false);
        return;
    }
    PutOn(*it->second, std::move(finish));
}

void WardrobeManager::WearOwnedItem(C category, std::uint32_t index) {
    // Marks and saves the choice together, and runs only after the slot has changed, so a failed
    // or overtaken load leaves both the page and the saved outfit alone.
    auto worn = [this, category, index] {
        _wardrobeUIController->SelectWardrobeItem(category, index);
        _dataManager->SetCharacterDressedItem(category, index);
    };
    if (IsNoGlasses(category, index)) {
        TakeOff(category);
        worn();
        return;
    }
    auto it = _wardrobeItemsSODict[category].find(index);
    if (it == _wardrobeItemsSODict[category].end()) {
        engine::Log::Warning("Wardrobe: " + Name(category, index) + " is not owned");
        return;
    }
    PutOn(*it->second, [worn](bool shown) {
        if (shown) {
            worn();
        }
    });
}

void WardrobeManager::BuyShopItem(C category, std::uint32_t index) {
    auto it = _shopItemsSODict[category].find(index);
    if (it == _shopItemsSODict[category].end()) {
        return;  // already bought: a second tap pays nothing
    }
    // Refers to the catalogue entry rather than the map's slot, so it stays valid when the item
    // leaves the shop map below.
    const WardrobeItemDataSO& item = *it->second;
    auto cost = static_cast<double>(item.ItemCost());
    // Nothing has been changed yet, so a player who cannot afford the item leaves with everything
    // as it was.
    if (!_dataManager->CheckCurrencyAvailability(cost, item.CurrencyPayEnum())) {
        return;
    }
    // Granted before it is paid: a stop between the two writes never takes the money alone.
    OpenWardrobeItem(category, index);
    if (cost > 0.0) {
        _dataManager->SubstractCurrency(cost, item.CurrencyPayEnum());
    }
    auto tagged =
        EnumExtention::GetComparison<AchievementEventEnum>(category, AchievementEventEnum::Default);
    // Default stands for a category without an achievement of its own; the total below counts
    // every purchase.
    if (tagged != AchievementEventEnum::Default) {
        AchievementNotificationAction.Invoke(tagged);
    }
    AchievementNotificationAction.Invoke(AchievementEventEnum::BuyWardrobeItemsTotal);
    // The category's earlier mark is cleared before the bought item takes its place as the worn
    // one.
    _wardrobeUIController->UnSelectWardrobeItem(category);
    _wardrobeUIController->SelectWardrobeItem(category, index);
    _dataManager->SetCharacterDressedItem(category, index);
    _wardrobeShopUIController->RemoveShopUIItem(category, index);
    _shopItemsSODict[category].erase(index);
    WardrobeItemPurchaseAction.Invoke();
}

// Adds the item to the owned map, the wardrobe page and the saved data, but leaves the shop map
// and shop page alone. BuyShopItem and OpenNewWardrobeItem remove it there themselves, which keeps
// an item from being both owned and for sale.
void WardrobeManager::OpenWardrobeItem(C category, std::uint32_t index) {
    const WardrobeItemDataSO* item = FindItem(category, index);
    if (item == nullptr) {
        engine::Log::Warning("Wardrobe: no item asset " + Name(category, index));
        return;
    }
    _wardrobeItemsSODict[category][index] = item;
    _wardrobeUIController->OpenWardrobeItem(category, *item);
    _dataManager->UnlockWardrobeItem(category, index);
}

// Grants an item without payment and without wearing it. It must still be in the shop map, so a
// repeated grant stops at the ownership check.
void WardrobeManager::OpenNewWardrobeItem(C category, std::uint32_t index) {
    if (IsOwned(category, index)) {
        engine::Log::Error("Duplicate Item");
        return;
    }
    if (!IsForSale(category, index)) {
        engine::Log::Warning("Wardrobe: no item asset " + Name(category, index));
        return;
    }
    OpenWardrobeItem(category, index);
    _shopItemsSODict[category].erase(index);
    _wardrobeShopUIController->RemoveShopUIItem(category, index);
}

void WardrobeManager::FrameCategory(C category) {
    // Glasses and Hair use the zoomed-in camera; all other categories use the zoomed-out one.
    bool closeUp = category == C::Glasses || category == C::Hair;
    if (closeUp) {
        _cameraController->EnableWardrobeZoomInCamera();
    } else {
        _cameraController->EnableWardrobeZoomOutCamera();
    }
}

void WardrobeManager::OnCharacterReady() {
    GenderEnum body = _charactersController->SelectedCharacter();
    // Before the data is loaded the body is only recorded, and a repeat of the same body needs no
    // work. If the data came first, _dressedBody is still None, so the first body to become ready
    // is dressed here.
    if (!_loaded || body == _dressedBody) {
        _dressedBody = body;
        return;
    }
    // Another body: every slot is dressed again from its own meshes, hair as the choice left it.
    _dressedBody = body;
    // Clears Hair's mark up front; DressWornItems sets it again only if the new body's hair is
    // actually shown.
    _wardrobeUIController->UnSelectWardrobeItem(C::Hair);
    std::vector<std::pair<C, std::uint32_t>> worn(_dataManager->DressedItemsData().begin(),
                                                  _dataManager->DressedItemsData().end());
    DressWornItems(std::move(worn));
}

}  // namespace vc
