/*
 * Connects the tutorial's clothing steps to the wardrobe by filling the tutorial's hooks with
 * small lambdas. They capture references to the manager and the panel themselves, so these two
 * must outlive the hooks, while the Refs struct need not.
 */
#include "game/Managers/WardrobeTutorial.h"

#include "game/Wardrobe/WardrobeManager.h"
#include "game/Wardrobe/WardrobePanel.h"

namespace vc {

void WardrobeTutorial::AddHooks(const Refs& refs, TutorialManager::Hooks& hooks) {
    hooks.canOfferWardrobeItem = [&manager = refs.manager] {
        return manager.IsForSale(WardrobePanel::kTutorialCategory, WardrobePanel::kTutorialIndex);
    };
    hooks.openWardrobe = [&panel = refs.panel] { panel.OpenPanelForTutorial(); };
    hooks.listenWardrobeClosed = [&panel = refs.panel](engine::Subscriptions& subs,
                                                       const std::function<void()>& press) {
        // The subscription goes into the caller's own list, so the caller decides how long it
        // lasts.
        subs.Add(panel.PanelClosedAction, press);
    };
    hooks.claimWardrobeItem = [&panel = refs.panel] { panel.ClaimItemForTutorial(); };
    hooks.closeWardrobe = [&panel = refs.panel] {
        // The player may have closed it first.
        if (panel.IsCanvasEnable()) {
            panel.ForceClosePanel();
        }
    };
}

}  // namespace vc
