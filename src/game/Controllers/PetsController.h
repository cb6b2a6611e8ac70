#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Enums/ZooShopCategoryEnum.h"
#include "game/ZooShop/ZooDressedItemData.h"

namespace vc {

class PetAnimationController;
class RoomsManager;
class VideoProgressManager;
class ZooShopManager;

// Shows the pet chosen in the pet shop, one at a time, and puts the chosen hat on it.
class PetsController final : public engine::Component {
public:
    struct Refs {
        ZooShopManager& zooShop;
        VideoProgressManager& video;
        RoomsManager& rooms;
    };

    PetsController();
    ~PetsController() override;
    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    void SelectPet(std::uint32_t index);
    void PreparePet();
    void MoveToWardrobePos();
    void MoveFromWardrobePos();
    PetAnimationController* CurrentPet() const;
    const std::vector<std::unique_ptr<PetAnimationController>>& Pets() const { return _pets; }
    std::uint32_t CurrentPetIndex() const { return _currentPetIndex; }

private:
    void OnPetSelected(std::uint32_t index,
                       const std::map<ZooShopCategoryEnum, ZooDressedItemData>& worn);
    void OnItemSelected(ZooShopCategoryEnum category, const ZooDressedItemData& data);

    ZooShopManager* _zooShopManager = nullptr;
    VideoProgressManager* _videoProgressManager = nullptr;
    RoomsManager* _roomsManager = nullptr;
    // One per pet of the shop, made from its content when the controller wakes.
    std::vector<std::unique_ptr<PetAnimationController>> _pets;
    std::map<std::uint32_t, PetAnimationController*> _petsDict;
    std::uint32_t _currentPetIndex = 0;
    bool _shown = false;
    engine::Subscriptions _subs;
};

}  // namespace vc
