#pragma once

#include <string>
#include <vector>

#include "engine/ui/ElementRef.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc::engine {
class Camera;
}

namespace vc {

class RoomItem;
class RoomsManager;

// Markers over the closed boxes of the room's items, placed where the camera sees them.
class EquipmentPointerController final : public BaseUIPanel {
public:
    struct Refs {
        RoomsManager& rooms;
    };

    void Bind(const Refs& refs);
    void Awake() override;

    // Hides every pointer, then shows pointer i over item i's box, in order, stopping at the
    // first item without a closed box.
    void UpdateEquipmentPointers(const std::vector<RoomItem*>& items);

    std::vector<engine::ElementRef> _pointers;
    engine::Camera* _camera = nullptr;  // the rooms manager's camera when not set

private:
    RoomsManager* _roomsManager = nullptr;
    std::string _layoutFile = "equipment_pointers.json";
};

}  // namespace vc
