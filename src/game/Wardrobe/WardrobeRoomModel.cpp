/*
 * Switches the dressing room on and off through the rooms manager and owns the setup of the
 * purchase confetti. Awake builds the emitter once under the world's root, and each purchase
 * replays it. Bind must come before EnableRoom or DisableRoom, which use the manager unchecked.
 */
#include "game/Wardrobe/WardrobeRoomModel.h"

#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/Managers/RoomsManager.h"

namespace vc {

void WardrobeRoomModel::Awake() {
    if (Engine().world == nullptr) {
        return;
    }
    engine::SceneObject& holder = Engine().world->Root().CreateChild("WardrobeFeedback");
    holder.SetLocalPosition(_feedbackPosition);
    engine::ParticleEmitter::Settings confetti;
    confetti.duration = 0.8f;
    confetti.bursts = {{0.0f, 60}, {0.15f, 30}};
    confetti.lifetime = 1.3f;
    confetti.startSpeed = 3.2f;
    confetti.spreadAngle = 55.0f;
    confetti.shapeRadius = 0.2f;
    confetti.gravity = {0.0f, -5.0f, 0.0f};
    confetti.startSize = 0.08f;
    confetti.endSize = 0.03f;
    confetti.startColor = engine::Color::FromHex("#FFD166");
    // Zero alpha at the end makes the pieces fade out as they shrink.
    confetti.endColor = engine::Color::FromHex("#FF5A92").WithAlpha(0.0f);
    _purchaseFeedback = &holder.AddComponent<engine::ParticleEmitter>(confetti);
}

void WardrobeRoomModel::EnableRoom() {
    _roomsManager->EnableWardrobeRoom();
}

void WardrobeRoomModel::DisableRoom() {
    _roomsManager->DisableWardrobeRoom();
}

// Without a world Awake creates no emitter, and this call then does nothing.
void WardrobeRoomModel::SetPurchaseFeedback() {
    if (_purchaseFeedback != nullptr) {
        _purchaseFeedback->Play();
    }
}

}  // namespace vc
