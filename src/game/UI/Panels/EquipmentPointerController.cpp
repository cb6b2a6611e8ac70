/*
 * Places screen markers over the boxes of room items by projecting each box's world position
 * through a camera. Awake collects the markers from the layout, and every update hides them all
 * before showing those that are needed, so none is left over from a longer list.
 */
#include "game/UI/Panels/EquipmentPointerController.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/RoomsManager.h"
#include "game/Models/RoomItem.h"

namespace vc {
namespace {
// The marker floats this far above the box's floor point.
constexpr float kPointerHeight = 1.0f;
}  // namespace

void EquipmentPointerController::Bind(const Refs& refs) {
    _roomsManager = &refs.rooms;
}

void EquipmentPointerController::Awake() {
    if (_pointers.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            // The root's children become the pool in layout order, and their number limits how
            // many boxes can be marked.
            for (const auto& child : root->Children()) {
                _pointers.emplace_back(child.get());
            }
        }
    }
    _panelType = UIPanelEnum::Default;
}

void EquipmentPointerController::UpdateEquipmentPointers(const std::vector<RoomItem*>& items) {
    // A camera set on this panel takes precedence over the rooms manager's; with neither, all
    // markers stay hidden.
    engine::Camera* camera = _camera != nullptr         ? _camera
                             : _roomsManager != nullptr ? _roomsManager->MainCamera()
                                                        : nullptr;
    for (auto& pointer : _pointers) {
        if (pointer) {
            pointer->SetActive(false);
        }
    }
    for (std::size_t i = 0; i < items.size() && i < _pointers.size(); ++i) {
        // An open item's box is put away: it has no box to point at.
        engine::SceneObject* box = items[i]->BoxItem();
        if (box == nullptr || !box->ActiveSelf()) {
            break;
        }
        // An empty reference skips only its own item, unlike a missing box, which ends the loop.
        if (!_pointers[i] || camera == nullptr) {
            continue;
        }
        // The height is added in world space before projecting, so a box at (2, 0, 5) is marked at
        // the projection of (2, 1, 5).
        glm::vec3 screen =
            camera->WorldToScreen(box->WorldPosition() + glm::vec3(0, kPointerHeight, 0));
        _pointers[i]->Transform().SetAnchoredPosition({screen.x, screen.y});
        _pointers[i]->SetActive(true);
    }
}

}  // namespace vc
