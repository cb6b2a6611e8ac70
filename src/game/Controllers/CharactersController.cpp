/*
 * Keeps the host's body in the world, dressed and coloured. The stored gender and skin colour are
 * read first, the model then loads asynchronously, and its arrival replaces the old instance,
 * rebuilds the animator and slots, and puts the skin and remembered items back on before listeners
 * are told. The parent object, the colour and the remembered items outlast a model swap; the
 * instance, animator and slots do not. Bind has to come before Awake, which subscribes to the
 * wardrobe.
 */
#include "game/Controllers/CharactersController.h"

#include <glm/common.hpp>
#include <vector>

#include "engine/assets/Model.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/log/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Controllers/CharacterStateMachine.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/DataManager.h"
#include "game/Wardrobe/DressedItemData.h"
#include "game/Wardrobe/WardrobeManager.h"

namespace vc {
namespace {

constexpr const char* kSkinMaterial = "Skin";
// Item numbers recorded as the worn hair when a gender is picked.
constexpr std::uint32_t kMaleHair = 8;
constexpr std::uint32_t kFemaleHair = 51;

// A text shorter than the prefix compares unequal, so "Hair" does not start with "Hair_".
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void CharactersController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _wardrobeManager = refs.wardrobe;
}

void CharactersController::Awake() {
    if (Engine().prefs != nullptr) {
        // Any stored number other than Female's falls back to Male, so None is never the selected
        // gender.
        int stored = Engine().prefs->GetInt(kSelectedCharacterKey, int(GenderEnum::Male));
        _selectedCharacter =
            stored == int(GenderEnum::Female) ? GenderEnum::Female : GenderEnum::Male;
    }
    if (Engine().world != nullptr) {
        _character = &Engine().world->Root().CreateChild("Character");
    }
    if (_wardrobeManager != nullptr) {
        _subs.Add(_wardrobeManager->SelectItemAction,
                  [this](WardrobeCatergoryEnum c, const DressedItemData& d) { SelectItem(c, d); });
    }
}

void CharactersController::Start() {
    // The stored look shows from the first frame, before the account is confirmed.
    if (Engine().prefs != nullptr) {
        // The colour goes straight into the field because no body exists yet to paint; ShowModel
        // applies it when the model arrives. Text that is not a colour leaves the default white.
        std::string hex = Engine().prefs->GetString(kSkinColorHexKey, "FFFFFF");
        if (auto color = engine::Color::TryFromHex("#" + hex)) {
            _skinColor = *color;
        }
    }
    LoadModel(_selectedCharacter);
}

void CharactersController::OnDestroy() {
    // The address comes from the loaded gender, not the selected one, since the two differ while
    // another body is loading or after its load has failed.
    if (_model && Engine().models != nullptr) {
        Engine().models->Release(ModelAddress(_loadedGender));
    }
    _model.reset();
}

std::string CharactersController::ModelAddress(GenderEnum gender) {
    return "models/characters/" +
           std::string(
               EnumName(gender == GenderEnum::Female ? GenderEnum::Female : GenderEnum::Male)) +
           ".glb";
}

void CharactersController::SetupAccount() {
    if (Engine().prefs == nullptr) {
        return;
    }
    std::string hex = Engine().prefs->GetString(kSkinColorHexKey, "FFFFFF");
    if (auto color = engine::Color::TryFromHex("#" + hex)) {
        SkinColorChange(*color);
    } else {
        engine::Log::Warning("Stored skin colour \"" + hex + "\" is not a colour; kept as it was");
    }
    // While the first load is still pending the loaded gender is None, so this asks again, and
    // LoadModel ignores the request because that gender is already on its way.
    if (_loadedGender != _selectedCharacter) {
        LoadModel(_selectedCharacter);
    }
}

void CharactersController::SkinColorChange(const engine::Color& color) {
    _skinColor = color;
    if (Engine().prefs != nullptr) {
        // The readers put "#" in front of the stored text, so what is saved here has to be the
        // bare digits.
        Engine().prefs->SetString(kSkinColorHexKey, color.ToHexRGB());
    }
    ApplySkin();
}

void CharactersController::GenderSelect(GenderEnum gender) {
    _selectedCharacter = gender == GenderEnum::Female ? GenderEnum::Female : GenderEnum::Male;
    if (Engine().prefs != nullptr) {
        Engine().prefs->SetInt(kSelectedCharacterKey, int(_selectedCharacter));
    }
    if (_dataManager != nullptr) {
        _dataManager->SetCharacterDressedItem(
            WardrobeCatergoryEnum::Hair,
            _selectedCharacter == GenderEnum::Male ? kMaleHair : kFemaleHair);
    }
    // The other body comes with its own default hair; the greeting plays once it shows.
    _dressed.erase(WardrobeCatergoryEnum::Hair);
    // A different body greets from ShowModel once it is on screen, because a trigger set now would
    // go to the animator about to be replaced. The same body greets at once.
    if (_loadedGender != _selectedCharacter) {
        LoadModel(_selectedCharacter);
    } else if (_animator != nullptr) {
        _animator->SetTrigger(CharacterStateMachine::kGreet);
    }
}

void CharactersController::SelectItem(WardrobeCatergoryEnum category, const DressedItemData& data) {
    // Only the address is kept, and it is read again after every model swap, so the item data must
    // outlive its entry here.
    _dressed[category] = &data;
    ApplySlot(category);
}

// Null means the current model has no mesh for the category, or no model is shown yet.
engine::SkinnedMeshRenderer* CharactersController::Slot(WardrobeCatergoryEnum category) const {
    auto it = _itemsSlotsDictionary.find(category);
    return it == _itemsSlotsDictionary.end() ? nullptr : it->second;
}

void CharactersController::LoadModel(GenderEnum gender) {
    // A repeated request for the gender already loading is dropped, so one arrival does not
    // rebuild the body twice.
    if (Engine().models == nullptr || _character == nullptr || _loadingGender == gender) {
        return;
    }
    _loadingGender = gender;
    Engine()
        .models->LoadAsync(ModelAddress(gender))
        .Then([this, gender](const std::shared_ptr<const engine::Model>& model) {
            // The mark is cleared only if it is still this load's: when Female is requested while
            // Male is pending, Male's arrival leaves Female marked. Clearing it before the failure
            // check lets a failed gender be requested again.
            if (_loadingGender == gender) {
                _loadingGender = GenderEnum::None;
            }
            if (!model) {
                engine::Log::Warning("Character " + std::string(EnumName(gender)) +
                                     " not shown; the previous look stays");
                return;
            }
            ShowModel(gender, model);
        });
}

void CharactersController::ShowModel(GenderEnum gender,
                                     std::shared_ptr<const engine::Model> model) {
    // Worked out before the loaded gender is overwritten below. The first model (None to Male)
    // does not greet, a swap from Male to Female does, and reloading the same gender does not.
    bool greet = _loadedGender != GenderEnum::None && _loadedGender != gender;
    if (_instance != nullptr) {
        _instance->Destroy();
        _instance = nullptr;
    }
    // The old model is released under its own gender's address, so this has to precede the
    // assignment of the new gender.
    if (_model && Engine().models != nullptr) {
        Engine().models->Release(ModelAddress(_loadedGender));
    }
    _model = std::move(model);
    _loadedGender = gender;
    _instance = &_model->Instantiate(*_character, "Model");
    _animator = &_instance->AddComponent<engine::Animator>();
    CharacterStateMachine::Build(*_animator, *_model);
    BuildSlots(*_instance);
    ApplySkin();
    // Every category is tried; one without a remembered item keeps the mesh that came with the
    // model.
    for (const auto& member : EnumInfo<WardrobeCatergoryEnum>::kMembers) {
        ApplySlot(member.value);
    }
    // Listeners run only after the animator, slots and skin are in place, so they can write their
    // parameters to the new animator straight away.
    CharacterReadyAction.Invoke();
    if (greet) {
        _animator->SetTrigger(CharacterStateMachine::kGreet);
    }
}

// Sorts the model's meshes by name: one starting with a category's name and an underscore, such as
// "Hair_", belongs to that category, and the first mesh matching no category is taken as the body.
// The slot map is cleared first because its pointers belong to the previous instance.
void CharactersController::BuildSlots(engine::SceneObject& instance) {
    _itemsSlotsDictionary.clear();
    _faceMeshRenderer = nullptr;
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    instance.GetComponentsInChildren(renderers, true);
    std::vector<engine::SceneObject*> spare;
    for (engine::SkinnedMeshRenderer* r : renderers) {
        const std::string& name = r->Object().Name();
        bool clothing = false;
        for (const auto& member : EnumInfo<WardrobeCatergoryEnum>::kMembers) {
            if (!StartsWith(name, std::string(member.name) + "_")) {
                continue;
            }
            clothing = true;
            if (!_itemsSlotsDictionary.contains(member.value)) {
                _itemsSlotsDictionary[member.value] = r;
            } else {
                // Extra meshes are only noted here and destroyed after the loop, so no object goes
                // away while the renderer list is still being walked.
                spare.push_back(&r->Object());
            }
        }
        if (!clothing && _faceMeshRenderer == nullptr) {
            _faceMeshRenderer = r;  // the body, which carries the face and the skin
        }
    }
    // One mesh per slot: the others of the file are the wardrobe's to hand out.
    for (engine::SceneObject* object : spare) {
        object->Destroy();
    }
    if (auto* glasses = Slot(WardrobeCatergoryEnum::Glasses)) {
        // The slot itself stays, so the host starts without glasses and a remembered pair can
        // still be put on by ApplySlot afterwards.
        glasses->SetMesh(nullptr);
    }
}

void CharactersController::ApplySkin() {
    if (_faceMeshRenderer == nullptr) {
        return;
    }
    // The materials are edited as a copy and handed back whole; those not named "Skin" return
    // unchanged.
    std::vector<engine::Material> materials = _faceMeshRenderer->Materials();
    for (engine::Material& m : materials) {
        if (m.name == kSkinMaterial) {
            m.baseColor = glm::vec4(engine::LinearColor(_skinColor), 1.0f);
        }
    }
    _faceMeshRenderer->SetMaterials(std::move(materials));
}

// Does nothing when the category has no remembered item or the model has no slot for it, so it can
// be called in either order: the item waits for a model, or the model for an item.
void CharactersController::ApplySlot(WardrobeCatergoryEnum category) {
    auto it = _dressed.find(category);
    engine::SkinnedMeshRenderer* slot = Slot(category);
    if (it == _dressed.end() || slot == nullptr) {
        return;
    }
    slot->SetMesh(it->second->Mesh);
    // An item without materials changes only the mesh and keeps the materials the slot already
    // has.
    if (!it->second->Material.empty()) {
        slot->SetMaterials(it->second->Material);
    }
}

}  // namespace vc
