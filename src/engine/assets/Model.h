#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AnimationClip.h"
#include "engine/scene/Material.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Skin.h"

namespace vc::engine {

class SceneObject;

// A loaded model file, immutable and shared by every instance: its node tree, meshes,
// materials, skins and clips. Instantiate copies the tree into the scene.
struct Model {
    struct Node {
        std::string name;
        int parent = -1;
        std::vector<int> children;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        int mesh = -1;
        int skin = -1;
        std::string extras;  // the node's "extras" as JSON text, "" when absent
    };
    struct MeshEntry {
        std::shared_ptr<const Mesh> mesh;
        std::vector<Material> materials;  // one per sub-mesh
    };
    struct SkinEntry {
        std::shared_ptr<const Skin> skin;
        std::vector<int> joints;  // node indices
    };

    std::string address;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<MeshEntry> meshes;
    std::vector<SkinEntry> skins;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
    std::size_t TriangleCount() const;
    // Extras of the first root node that has any ("" when none does).
    const std::string& RootExtras() const;

    // Builds the node tree under `parent` in an object named `name`; returns that object.
    SceneObject& Instantiate(SceneObject& parent, std::string name) const;
};

}  // namespace vc::engine
