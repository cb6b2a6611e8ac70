/*
 * Joins the two clothes pages, their category rows and the tab buttons into one panel. Awake
 * builds the layout and hands each controller and selector its elements, then subscribes to the
 * close, pet shop and page-change events. _currentWardrobePageEnum decides which page and tab are
 * shown, and it outlives closing. Bind has to come before Awake, which uses the bound controllers
 * and selectors without checking them.
 */
#include "game/Wardrobe/WardrobePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Managers/AudioManager.h"
#include "game/Wardrobe/WardrobeManager.h"
#include "game/Wardrobe/WardrobeSelector.h"
#include "game/Wardrobe/WardrobeShopUIController.h"
#include "game/Wardrobe/WardrobeUIController.h"

namespace vc {
namespace {

void SetSprite(const engine::ElementRef& ref, const std::string& sprite) {
    if (engine::UIElement* e = ref.Get()) {
        if (auto* image = e->Get<engine::Image>()) {
            image->SetSprite(sprite);
        }
    }
}

// Looks for the text on a descendant called "Label", not on the tab itself; a missing element or
// component leaves the colour as it was.
void SetLabelColor(const engine::ElementRef& ref, const engine::Color& color) {
    if (engine::UIElement* e = ref.Get()) {
        if (engine::UIElement* label = e->Find("Label")) {
            if (auto* text = label->Get<engine::Text>()) {
                text->SetColor(color);
            }
        }
    }
}

}  // namespace

WardrobePanel::WardrobePanel() {
    _panelType = UIPanelEnum::Wardrobe;
}

// Stores the addresses of the referenced objects, so they must outlive the panel's use of them.
// Only audio may be null, and it is passed on to both pages.
void WardrobePanel::Bind(const Refs& refs) {
    _wardrobeManager = &refs.manager;
    _wardrobeUIController = &refs.wardrobePage;
    _wardrobeShopUIController = &refs.shopPage;
    _wardrobeSelector = &refs.wardrobeSelector;
    _shopSelector = &refs.shopSelector;
    _audioManager = refs.audio;
    _wardrobeUIController->SetAudio(_audioManager);
    _wardrobeShopUIController->SetAudio(_audioManager);
}

// Has to run before Awake of the selectors and the shop controller, since those read the row and
// buy button handed over here once, in their own Awake. If the layout can't be built, nothing is
// bound or subscribed.
void WardrobePanel::Awake() {
    engine::UIElement* root = BuildLayout(_layoutFile);
    if (root == nullptr) {
        return;
    }
    BindPart(*root, _closeWardrobeButton, "Close");
    BindPart(*root, _wardrobePageImage, "Sheet/WardrobeTab");
    BindPart(*root, _shopPageImage, "Sheet/ShopTab");
    std::string file = engine::UILayoutLoader::DefaultDirectory() + "/" + _layoutFile;
    engine::UIElement* ownedPage = root->Find("Sheet/WardrobePage");
    engine::UIElement* shopPage = root->Find("Sheet/ShopPage");
    _wardrobeUIController->BindPage(ownedPage, _wardrobePageImage.Get(), file);
    _wardrobeShopUIController->BindPage(shopPage, _shopPageImage.Get(), file);
    _wardrobeShopUIController->BindBuyButton(root->Find("Sheet/ShopPage/Buy"),
                                             root->Find("Sheet/ShopPage/Buy/Price"));
    // A missing page gives its selector a null row, and that selector then creates no buttons.
    _wardrobeSelector->BindRow(ownedPage != nullptr ? ownedPage->Find("Selector") : nullptr);
    _shopSelector->BindRow(shopPage != nullptr ? shopPage->Find("Selector") : nullptr);
    if (engine::UIElement* close = _closeWardrobeButton.Get()) {
        if (auto* button = close->Get<engine::Button>()) {
            _subs.Add(button->onClick, [this] { ForceClosePanel(); });
        }
    }
    if (engine::UIElement* paw = root->Find("PetShop")) {
        if (auto* button = paw->Get<engine::Button>()) {
            _subs.Add(button->onClick, [this] { PetShopOpenAction.Invoke(); });
        }
    }
    _subs.Add(_wardrobeUIController->SelectWardrobePageAction,
              [this](WardrobePageEnum page) { OnPageSelected(page); });
    _subs.Add(_wardrobeShopUIController->SelectWardrobePageAction,
              [this](WardrobePageEnum page) { OnPageSelected(page); });
}

// The handlers capture this panel, so they are dropped before the base class tears down.
void WardrobePanel::OnDestroy() {
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void WardrobePanel::OnPageSelected(WardrobePageEnum page) {
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(SoundEnum::ButtonClick);
    }
    // Both pages go off before one comes on, so they are not enabled together. Turning the shop
    // off also clears its highlight and hides the buy button.
    _wardrobeUIController->EnableCanvas(false);
    _wardrobeShopUIController->EnableCanvas(false);
    _currentWardrobePageEnum = page;
    // Reads _currentWardrobePageEnum, so the field must be updated first.
    ShowTabs();
    if (page == WardrobePageEnum::Wardrobe) {
        _wardrobeManager->WearDressedItem();
        _wardrobeUIController->EnableCanvas(true);
    } else {
        _wardrobeShopUIController->EnableCanvas(true);
    }
}

void WardrobePanel::ShowTabs() {
    bool shop = _currentWardrobePageEnum == WardrobePageEnum::Shop;
    SetSprite(_shopPageImage, shop ? _selectWardrobePageSprite : _unselectWardrobePageSprite);
    SetSprite(_wardrobePageImage, shop ? _unselectWardrobePageSprite : _selectWardrobePageSprite);
    const engine::Color light = engine::Color::White();
    const engine::Color dark = engine::Color::FromHex("#4A3B57");
    SetLabelColor(_shopPageImage, shop ? light : dark);
    SetLabelColor(_wardrobePageImage, shop ? dark : light);
}

// Shows whichever page the field holds. It doesn't go through OnPageSelected, so opening plays no
// click from here and doesn't call WearDressedItem.
void WardrobePanel::OpenPanel() {
    BaseUIPanel::OpenPanel();
    ShowTabs();
    bool shop = _currentWardrobePageEnum == WardrobePageEnum::Shop;
    _wardrobeUIController->EnableCanvas(!shop);
    _wardrobeShopUIController->EnableCanvas(shop);
}

// The page field is left alone, which is what lets the next OpenPanel return to the same page.
void WardrobePanel::ForceClosePanel() {
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(SoundEnum::ButtonClick);
    }
    _wardrobeManager->WearDressedItem();
    _wardrobeUIController->EnableCanvas(false);
    _wardrobeShopUIController->EnableCanvas(false);
    ClosePanel();
}

void WardrobePanel::OpenPanelForTutorial() {
    if (IsCanvasEnable()) {
        // Opened by the player's own tap: only the page changes, the room is already entered.
        if (_currentWardrobePageEnum != WardrobePageEnum::Shop) {
            OnPageSelected(WardrobePageEnum::Shop);
        }
    } else {
        // Set before OpenPanel, which picks the page from this field.
        _currentWardrobePageEnum = WardrobePageEnum::Shop;
        OpenPanel();
    }
    // Selection comes after the page switch because switching first disables the shop page, and
    // that would remove the highlight and hide the buy button again.
    _wardrobeShopUIController->SelectCategory(kTutorialCategory);
    _wardrobeShopUIController->SelectShopItem(kTutorialCategory, kTutorialIndex);
}

// Raises the purchase event directly, skipping the buy button's handler with its sound and its
// check that the selected item still has a cell.
void WardrobePanel::ClaimItemForTutorial() {
    _wardrobeShopUIController->BuyShopItemAction.Invoke(kTutorialCategory, kTutorialIndex);
}

}  // namespace vc
