#pragma once

#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/GenderEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class AudioManager;

// The gender page of the account setup: two character cards; the chosen one is marked.
class GenderPanel final : public engine::Component {
public:
    engine::Action<GenderEnum> SelectGenderAction;

    void Awake() override;
    void OnDestroy() override;

    // Finds the cards in the gender page of the setup layout (unless the scene set them) and
    // binds them. Safe to call again.
    void Bind(engine::UIElement* page);
    // Marks the card of this gender without announcing it.
    void ShowSelection(GenderEnum gender);

    // Set in the scene, or found by Bind.
    engine::ElementRef _selectMaleButton;
    engine::ElementRef _selectFemaleButton;
    engine::ElementRef _selectedMaleImage;
    engine::ElementRef _selectedFemaleImage;
    // Null: the scene's AudioManager.
    AudioManager* _audioManager = nullptr;

private:
    void Unbind();
    void Select(GenderEnum gender);

    std::vector<std::pair<engine::ElementRef, engine::SubscriptionToken>> _clicks;
};

}  // namespace vc
