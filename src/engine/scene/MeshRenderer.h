#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Material.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// Draws a mesh with its materials (one per sub-mesh). The material colour "_BaseColor" can be
// overridden for this renderer alone, leaving the shared material untouched (skin tints).
class MeshRenderer : public SceneComponent {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<Material> materials)
        : _mesh(std::move(mesh)), _materials(std::move(materials)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::vector<Material>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Material> materials);
    // The material a sub-mesh draws with (the last one when the index runs past the list).
    const Material& MaterialFor(int index) const;

    // Only "_BaseColor" is known; other names are logged and ignored.
    void SetColor(std::string_view property, const Color& color);
    void ClearColor(std::string_view property);
    const std::optional<glm::vec4>& BaseColorOverride() const { return _baseColor; }
    // The colour a sub-mesh is drawn with, override applied.
    glm::vec4 BaseColor(int material) const;

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

private:
    std::shared_ptr<const Mesh> _mesh;
    std::vector<Material> _materials;
    std::optional<glm::vec4> _baseColor;
    bool _castShadows = true;
};

}  // namespace vc::engine
