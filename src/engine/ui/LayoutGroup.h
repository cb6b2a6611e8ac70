#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/GraphicTypes.h"
#include "engine/ui/UIComponent.h"

namespace vc::engine {

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Lines up the active children along one axis (left to right, or top to bottom), with padding,
// spacing and alignment. The group drives its children's anchors (top-left), positions and, with
// the control flags, sizes; scale and rotation are left alone so animations do not disturb it.
//   controlChildSize: a child's size along an axis is its preferred size (a Text's text, a nested
//     group's content, otherwise its current size).
//   childForceExpand: along the main axis, spare space is shared out (as size when the size is
//     controlled, else as equal slots); across it, a controlled child fills the group.
//   fitToContent: the group's own size along the axis becomes its content size (a list that
//     grows with its rows, as scroll content).
// Runs in the tree's layout pass, deepest groups first.
class LayoutGroup : public UIComponent {
public:
    ~LayoutGroup() override;

    const LayoutPadding& Padding() const { return _padding; }
    void SetPadding(const LayoutPadding& padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    TextAnchor ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor alignment);
    bool ReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value);

    bool ChildControlWidth() const { return _control[0]; }
    bool ChildControlHeight() const { return _control[1]; }
    void SetChildControlSize(bool width, bool height);
    bool ChildForceExpandWidth() const { return _expand[0]; }
    bool ChildForceExpandHeight() const { return _expand[1]; }
    void SetChildForceExpand(bool width, bool height);
    bool FitWidth() const { return _fit[0]; }
    bool FitHeight() const { return _fit[1]; }
    void SetFitToContent(bool width, bool height);

    // Size of the children plus padding, as of the last layout pass.
    Vector2 ContentSize() const { return _contentSize; }

    // Arranges the children now; true when anything moved.
    bool Arrange();

protected:
    explicit LayoutGroup(int axis) : _axis(axis) {}

    // Copies this group's settings to another group of the same axis.
    void CopySettings(LayoutGroup& to) const;

private:
    friend class UITree;

    void OnAttached() override;
    void OnDetaching() override;
    void OnEnabledChanged() override;
    void Changed();

    int _axis;  // 0 horizontal, 1 vertical
    LayoutPadding _padding;
    float _spacing = 0.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _reverse = false;
    bool _control[2] = {false, false};
    bool _expand[2] = {false, false};
    bool _fit[2] = {false, false};
    Vector2 _contentSize;
    bool _dirty = true;  // waits for the next layout pass
};

}  // namespace vc::engine
