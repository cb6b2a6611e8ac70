#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/scene/ParticleEmitter.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Models/PropModel.h"

namespace vc::engine {
class BoxCollider;
class ModelLibrary;
class SceneObject;
}  // namespace vc::engine

namespace vc {

class ItemModel;

// How the room's items are made (content).
struct RoomItemSettings {
    std::string boxAddress = "models/items/Box.glb";
    std::string stagePattern = "models/items/{item}_{stage}.glb";
    int stages = 4;
    float openingDelayTime = 0.5f;
    engine::ParticleEmitter::Settings openingParticle;
};

// One equipment item standing in the room: a row of stage models, a closed box while it is
// locked, a tap target and the particles of its opening. Objects live under its anchor:
// Item_<item>/Stage<k>, Item_<item>/Box, Item_<item>/OpeningParticle.
class RoomItem {
public:
    static constexpr int kLayer = 3;  // the layer taps are cast against

    engine::Action<EquipmentEnum> EquipmentSelectAction;

    RoomItem(EquipmentEnum item, engine::SceneObject& anchor, const RoomItemSettings& settings,
             engine::ModelLibrary* library);
    ~RoomItem();
    RoomItem(const RoomItem&) = delete;
    RoomItem& operator=(const RoomItem&) = delete;

    // Shows stage min(k, count - 1) at once and hides the box.
    void PrepareItem(int upgradeIndex);
    // After the opening delay: particles, the box goes, stage 0 shows outlined.
    engine::Routine UnlockItem();
    // After the opening delay, a different existing stage replaces the shown one.
    engine::Routine SetItemLevel(int upgradeIndex);
    void LinkItem();
    void UnlinkItem();
    void DisableOutlines();

    EquipmentEnum GetEquipmentEnum() const { return _equipmentEnum; }
    int CurrentIndex() const { return _currentIndex; }
    int ModelCount() const { return static_cast<int>(_propModels.size()); }
    // The box's object, or null when the item has none.
    engine::SceneObject* BoxItem() const;
    PropModel* BoxPropItem() const { return _boxPropItem.get(); }
    PropModel* ShownModel() const;
    ItemModel* ItemTrigger() const { return _itemTrigger; }
    engine::ParticleEmitter& OpeningParticle() const { return *_openingParticle; }
    engine::SceneObject& Anchor() const { return *_anchor; }
    bool IsSelected() const { return _selected; }
    // The middle of what a tap hits, in world space.
    glm::vec3 TapPoint() const;

    float _openingDelayTime = 0.5f;

private:
    void OnInput();
    void OnDeselect();
    void Show(int index, bool outline);
    void FitCollider();
    PropModel* OutlineTarget() const;

    EquipmentEnum _equipmentEnum;
    engine::SceneObject* _anchor;
    ItemModel* _itemTrigger = nullptr;
    std::unique_ptr<PropModel> _boxPropItem;
    engine::ParticleEmitter* _openingParticle = nullptr;
    std::vector<std::unique_ptr<PropModel>> _propModels;
    engine::BoxCollider* _collider = nullptr;
    std::int32_t _currentIndex = -1;
    bool _selected = false;
    engine::Subscriptions _links;
    engine::Subscriptions _loads;
};

}  // namespace vc
