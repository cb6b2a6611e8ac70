/*
 * Builds one button per category found in the bound row and animates their sizes when the choice
 * changes. A tap travels from the button's action to CategorySelect, which queues a scale
 * animation for each button and then announces the category. Update advances the queue and applies
 * the final sprite and tap state.
 */
#include "game/Wardrobe/WardrobeSelector.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/ui/UIElement.h"
#include "game/Enums/EnumInfo.h"

namespace vc {

void WardrobeSelector::Awake() {
    if (_row == nullptr) {
        return;
    }
    for (const auto& member : EnumInfo<WardrobeCatergoryEnum>::kMembers) {
        // Elements are matched by the enum member's name; categories without one are skipped.
        if (engine::UIElement* e = _row->Find(member.name)) {
            auto button = std::make_unique<WardrobeSelectorButton>(*e, member.value);
            _subs.Add(button->SelectCategoryAction,
                      [this](WardrobeCatergoryEnum c) { CategorySelect(c); });
            _wardrobeSelectorButtons.push_back(std::move(button));
        }
    }
    if (!_wardrobeSelectorButtons.empty()) {
        // Marks the first button found as chosen without invoking SelectCategoryAction.
        StartScale(*_wardrobeSelectorButtons.front(), 1.0f, _buttonScale, false);
    }
}

void WardrobeSelector::CategorySelect(WardrobeCatergoryEnum category) {
    // Old animations are dropped so that two of them can't drive the same button.
    _animations.clear();
    for (const auto& button : _wardrobeSelectorButtons) {
        engine::UIElement* e = button->SelfTransform();
        float now = e != nullptr ? e->Transform().LocalScale().x : 1.0f;
        if (button->WardrobeCatergoryEnum() == category) {
            StartScale(*button, 1.0f, _buttonScale, false);
        } else {
            // Shrinking starts from the current size, so an interrupted growth doesn't jump. A
            // button already at 1 still runs, which restores its sprite and taps.
            StartScale(*button, now, 1.0f, true);
        }
    }
    SelectCategoryAction.Invoke(category);
}

void WardrobeSelector::StartScale(WardrobeSelectorButton& button, float from, float to,
                                  bool interactable) {
    double now =
        HasEngine() && Engine().clock != nullptr ? Engine().clock->RealtimeSinceStartup() : 0.0;
    _animations.push_back({&button, from, to, now, interactable});
}

void WardrobeSelector::Update() {
    if (_animations.empty() || Engine().clock == nullptr) {
        return;
    }
    double now = Engine().clock->RealtimeSinceStartup();
    std::erase_if(_animations, [&](const ScaleAnimation& a) {
        // The "speed" is a duration: at 0.3, an elapsed 0.15 gives t = 0.5, so growth from 1 to
        // 1.25 stands at 1.125. Zero or less finishes at once.
        float t = _buttonScaleSpeed > 0.0f ? float((now - a.start) / _buttonScaleSpeed) : 1.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        if (engine::UIElement* e = a.button->SelfTransform()) {
            e->Transform().SetLocalScale(a.from + (a.to - a.from) * t);
        }
        if (t < 1.0f) {
            return false;
        }
        a.button->EnableButtonInteractable(a.interactable);
        a.button->SetBackImageSprite(a.interactable ? _backUnSelectSprite : _backSelectSprite);
        return true;
    });
}

}  // namespace vc
