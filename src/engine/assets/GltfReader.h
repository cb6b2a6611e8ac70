#pragma once

#include <memory>
#include <string>

#include "engine/assets/Model.h"

namespace vc::engine {

// Reads glTF 2.0 binary files (.glb) into models: meshes with positions, normals, COLOR_0,
// JOINTS_0 / WEIGHTS_0, indices; materials (baseColorFactor, emissiveFactor); skins; clips.
namespace GltfReader {
// Null and a reason in `error` when the file cannot be read or is not a usable glTF.
std::shared_ptr<Model> ReadFile(const std::string& path, std::string& error);
std::shared_ptr<Model> ReadMemory(const unsigned char* bytes, std::size_t size, std::string& error);
}  // namespace GltfReader

}  // namespace vc::engine
