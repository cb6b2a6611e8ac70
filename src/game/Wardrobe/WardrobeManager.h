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
#include "game/Enums/GenderEnum.h"
#include "game/Enums/ImageEnum.h"
#include "game/Enums/WardrobeCatergoryEnum.h"
#include "game/Interfaces/IAchievementNotificationable.h"
#include "game/SO/WardrobeItemDataSO.h"
#include "game/Wardrobe/DressedItemData.h"
#include "game/Wardrobe/WardrobeMeshLoader.h"

namespace vc {

class AudioManager;
class CameraController;
class CharactersController;
class DataManager;
class WardrobeShopUIController;
class WardrobeUIController;

// The clothes shop and wardrobe: which items are owned and which are for sale, previews,
// purchases and wearing. Each category holds the one mesh its slot shows, loaded by address
// and released when another replaces it; of overlapping loads of one category the last chosen
// wins and the others are released on arrival.
class WardrobeManager final : public engine::Component, public IAchievementNotificationable {
public:
    using ItemMap = std::map<std::uint32_t, const WardrobeItemDataSO*>;

    struct Refs {
        DataManager& data;
        CharactersController& characters;
        CameraController& camera;
        WardrobeUIController& wardrobePage;
        WardrobeShopUIController& shopPage;
        AudioManager* audio = nullptr;  // optional
    };

    engine::Action<WardrobeCatergoryEnum, const DressedItemData&> SelectItemAction;
    engine::Action<> WardrobeItemPurchaseAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    // Reads content/wardrobe.json; false (logged) when it cannot be read.
    bool LoadContent(const std::string& path);

    const std::vector<WardrobeItemDataSO>& GetWardrobeItemDataSOs(ImageEnum image) const;
    void OpenNewWardrobeItem(WardrobeCatergoryEnum category, std::uint32_t index);
    void OpenWardrobeItem(WardrobeCatergoryEnum category, std::uint32_t index);
    // Puts back the worn item of the category previewed last; `done` runs when it is on.
    void WearDressedItem(std::function<void()> done = {});

    bool IsOwned(WardrobeCatergoryEnum category, std::uint32_t index) const;
    bool IsForSale(WardrobeCatergoryEnum category, std::uint32_t index) const;
    const DressedItemData& Dressed(WardrobeCatergoryEnum category) const;
    // The mesh address a category holds ("" for none).
    const std::string& HeldAddress(WardrobeCatergoryEnum category) const;
    const WardrobeItemDataSO* FindItem(WardrobeCatergoryEnum category, std::uint32_t index) const;

private:
    std::vector<WardrobeItemDataSO>& ListOf(WardrobeCatergoryEnum category);
    const std::vector<WardrobeItemDataSO>& ListOf(WardrobeCatergoryEnum category) const;
    void OnDataLoaded();
    void DressWornItems(std::vector<std::pair<WardrobeCatergoryEnum, std::uint32_t>> worn);
    void PreviewShopItem(WardrobeCatergoryEnum category, std::uint32_t index);
    void WearOwnedItem(WardrobeCatergoryEnum category, std::uint32_t index);
    void BuyShopItem(WardrobeCatergoryEnum category, std::uint32_t index);
    void FrameCategory(WardrobeCatergoryEnum category);
    void OnCharacterReady();
    // Loads the item into its category's slot; `done(true)` once shown, `done(false)` when the
    // load failed or a later choice for the category replaced it.
    void PutOn(const WardrobeItemDataSO& item, std::function<void(bool)> done);
    void TakeOff(WardrobeCatergoryEnum category);

    DataManager* _dataManager = nullptr;
    CharactersController* _charactersController = nullptr;
    CameraController* _cameraController = nullptr;
    WardrobeUIController* _wardrobeUIController = nullptr;
    WardrobeShopUIController* _wardrobeShopUIController = nullptr;
    AudioManager* _audioManager = nullptr;
    std::unique_ptr<WardrobeMeshLoader> _loader;

    std::vector<WardrobeItemDataSO> _topItemDataSOs;
    std::vector<WardrobeItemDataSO> _bottomItemDataSOs;
    std::vector<WardrobeItemDataSO> _shoesItemDataSOs;
    std::vector<WardrobeItemDataSO> _glassesItemDataSOs;
    std::vector<WardrobeItemDataSO> _hairItemDataSOs;
    std::map<WardrobeCatergoryEnum, ItemMap> _shopItemsSODict;
    std::map<WardrobeCatergoryEnum, ItemMap> _wardrobeItemsSODict;
    std::pair<WardrobeCatergoryEnum, std::uint32_t> _selectedShopItem{WardrobeCatergoryEnum::Top,
                                                                      0};
    std::map<WardrobeCatergoryEnum, DressedItemData> _dressedMeshDict;
    std::map<WardrobeCatergoryEnum, std::string> _heldAddress;
    std::map<WardrobeCatergoryEnum, std::uint64_t> _loadGeneration;
    bool _loaded = false;
    GenderEnum _dressedBody = GenderEnum::None;
    // Load completions that arrive after the scene has gone find this expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    engine::Subscriptions _subs;
};

}  // namespace vc
