#pragma once

#include <memory>
#include <vector>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Skin.h"

namespace vc::engine {

class SceneObject;

// A mesh deformed by joints, which are ordinary scene objects an Animator moves.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    const std::shared_ptr<const Skin>& GetSkin() const { return _skin; }
    const std::vector<SceneObject*>& Joints() const { return _joints; }
    void SetSkin(std::shared_ptr<const Skin> skin, std::vector<SceneObject*> joints);

    // World-space joint matrices (joint world × inverse bind); a missing joint gives identity.
    void JointMatrices(std::vector<glm::mat4>& out) const;

private:
    std::shared_ptr<const Skin> _skin;
    std::vector<SceneObject*> _joints;
};

}  // namespace vc::engine
