#pragma once

#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc {

class GameManager;

// A vertical fold-out of secondary buttons behind an arrow. Absent while a video is actively
// recording; it keeps its folded or unfolded state meanwhile.
class DropdownMenuPanel final : public engine::Component {
public:
    struct Refs {
        GameManager& game;
    };
    // Once, before Awake.
    void Bind(const Refs& refs) { _gameManager = &refs.game; }

    // Builds the layout when the scene set no items, binds the arrow and follows the
    // recording events.
    void Awake() override;
    void OnDestroy() override;

    bool IsOpen() const { return _isOpen; }

    // Set in the scene, or taken from the layout by name.
    std::vector<engine::ElementRef> _dropdownItems;
    engine::ElementRef _baseDropdownItemTransform;
    engine::ElementRef _dropdownButtonTransform;
    engine::ElementRef _openDropdownButton;
    float _step = 100.0f;
    float _duration = 1.0f;
    bool _isOpen = false;
    engine::Vector3 _dropdownButtonRotation{0.0f, 0.0f, -180.0f};
    // The whole menu, deactivated while hidden.
    engine::ElementRef _menuObject;
    std::string _layoutFile = "dropdown_menu.json";

private:
    void BuildFromLayout();
    void OnArrowClicked();
    void Unfold();
    void Fold();
    void StopMotion();
    void SetShown(bool shown);
    void MoveHeight(const engine::ElementRef& element, float height, bool hideAfter);
    void Turn(const engine::ElementRef& element, float degrees);
    float FoldedHeight() const;

    GameManager* _gameManager = nullptr;
    // TODO(feature): attention items; their controller marks the menu's buttons.
    engine::Subscriptions _subs;
};

}  // namespace vc
