#pragma once

#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/GenderEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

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

private:
    void Unbind();
    void Select(GenderEnum gender);

    engine::Subscriptions _clicks;
};

}  // namespace vc
