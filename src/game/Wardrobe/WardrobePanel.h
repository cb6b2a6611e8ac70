#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Subscriptions.h"
#include "game/Enums/WardrobeCatergoryEnum.h"
#include "game/Enums/WardrobePageEnum.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class AudioManager;
class WardrobeManager;
class WardrobeSelector;
class WardrobeShopUIController;
class WardrobeUIController;

// The clothes panel: the owned page and the shop page under two tabs, over the character in
// the wardrobe room. It reopens on the page it was closed on.
class WardrobePanel final : public BaseUIPanel {
public:
    struct Refs {
        WardrobeManager& manager;
        WardrobeUIController& wardrobePage;
        WardrobeShopUIController& shopPage;
        WardrobeSelector& wardrobeSelector;
        WardrobeSelector& shopSelector;
        AudioManager* audio = nullptr;  // optional
    };

    // The first-run tutorial's item: the first glasses in the shop.
    static constexpr WardrobeCatergoryEnum kTutorialCategory = WardrobeCatergoryEnum::Glasses;
    static constexpr std::uint32_t kTutorialIndex = 1;

    // The paw button: the player asks for the pet shop.
    engine::Action<> PetShopOpenAction;

    WardrobePanel();
    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    void OpenPanel() override;
    void ForceClosePanel();
    void OpenPanelForTutorial();
    void ClaimItemForTutorial();
    WardrobePageEnum CurrentPage() const { return _currentWardrobePageEnum; }

    std::string _layoutFile = "wardrobe.json";
    std::string _selectWardrobePageSprite = "button";
    std::string _unselectWardrobePageSprite = "button_grey";

private:
    void OnPageSelected(WardrobePageEnum page);
    void ShowTabs();

    WardrobeManager* _wardrobeManager = nullptr;
    WardrobeUIController* _wardrobeUIController = nullptr;
    WardrobeShopUIController* _wardrobeShopUIController = nullptr;
    WardrobeSelector* _wardrobeSelector = nullptr;
    WardrobeSelector* _shopSelector = nullptr;
    AudioManager* _audioManager = nullptr;
    engine::ElementRef _closeWardrobeButton;
    engine::ElementRef _wardrobePageImage;
    engine::ElementRef _shopPageImage;
    WardrobePageEnum _currentWardrobePageEnum = WardrobePageEnum::Wardrobe;
    engine::Subscriptions _subs;
};

}  // namespace vc
