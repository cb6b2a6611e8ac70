/*
 * Holds what a renderer draws and resolves the material and colour for each sub-mesh. Replacing
 * the mesh, the materials or the override reports a change through Object(), so the component must
 * be attached to an object before these setters run.
 */
#include "engine/scene/MeshRenderer.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace vc::engine {
namespace {
constexpr std::string_view kBaseColor = "_BaseColor";
const Material kDefaultMaterial{};
}  // namespace

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    Object().MarkChanged();
}

void MeshRenderer::SetMaterials(std::vector<Material> materials) {
    _materials = std::move(materials);
    Object().MarkChanged();
}

// With two materials, index 5 and index -1 both give the second one; with none, a shared white
// default is returned. The reference may point into _materials, so SetMaterials ends its validity.
const Material& MeshRenderer::MaterialFor(int index) const {
    if (_materials.empty()) {
        return kDefaultMaterial;
    }
    if (index < 0 || index >= static_cast<int>(_materials.size())) {
        return _materials.back();
    }
    return _materials[static_cast<std::size_t>(index)];
}

void MeshRenderer::SetColor(std::string_view property, const Color& color) {
    if (property != kBaseColor) {
        Log::Warning("MeshRenderer: unknown colour property " + std::string(property));
        return;
    }
    _baseColor = glm::vec4(color.r, color.g, color.b, color.a);
    Object().MarkChanged();
}

void MeshRenderer::ClearColor(std::string_view property) {
    if (property == kBaseColor) {
        _baseColor.reset();
        Object().MarkChanged();
    }
}

// The override replaces the whole colour, alpha included, for every sub-mesh.
glm::vec4 MeshRenderer::BaseColor(int material) const {
    return _baseColor ? *_baseColor : MaterialFor(material).baseColor;
}

}  // namespace vc::engine
