/*
 * Creates a pet for each shop item in the pet category and keeps one of them shown. Shop events
 * select the pet or change what it wears, while the wardrobe and default-place calls are passed on
 * to the shown pet. `_pets` owns the pets and `_petsDict` finds them by index; `_shown` tells
 * whether a pet has been selected yet. Bind must come before Awake, which reads the shop's items.
 */
#include "game/Controllers/PetsController.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Controllers/PetAnimationController.h"
#include "game/ZooShop/ZooShopManager.h"

namespace vc {

PetsController::PetsController() = default;
// Defined here, where PetAnimationController is a complete type, as deleting the owned pets
// requires.
PetsController::~PetsController() = default;

void PetsController::Bind(const Refs& refs) {
    _zooShopManager = &refs.zooShop;
    _videoProgressManager = &refs.video;
    _roomsManager = &refs.rooms;
}

void PetsController::Awake() {
    for (const ZooItemDataSO& item : _zooShopManager->Items(ZooShopCategoryEnum::Pets)) {
        auto pet = std::make_unique<PetAnimationController>(item.ItemIndex(), item.ModelAddress());
        // The pets are made here and not by the scene, so they get the engine and their managers
        // by hand, both before Awake uses them.
        pet->SetEngine(&Engine());
        pet->Bind({*_videoProgressManager, *_roomsManager});
        pet->Awake();
        // The raw pointer stays valid after the move below, since only ownership changes hands and
        // the pet itself does not move.
        _petsDict[pet->PetIndex()] = pet.get();
        _pets.push_back(std::move(pet));
    }
    _subs.Add(
        _zooShopManager->SelectPetAction,
        [this](std::uint32_t index, const std::map<ZooShopCategoryEnum, ZooDressedItemData>& worn) {
            OnPetSelected(index, worn);
        });
    _subs.Add(_zooShopManager->SelectItemAction,
              [this](ZooShopCategoryEnum c, const ZooDressedItemData& d) { OnItemSelected(c, d); });
}

void PetsController::OnDestroy() {
    // Stops shop events first, so none reaches a pet that is being destroyed.
    _subs.Clear();
    for (auto& pet : _pets) {
        pet->Destroy();
    }
}

PetAnimationController* PetsController::CurrentPet() const {
    auto it = _petsDict.find(_currentPetIndex);
    return it == _petsDict.end() ? nullptr : it->second;
}

void PetsController::SelectPet(std::uint32_t index) {
    if (!_petsDict.contains(index)) {
        engine::Log::Warning("Pets: no pet " + std::to_string(index) + "; the current one stays");
        return;
    }
    // Noted before `_shown` changes. Only the first pet is sent to the default place;
    // OnPetSelected puts later ones where their predecessor stood.
    bool first = !_shown;
    // The old pet is hidden before the index changes, because CurrentPet looks it up by that
    // index. Selecting the same pet again hides and shows it, so it ends up visible.
    if (PetAnimationController* current = CurrentPet(); current != nullptr && _shown) {
        current->EnablePet(false);
    }
    _currentPetIndex = index;
    _shown = true;
    CurrentPet()->EnablePet(true);
    if (first) {
        CurrentPet()->SetDefaultPosition();
    }
}

void PetsController::PreparePet() {
    // Before the first selection the index may already match a pet, so `_shown` is checked as
    // well.
    if (PetAnimationController* pet = CurrentPet(); pet != nullptr && _shown) {
        pet->SetDefaultPosition();
    }
}

void PetsController::MoveToWardrobePos() {
    if (PetAnimationController* pet = CurrentPet(); pet != nullptr && _shown) {
        pet->MoveToWardrobePos();
    }
}

void PetsController::MoveFromWardrobePos() {
    if (PetAnimationController* pet = CurrentPet(); pet != nullptr && _shown) {
        pet->MoveFromWardrobePos();
    }
}

void PetsController::OnPetSelected(std::uint32_t index,
                                   const std::map<ZooShopCategoryEnum, ZooDressedItemData>& worn) {
    // Taken before SelectPet, which makes CurrentPet return the new pet.
    PetAnimationController* before = _shown ? CurrentPet() : nullptr;
    SelectPet(index);
    PetAnimationController* pet = CurrentPet();
    if (pet == nullptr) {
        return;
    }
    // The newcomer takes the place of the one it replaces.
    if (before != nullptr && before != pet && before->PetObject() && pet->PetObject()) {
        pet->PetObject()->SetWorldPosition(before->PetObject()->WorldPosition());
        pet->PetObject()->SetWorldRotation(before->PetObject()->WorldRotation());
    }
    for (const auto& [category, data] : worn) {
        // The pet's own entry is not something it wears.
        if (category != ZooShopCategoryEnum::Pets) {
            OnItemSelected(category, data);
        }
    }
}

// Each item carries one placement per pet it fits. With placements for pets 1 and 3 and pet 2
// shown, the loop finds nothing: a real mesh then leaves the present hat on, while a null mesh
// still clears it.
void PetsController::OnItemSelected(ZooShopCategoryEnum category, const ZooDressedItemData& data) {
    PetAnimationController* pet = CurrentPet();
    if (pet == nullptr) {
        return;
    }
    for (const ItemPositionData& placement : data.PositionDatas) {
        if (placement.PetIndex == pet->PetIndex()) {
            pet->SetItem(category, data.Mesh, data.Material, placement);
            return;
        }
    }
    if (data.Mesh == nullptr) {
        // Taking a hat off needs no placement, so one with just the pet's index is passed.
        pet->SetItem(category, nullptr, {}, ItemPositionData{pet->PetIndex()});
        return;
    }
    engine::Log::Warning("Pets: the hat has no placement for pet " +
                         std::to_string(pet->PetIndex()) + "; the hat stays as it was");
}

}  // namespace vc
