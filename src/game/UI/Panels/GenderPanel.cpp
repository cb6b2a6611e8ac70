/*
 * Turns a tap on one of two cards into a marked choice and an event carrying the gender. Bind can
 * run from Awake or be called with a page, and drops the earlier click handlers each time.
 */
#include "game/UI/Panels/GenderPanel.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"

namespace vc {
namespace {

void SetShown(const engine::ElementRef& ref, bool shown) {
    if (engine::UIElement* e = ref.Get()) {
        e->SetActive(shown);
    }
}

}  // namespace

void GenderPanel::Awake() {
    // The setup panel binds the cards to its layout; cards the scene set bind here.
    if (_selectMaleButton || _selectFemaleButton) {
        // No page is passed, so only the references already set are used.
        Bind(nullptr);
    }
}

void GenderPanel::OnDestroy() {
    Unbind();
}

void GenderPanel::Bind(engine::UIElement* page) {
    // Without this, binding a second time would make one tap raise the event twice.
    Unbind();
    if (page != nullptr) {
        // Only empty references are looked up, so those set in the scene win over the page.
        auto find = [page](engine::ElementRef& ref, std::string_view path) {
            if (!ref) {
                ref = page->Find(path);
            }
        };
        find(_selectMaleButton, "Cards/Male");
        find(_selectFemaleButton, "Cards/Female");
        find(_selectedMaleImage, "Cards/Male/Selected");
        find(_selectedFemaleImage, "Cards/Female/Selected");
    }
    const std::pair<engine::ElementRef*, GenderEnum> cards[] = {
        {&_selectMaleButton, GenderEnum::Male}, {&_selectFemaleButton, GenderEnum::Female}};
    for (const auto& [ref, gender] : cards) {
        engine::Button* button = ref->Get<engine::Button>();
        // A card without a button is reported, and the other one is still bound.
        if (button == nullptr) {
            engine::Log::Error("GenderPanel: the " + EnumName(gender) + " card has no button");
            continue;
        }
        const GenderEnum chosen = gender;
        _clicks.Add(button->onClick, [this, chosen] { Select(chosen); });
    }
}

void GenderPanel::Unbind() {
    _clicks.Clear();
}

void GenderPanel::ShowSelection(GenderEnum gender) {
    // Both marks are set on every call, which clears the previous choice.
    SetShown(_selectedMaleImage, gender == GenderEnum::Male);
    SetShown(_selectedFemaleImage, gender == GenderEnum::Female);
}

void GenderPanel::Select(GenderEnum gender) {
    // The mark moves before the event is raised, so listeners find the cards already up to date.
    ShowSelection(gender);
    SelectGenderAction.Invoke(gender);
}

}  // namespace vc
