#include "game/UI/Headers/BaseUIHeader.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"

namespace vc {

engine::CanvasGroup* BaseUIHeader::Group() const {
    return _canvasGroup.Get<engine::CanvasGroup>();
}

void BaseUIHeader::OpenHeader() {
    if (engine::CanvasGroup* group = Group()) {
        group->SetAlpha(Alpha1);
        group->SetInteractable(true);
    }
}

void BaseUIHeader::CloseHeader() {
    if (engine::CanvasGroup* group = Group()) {
        group->SetAlpha(Alpha0);
        group->SetInteractable(false);
    }
}

}  // namespace vc
