#pragma once

#include <glm/vec3.hpp>

#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "game/Modules/RotationSystem/Swipe.h"

namespace vc::engine {
class SceneObject;
}

namespace vc {

class RoomsManager;

// Drag to turn: while the press area is held, the object turns about the vertical axis at a
// speed that grows with how far the pointer is from the press point (dragging right turns it
// clockwise seen from above); after release it waits, then turns back to where it was when
// the controller was enabled. A new press stops the return.
class RotationController final : public engine::Component {
public:
    // Optional: with the rooms manager the controller turns the wardrobe's podium (where the
    // character stands) through the scene's tap area while the wardrobe is shown.
    struct Refs {
        RoomsManager* rooms = nullptr;
    };

    void Bind(const Refs& refs) { _roomsManager = refs.rooms; }
    void Update() override;
    void OnDestroy() override;

    // Attaches to the press area and remembers the object's rotation; false detaches.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsDragging() const { return _isDrag; }

    void OnPress(engine::Vector2 point);
    void OnRelease();

    engine::ElementRef _inputTrigger;
    engine::SceneObject* _rotationTransform = nullptr;
    float _rotationSpeed = 1.0f;
    float _backRotationDelay = 1.0f;
    float _backRotationDuration = 1.0f;

private:
    engine::Routine TurnBack();
    void FollowWardrobe();

    RoomsManager* _roomsManager = nullptr;
    bool _enabled = false;
    bool _isDrag = false;
    Swipe _swipe;
    glm::vec3 _defaultRotation{0.0f};
    engine::RoutineHandle _backRotation;
    engine::Subscriptions _subs;
};

}  // namespace vc
