/*
 * Builds a header's layout and opens or closes it through its canvas group. Until LoadLayout or
 * the scene has set that group, OpenHeader and CloseHeader do nothing.
 */
#include "game/UI/Headers/BaseUIHeader.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc {

engine::CanvasGroup* BaseUIHeader::Group() const {
    return _canvasGroup.Get<engine::CanvasGroup>();
}

engine::UIElement* BaseUIHeader::LoadLayout(const std::string& file,
                                            engine::UILayoutResult& layout) {
    if (Engine().ui == nullptr) {
        return nullptr;
    }
    engine::UIElement& uiRoot = Engine().ui->Root();
    // Without a main screen the layout goes directly under the interface root.
    engine::UIElement* mainScreen = uiRoot.Find("MainScreen");
    engine::UILayoutLoader loader;
    loader.SetLocalization(Engine().localization);
    layout = loader.LoadFile(file, mainScreen != nullptr ? *mainScreen : uiRoot);
    engine::UIElement* root = layout.Root();
    // A layout without a root leaves a group set earlier in place.
    if (root != nullptr) {
        _canvasGroup = root;
    }
    return root;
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
