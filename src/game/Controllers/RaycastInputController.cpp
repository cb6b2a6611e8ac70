/*
 * Puts a transparent, full-screen element at the back of the UI and turns its clicks into item
 * selection. Awake uses the rooms manager, so Bind has to come first; the click handler passes the
 * position to OnTap, which casts a ray from the main camera. A hit on an item goes on to
 * SelectItem, while a miss fires UntrackedAreaInputedAction and leaves the selection as it was.
 */
#include "game/Controllers/RaycastInputController.h"

#include <glm/vec2.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UITree.h"
#include "game/Managers/RoomsManager.h"
#include "game/Models/ItemModel.h"

namespace vc {

void RaycastInputController::Bind(const Refs& refs) {
    _roomsManager = &refs.rooms;
}

void RaycastInputController::Awake() {
    // A new room's items are new objects: the old selection is gone with its room.
    _subs.Add(_roomsManager->RoomChangedAction, [this](RoomEnum) { _selectedItem = nullptr; });
    if (Engine().ui == nullptr) {
        return;
    }
    _tapButton = &Engine().ui->Root().CreateChild("SceneTapArea");
    _tapButton->Transform().Stretch();
    _tapButton->SetSiblingIndex(0);
    auto& image = _tapButton->Add<engine::Image>();
    image.SetColor(engine::Color::Clear());
    auto& events = _tapButton->Add<engine::PointerEvents>();
    _subs.Add(events.onPointerClick,
              [this](const engine::PointerEventData& data) { OnTap(data.position); });
}

void RaycastInputController::OnDestroy() {
    _subs.Clear();
}

void RaycastInputController::OnTap(engine::Vector2 point) {
    engine::Camera* camera = _roomsManager->MainCamera();
    engine::World* world = Engine().world;
    if (camera == nullptr || world == nullptr) {
        return;
    }
    engine::Ray ray = camera->ScreenRay(glm::vec2(point.x, point.y));
    auto hit = world->GetPhysics().Raycast(ray, _maxDistance, _layerMask);
    if (!hit) {
        UntrackedAreaInputedAction.Invoke();
        return;
    }
    // The object hit may be a child of the item, so the model is looked up through its parents.
    ItemModel* item = hit->object->GetComponentInParent<ItemModel>();
    if (item == nullptr) {
        return;  // something in the room that is not an item
    }
    SelectItem(*item);
}

void RaycastInputController::SelectItem(ItemModel& item) {
    // Tapping the selected item again skips Deselect but still calls Select.
    if (_selectedItem != nullptr && _selectedItem != &item) {
        _selectedItem->Deselect();
    }
    _selectedItem = &item;
    item.Select();
}

}  // namespace vc
