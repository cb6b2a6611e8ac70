/*
 * Slides a column of items and their arrow between a folded and an unfolded layout, and shows or
 * hides the whole menu as recording goes on. Awake takes the parts from the scene or the layout,
 * then subscribes to the arrow and to the game manager, which Bind must have set. Every fold or
 * unfold first stops the running tweens, which all carry this component as their target, and then
 * starts new ones from the current positions.
 */
#include "game/UI/Panels/DropdownMenuPanel.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/GameManager.h"
#include "game/UI/Custom/ElementTweens.h"

namespace vc {

void DropdownMenuPanel::Awake() {
    // Items set in the scene, or an empty file name, keep the layout from being built.
    if (_dropdownItems.empty() && !_layoutFile.empty()) {
        BuildFromLayout();
    }
    if (auto* button = _openDropdownButton.Get<engine::Button>()) {
        _subs.Add(button->onClick, [this] { OnArrowClicked(); });
    } else {
        engine::Log::Error("DropdownMenuPanel: no arrow button");
    }
    // The menu is shown while recording is paused or finished, and hidden when it starts or
    // continues.
    const std::pair<engine::Action<>*, bool> reactions[] = {
        {&_gameManager->PauseRecordAction, true},
        {&_gameManager->ContinueRecordAction, false},
        {&_gameManager->FinishRecordAction, true},
        {&_gameManager->StartRecordAction, false},
    };
    for (const auto& [event, shown] : reactions) {
        _subs.Add(*event, [this, show = shown] { SetShown(show); });
    }
}

void DropdownMenuPanel::OnDestroy() {
    _subs.Clear();
    // Stopped here so that no tween started by this component keeps running after it.
    StopMotion();
}

void DropdownMenuPanel::BuildFromLayout() {
    if (!HasEngine() || Engine().ui == nullptr) {
        return;
    }
    engine::UILayoutLoader loader;
    loader.SetTheme(Engine().theme);
    loader.SetLocalization(Engine().localization);
    engine::UIElement* root = loader.LoadFile(_layoutFile, Engine().ui->Root()).Root();
    if (root == nullptr) {
        return;
    }
    _menuObject = root;
    if (engine::UIElement* items = root->Find("Items")) {
        for (std::size_t i = 0; i < items->ChildCount(); ++i) {
            _dropdownItems.emplace_back(items->Child(i));
        }
    }
    _baseDropdownItemTransform = root->Find("Base");
    // The same element is both the part that moves and turns and, below, the button that is
    // tapped.
    _dropdownButtonTransform = root->Find("Arrow");
    _openDropdownButton = root->Find("Arrow");
}

float DropdownMenuPanel::FoldedHeight() const {
    engine::UIElement* base = _baseDropdownItemTransform.Get();
    // Without a base element the fold point is height 0.
    return base != nullptr ? base->Transform().AnchoredPosition().y : 0.0f;
}

void DropdownMenuPanel::SetShown(bool shown) {
    if (engine::UIElement* menu = _menuObject.Get()) {
        menu->SetActive(shown);
    }
}

void DropdownMenuPanel::OnArrowClicked() {
    if (_isOpen) {
        Fold();
    } else {
        Unfold();
    }
}

void DropdownMenuPanel::StopMotion() {
    if (HasEngine() && Engine().tweens != nullptr) {
        Engine().tweens->KillTarget(this);
    }
}

// A tap during a motion starts the other one from where things are; the stopped fold must not
// hide items afterwards.
void DropdownMenuPanel::Unfold() {
    StopMotion();
    const float folded = FoldedHeight();
    for (std::size_t i = 0; i < _dropdownItems.size(); ++i) {
        if (engine::UIElement* item = _dropdownItems[i].Get()) {
            item->SetActive(true);
        }
        // Item 0 stays at the fold point and each later one sits a step lower: with a fold height
        // of 0 and a step of 100, three items end at 0, -100 and -200.
        MoveHeight(_dropdownItems[i], folded - _step * static_cast<float>(i), false);
    }
    const float count = static_cast<float>(_dropdownItems.size());
    // The arrow's height depends on the step and the item count, not on the fold height. Three
    // items with a step of 100 give -33.3 - 150, about -183.3.
    MoveHeight(_dropdownButtonTransform, _step / -3.0f + count * _step * -0.5f, false);
    Turn(_dropdownButtonTransform, _dropdownButtonRotation.z);
    // The state flips when the motion starts, not when it ends, so a tap halfway through reverses
    // it.
    _isOpen = true;
}

void DropdownMenuPanel::Fold() {
    StopMotion();
    const float folded = FoldedHeight();
    for (std::size_t i = 0; i < _dropdownItems.size(); ++i) {
        // Every item gathers at the fold point, and all but the first are hidden on arrival. The
        // first stays visible as the face of the folded menu.
        MoveHeight(_dropdownItems[i], folded, i > 0);
    }
    MoveHeight(_dropdownButtonTransform, folded * 0.5f, false);
    Turn(_dropdownButtonTransform, 0.0f);
    _isOpen = false;
}

void DropdownMenuPanel::MoveHeight(const engine::ElementRef& element, float height,
                                   bool hideAfter) {
    if (!element || !HasEngine() || Engine().tweens == nullptr) {
        return;
    }
    // The callback holds its own copy of the reference and resolves it again on completion,
    // because the element may be gone by then.
    ElementTweens::AnchoredHeightTo(*Engine().tweens, element, height, _duration)
        .SetTarget(this)
        .OnComplete([element, hideAfter] {
            engine::UIElement* e = element.Get();
            if (hideAfter && e != nullptr) {
                e->SetActive(false);
            }
        });
}

void DropdownMenuPanel::Turn(const engine::ElementRef& element, float degrees) {
    if (element && HasEngine() && Engine().tweens != nullptr) {
        ElementTweens::RotationTo(*Engine().tweens, element, degrees, _duration).SetTarget(this);
    }
}

}  // namespace vc
