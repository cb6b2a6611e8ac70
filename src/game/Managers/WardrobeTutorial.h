#pragma once

#include "game/Managers/TutorialManager.h"

namespace vc {

class WardrobeManager;
class WardrobePanel;

// The tutorial's first piece of clothing (the wardrobe panel's tutorial item): the shop opens
// on it and it is bought through the shop's own purchase. It costs nothing, so a new player who has
// just spent the first video's coins on the first room item can take it.
class WardrobeTutorial final {
public:
    struct Refs {
        WardrobeManager& manager;
        WardrobePanel& panel;
    };

    // Fills the hooks of the clothing steps.
    static void AddHooks(const Refs& refs, TutorialManager::Hooks& hooks);
};

}  // namespace vc
