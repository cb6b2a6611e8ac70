#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Material.h"
#include "engine/scene/Mesh.h"

namespace vc {

// What one clothing slot shows: a mesh (none empties the slot) and its materials, already
// tinted for the item. One per category, handed out by reference.
struct DressedItemData {
    std::shared_ptr<const engine::Mesh> Mesh;
    std::vector<engine::Material> Material;
};

}  // namespace vc
