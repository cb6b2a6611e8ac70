#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/Enums/BloggersEnum.h"

namespace vc {

class CharacterAnimationController;

// A room where a collaboration is filmed: the guest is shown, the scene plays while the video
// records, and every tap on the recording speeds it up.
class CollabRoomController : public engine::Component {
public:
    engine::Vector3 CollabStartPoint() const { return _collabStartPoint; }

    virtual void PrepareCollab(BloggersEnum blogger) = 0;
    // `character` is optional until the character joins the scene.
    virtual void StartCollab(CharacterAnimationController* character) = 0;
    virtual void FinishCollab() = 0;
    virtual void BoostCollab() = 0;

    engine::Vector3 _collabStartPoint;

protected:
    CollabRoomController() = default;
};

}  // namespace vc
