#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Enums/GenderEnum.h"
#include "game/Enums/WardrobeCatergoryEnum.h"

namespace vc::engine {
class Animator;
class SceneObject;
class SkinnedMeshRenderer;
struct Model;
}  // namespace vc::engine

namespace vc {

class DataManager;
class WardrobeManager;
struct DressedItemData;

// The host's looks: the model of the chosen gender in the world, one clothing slot per
// category, and the skin colour, which is the "_BaseColor" of the body's Skin material. A model
// that fails to load is logged and the previous one stays on screen.
class CharactersController final : public engine::Component {
public:
    static constexpr const char* kSelectedCharacterKey = "selectedCharacterKey";
    static constexpr const char* kSkinColorHexKey = "skinColorHexKey";

    struct Refs {
        DataManager& data;
        WardrobeManager* wardrobe = nullptr;  // optional: what the slots show
    };

    // The model was (re)built: the animator and slots are new.
    engine::Action<> CharacterReadyAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetupAccount();
    void GenderSelect(GenderEnum gender);
    void SkinColorChange(const engine::Color& color);
    // What the wardrobe says a category's slot shows.
    void SelectItem(WardrobeCatergoryEnum category, const DressedItemData& data);

    GenderEnum SelectedCharacter() const { return _selectedCharacter; }
    // The object the controllers move (stays across model swaps), and the model's animator.
    engine::SceneObject* Character() const { return _character; }
    engine::Animator* GetAnimator() const { return _animator; }
    const engine::Model* CurrentModel() const { return _model.get(); }
    engine::SkinnedMeshRenderer* Slot(WardrobeCatergoryEnum category) const;
    const engine::Color& SkinColor() const { return _skinColor; }
    // The model address for a gender ("models/characters/Male.glb").
    static std::string ModelAddress(GenderEnum gender);

private:
    void LoadModel(GenderEnum gender);
    void ShowModel(GenderEnum gender, std::shared_ptr<const engine::Model> model);
    void BuildSlots(engine::SceneObject& instance);
    void ApplySkin();
    void ApplySlot(WardrobeCatergoryEnum category);

    DataManager* _dataManager = nullptr;
    WardrobeManager* _wardrobeManager = nullptr;
    GenderEnum _selectedCharacter = GenderEnum::Male;
    GenderEnum _loadedGender = GenderEnum::None;
    GenderEnum _loadingGender = GenderEnum::None;
    engine::Color _skinColor = engine::Color::White();
    engine::SceneObject* _character = nullptr;
    engine::SceneObject* _instance = nullptr;
    engine::SkinnedMeshRenderer* _faceMeshRenderer = nullptr;
    engine::Animator* _animator = nullptr;
    std::shared_ptr<const engine::Model> _model;
    std::map<WardrobeCatergoryEnum, engine::SkinnedMeshRenderer*> _itemsSlotsDictionary;
    // The last look the wardrobe asked for per slot, put back after a model swap.
    std::map<WardrobeCatergoryEnum, const DressedItemData*> _dressed;
    // Load completions that arrive after the scene has gone find this expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    engine::Subscriptions _subs;
};

}  // namespace vc
