/*
 * Pairs a skin's inverse bind matrices with joint objects by index, and combines them on request
 * into the matrices that deform the mesh.
 */
#include "engine/scene/SkinnedMeshRenderer.h"

#include "engine/scene/SceneObject.h"

namespace vc::engine {

void SkinnedMeshRenderer::SetSkin(std::shared_ptr<const Skin> skin,
                                  std::vector<SceneObject*> joints) {
    _skin = std::move(skin);
    _joints = std::move(joints);
    Object().MarkChanged();
}

void SkinnedMeshRenderer::JointMatrices(std::vector<glm::mat4>& out) const {
    out.assign(_joints.size(), glm::mat4(1.0f));
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (_joints[i] == nullptr) {
            continue;
        }
        // Without a skin, or with fewer matrices than joints, the joint's own world matrix is used
        // rather than reading past the end.
        glm::mat4 inverseBind = _skin && i < _skin->inverseBindMatrices.size()
                                    ? _skin->inverseBindMatrices[i]
                                    : glm::mat4(1.0f);
        out[i] = _joints[i]->WorldMatrix() * inverseBind;
    }
}

}  // namespace vc::engine
