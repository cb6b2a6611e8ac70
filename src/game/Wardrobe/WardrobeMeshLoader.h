#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/routines/Task.h"
#include "game/Wardrobe/DressedItemData.h"

namespace vc::engine {
class ModelLibrary;
}

namespace vc {

// Loads a clothing or hat mesh by its address, "<model file>#<mesh node>", through the model
// library: each successful load holds one reference on the file until Release. The mesh's
// tintable materials (named "<part>_#RRGGBB") take the item's colour, their shading kept.
class WardrobeMeshLoader {
public:
    explicit WardrobeMeshLoader(engine::ModelLibrary* library) : _library(library) {}

    // Null in the task when the file or the node is missing (logged, naming `item`).
    engine::Task<std::shared_ptr<const DressedItemData>> Load(const std::string& address,
                                                              const engine::Color& tint,
                                                              const std::string& item) const;
    void Release(const std::string& address) const;

    static std::string_view FileOf(std::string_view address);
    static std::string_view NodeOf(std::string_view address);
    static void Tint(std::vector<engine::Material>& materials, const engine::Color& tint);

private:
    engine::ModelLibrary* _library;
};

}  // namespace vc
