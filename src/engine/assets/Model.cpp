/*
 * Turns a model's flat node array into a tree of scene objects and answers a few queries about the
 * model. Instantiate works in two passes: Build recursively creates the objects and their
 * renderers, noting each object under its node index, then a second pass uses that table to bind
 * skins to joints. The model itself is only read, so one model can be instantiated many times.
 */
#include "engine/assets/Model.h"

#include "engine/scene/Extras.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace vc::engine {
namespace {

// Depth first: the object is created under `parent`, then its children under it. `index` must be a
// valid node index and `made` must have one slot per node.
void Build(const Model& model, int index, SceneObject& parent, std::vector<SceneObject*>& made) {
    const Model::Node& node = model.nodes[static_cast<std::size_t>(index)];
    SceneObject& object = parent.CreateChild(node.name);
    object.SetLocalTransform(node.position, node.rotation, node.scale);
    made[static_cast<std::size_t>(index)] = &object;
    if (!node.extras.empty()) {
        object.AddComponent<Extras>(node.extras);
    }
    if (node.mesh >= 0) {
        const auto& entry = model.meshes[static_cast<std::size_t>(node.mesh)];
        // Both conditions are needed: a node with a skin but an unskinned mesh, or the reverse,
        // gets a plain MeshRenderer.
        if (node.skin >= 0 && entry.mesh->IsSkinned()) {
            object.AddComponent<SkinnedMeshRenderer>().SetMaterials(entry.materials);
            object.GetComponent<SkinnedMeshRenderer>()->SetMesh(entry.mesh);
        } else {
            object.AddComponent<MeshRenderer>(entry.mesh, entry.materials);
        }
    }
    for (int child : node.children) {
        Build(model, child, object, made);
    }
}

}  // namespace

std::shared_ptr<const AnimationClip> Model::FindClip(std::string_view name) const {
    for (const auto& clip : clips) {
        if (clip->name == name) {
            return clip;
        }
    }
    return nullptr;
}

// Counts each mesh entry once, however many nodes use it: a 100-triangle mesh placed by three
// nodes adds 100.
std::size_t Model::TriangleCount() const {
    std::size_t total = 0;
    for (const auto& entry : meshes) {
        total += entry.mesh->TriangleCount();
    }
    return total;
}

const std::string& Model::RootExtras() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    for (int root : roots) {
        const std::string& extras = nodes[static_cast<std::size_t>(root)].extras;
        if (!extras.empty()) {
            return extras;
        }
    }
    return kNone;
}

SceneObject& Model::Instantiate(SceneObject& parent, std::string name) const {
    SceneObject& top = parent.CreateChild(std::move(name));
    std::vector<SceneObject*> made(nodes.size(), nullptr);
    for (int root : roots) {
        Build(*this, root, top, made);
    }
    // Joints are resolved once the whole tree exists.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A slot is null when the node can't be reached from `roots`. A node with a skin can still
        // lack a skinned renderer, hence the check below.
        if (made[i] == nullptr || nodes[i].skin < 0) {
            continue;
        }
        auto* renderer = made[i]->GetComponent<SkinnedMeshRenderer>();
        if (renderer == nullptr) {
            continue;
        }
        const auto& skin = skins[static_cast<std::size_t>(nodes[i].skin)];
        std::vector<SceneObject*> joints;
        for (int joint : skin.joints) {
            // Joint order is kept, since it pairs each object with its place in the skin: joints
            // {4, 2} become made[4], made[2].
            joints.push_back(made[static_cast<std::size_t>(joint)]);
        }
        renderer->SetSkin(skin.skin, std::move(joints));
    }
    return top;
}

}  // namespace vc::engine
