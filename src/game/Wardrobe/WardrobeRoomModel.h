#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/Enums/RoomEnum.h"

namespace vc::engine {
class Camera;
class Light;
class ParticleEmitter;
}  // namespace vc::engine

namespace vc {

class RoomsManager;

// The dressing room shown while the wardrobe or the pet shop is open, with a burst of
// confetti over the podium for each purchase.
class WardrobeRoomModel final : public engine::Component {
public:
    struct Refs {
        RoomsManager& rooms;
    };

    void Bind(const Refs& refs) { _roomsManager = &refs.rooms; }
    void Awake() override;

    void EnableRoom();
    void DisableRoom();
    void SetPurchaseFeedback();
    RoomEnum GetRoomEnum() const { return _roomEnum; }
    engine::ParticleEmitter* PurchaseFeedback() const { return _purchaseFeedback; }

    glm::vec3 _feedbackPosition{0.3f, 1.2f, -0.3f};

private:
    RoomsManager* _roomsManager = nullptr;
    engine::ParticleEmitter* _purchaseFeedback = nullptr;
    RoomEnum _roomEnum = RoomEnum::Default;
};

}  // namespace vc
