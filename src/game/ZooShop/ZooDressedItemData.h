#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Material.h"
#include "engine/scene/Mesh.h"
#include "game/Models/ItemPositionData.h"

namespace vc {

// What the pet shop shows in a category: the hat's mesh and materials and where it sits on
// each pet. One per category, handed out by reference.
struct ZooDressedItemData {
    std::shared_ptr<const engine::Mesh> Mesh;
    std::vector<engine::Material> Material;
    std::vector<ItemPositionData> PositionDatas;
};

}  // namespace vc
