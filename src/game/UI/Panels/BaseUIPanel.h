#pragma once

#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/UIPanelEnum.h"

namespace vc::engine {
class Canvas;
class UIElement;
}  // namespace vc::engine

namespace vc {

// A full or partial overlay, shown while its canvas is enabled. Opening an open panel raises
// PanelOpenedAction again and closing a closed one PanelClosedAction again: listeners must
// tolerate repeats.
class BaseUIPanel : public engine::Component {
public:
    engine::Action<> PanelClosedAction;
    engine::Action<> PanelOpenedAction;

    UIPanelEnum PanelType() const { return _panelType; }
    bool IsCanvasEnable() const;

    virtual void OpenPanel();
    virtual void ClosePanel();

    // Overrides call this too: it stops following language changes.
    void OnDestroy() override;

    // Set in the scene: the element carrying the panel's canvas, and the panel's label.
    engine::ElementRef _selfCanvas;
    UIPanelEnum _panelType = UIPanelEnum::Default;

protected:
    BaseUIPanel() = default;

    engine::Canvas* SelfCanvas() const;
    // Builds content/ui/<file> under the UI root (the theme and labels of the engine); the root
    // element is returned, and it becomes the panel's canvas when it has one and none is set.
    // Its fixed labels follow language changes.
    engine::UIElement* BuildLayout(const std::string& file);
    // What BuildLayout built, with the file's own sections.
    const engine::UILayoutResult& Layout() const { return _layout; }
    // The same, with the templates of `templateFile` (a file of shared templates) available.
    engine::UIElement* BuildLayout(const std::string& file, const std::string& templateFile);
    // Points `part` at the element at `path` below `root`, unless the scene already set it;
    // a layout without that element is logged.
    void BindPart(const engine::UIElement& root, engine::ElementRef& part,
                  std::string_view path) const;

private:
    engine::UILayoutResult _layout;
    engine::Subscriptions _layoutSubs;
};

}  // namespace vc
