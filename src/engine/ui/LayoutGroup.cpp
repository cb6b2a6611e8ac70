/*
 * Lines up a group's active children in a row or column, optionally resizing them and the group
 * itself. The setters store a value and mark the group dirty in the tree; the work is done in
 * Arrange, which measures the children, fits the group, shares out spare room and then places each
 * child. Sizes travel upwards: Arrange stores the content size, and an enclosing group reads it as
 * this element's preferred size, so inner groups need arranging before outer ones.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vc::engine {
namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

const LayoutGroup* GroupOf(const UIElement& e) {
    // If both kinds are present and enabled, the horizontal one wins.
    if (const auto* h = e.Get<HorizontalLayoutGroup>(); h != nullptr && h->Enabled()) {
        return h;
    }
    if (const auto* v = e.Get<VerticalLayoutGroup>(); v != nullptr && v->Enabled()) {
        return v;
    }
    return nullptr;
}

// What a child would like to be: its text, its own group's content, or what it is now.
Vector2 PreferredSize(const UIElement& child, float maxWidth) {
    Vector2 current = child.Transform().Size();
    if (const LayoutGroup* group = GroupOf(child)) {
        Vector2 content = group->ContentSize();
        // Only a fitted axis follows the content; on the other the nested group keeps the size it
        // has now.
        return {group->FitWidth() ? content.x : current.x,
                group->FitHeight() ? content.y : current.y};
    }
    if (const Text* text = child.Get<Text>(); text != nullptr && text->Enabled()) {
        return text->PreferredSize(maxWidth);
    }
    return current;
}

}  // namespace

LayoutGroup::~LayoutGroup() = default;

void LayoutGroup::OnAttached() {
    Tree().AddLayoutGroup(this);
    Tree().MarkLayoutDirty(Element(), true);
}
void LayoutGroup::OnDetaching() {
    Tree().RemoveLayoutGroup(this);
}

void LayoutGroup::OnEnabledChanged() {
    // Its element's preferred size changes with it, so the group above is affected as well.
    if (Attached()) {
        Tree().MarkLayoutDirty(Element(), true);
    }
}

void LayoutGroup::Changed() {
    // Settings may change before the group is attached. Nothing is lost by not marking it then,
    // because OnAttached marks the layout dirty.
    if (Attached()) {
        Tree().MarkGroupDirty(this);
    }
}

void LayoutGroup::SetPadding(const LayoutPadding& padding) {
    _padding = padding;
    Changed();
}
void LayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    Changed();
}
void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Changed();
}
void LayoutGroup::SetReverseArrangement(bool value) {
    _reverse = value;
    Changed();
}
void LayoutGroup::SetChildControlSize(bool width, bool height) {
    _control[0] = width;
    _control[1] = height;
    Changed();
}
void LayoutGroup::SetChildForceExpand(bool width, bool height) {
    _expand[0] = width;
    _expand[1] = height;
    Changed();
}
void LayoutGroup::SetFitToContent(bool width, bool height) {
    _fit[0] = width;
    _fit[1] = height;
    Changed();
}

void LayoutGroup::CopySettings(LayoutGroup& to) const {
    to._padding = _padding;
    to._spacing = _spacing;
    to._alignment = _alignment;
    to._reverse = _reverse;
    for (int axis = 0; axis < 2; ++axis) {
        to._control[axis] = _control[axis];
        to._expand[axis] = _expand[axis];
        to._fit[axis] = _fit[axis];
    }
    to.Changed();
}

bool LayoutGroup::Arrange() {
    UIElement& self = Element();
    RectTransform& st = self.Transform();
    // Axis 0 is x and 1 is y. The rest is written in terms of main and cross, so one routine
    // serves rows and columns.
    const int main = _axis;
    const int cross = 1 - _axis;

    std::vector<UIElement*> children;
    for (const auto& child : self.Children()) {
        // Inactive children take neither room nor spacing, and their transforms are left alone.
        if (child->ActiveSelf()) {
            children.push_back(child.get());
        }
    }
    // Reversed before measuring, so that sizes[i] keeps belonging to children[i].
    if (_reverse) {
        std::reverse(children.begin(), children.end());
    }

    Vector2 padStart{_padding.left, _padding.top};  // main-axis start is left or top
    Vector2 padTotal{_padding.left + _padding.right, _padding.top + _padding.bottom};
    Vector2 own = st.Size();
    Vector2 available = own - padTotal;

    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    float mainTotal = 0.0f;
    float crossMax = 0.0f;
    for (UIElement* child : children) {
        Vector2 current = child->Transform().Size();
        // Measuring is skipped when neither axis is controlled. A column passes its inner width so
        // that text can be measured against it; a row passes 0 instead.
        bool needPreferred = _control[0] || _control[1];
        Vector2 preferred =
            needPreferred ? PreferredSize(*child, main == 0 ? 0.0f : Axis(available, 0)) : current;
        Vector2 size = current;
        Axis(size, main) = _control[main] ? Axis(preferred, main) : Axis(current, main);
        // On the cross axis, expanding replaces the preferred size with the full inner size. It
        // has no effect unless that axis is also controlled.
        if (_control[cross]) {
            Axis(size, cross) = _expand[cross] ? Axis(available, cross) : Axis(preferred, cross);
        }
        sizes.push_back(size);
        mainTotal += Axis(size, main);
        crossMax = std::max(crossMax, Axis(size, cross));
    }
    std::size_t n = children.size();
    // There is one gap fewer than children: three of 100 with a spacing of 10 need 320. The guard
    // also keeps n - 1 from wrapping around when there are none.
    if (n > 1) {
        mainTotal += _spacing * static_cast<float>(n - 1);
    }

    // Fitting changes our own size first, so alignment below uses the fitted box.
    bool changed = false;
    Vector2 content = padTotal;
    Axis(content, main) += mainTotal;
    Axis(content, cross) += crossMax;
    _contentSize = content;
    if (_fit[0] || _fit[1]) {
        Vector2 fitted{_fit[0] ? content.x : own.x, _fit[1] ? content.y : own.y};
        if (fitted != own) {
            st.SetSize(fitted);
            changed = true;
            own = st.Size();
            available = own - padTotal;
        }
    }

    float spare = Axis(available, main) - mainTotal;
    float slot = 0.0f;  // equal slots when expanding without size control
    // Take 420 available and three children of 100 without spacing, which leaves 120 spare. With
    // size control each child grows to 140. Without it each keeps 100 inside a slot of 140, where
    // centred alignment moves it in by 20. Spare is then zeroed so that it is not used a second
    // time for alignment.
    if (_expand[main] && spare > 0.0f && n > 0) {
        if (_control[main]) {
            float extra = spare / static_cast<float>(n);
            for (Vector2& size : sizes) {
                Axis(size, main) += extra;
            }
        } else {
            slot = spare / static_cast<float>(n);
        }
        spare = 0.0f;
    }
    float mainFraction = main == 0 ? HorizontalFraction(_alignment) : VerticalFraction(_alignment);
    float crossFraction = main == 0 ? VerticalFraction(_alignment) : HorizontalFraction(_alignment);
    // When the children are too long, spare is negative and counts as 0, so the row starts at the
    // padding and overflows only at its end.
    float cursor = Axis(padStart, main) + std::max(0.0f, spare) * mainFraction;

    for (std::size_t i = 0; i < n; ++i) {
        RectTransform& ct = children[i]->Transform();
        Vector2 size = sizes[i];
        float mainOffset = cursor + slot * mainFraction;
        // Not clamped, unlike the main axis: a centred child of 140 in a space of 100 sticks out
        // by 20 on both sides.
        float crossOffset =
            Axis(padStart, cross) + (Axis(available, cross) - Axis(size, cross)) * crossFraction;
        // Offsets run from the top-left corner: x grows right, "down" is negative y.
        Vector2 fromTopLeft =
            main == 0 ? Vector2{mainOffset, crossOffset} : Vector2{crossOffset, mainOffset};
        Vector2 pivot = ct.Pivot();
        // The position is that of the pivot. A 100 x 40 child with a centred pivot, 10 from the
        // left and 20 from the top, lands at (60, -40).
        Vector2 position{fromTopLeft.x + pivot.x * size.x,
                         -(fromTopLeft.y + (1.0f - pivot.y) * size.y)};
        // Read before the setters below overwrite them, so that the return value reports real
        // changes only.
        Vector2 beforePos = ct.AnchoredPosition();
        Vector2 beforeSize = ct.SizeDelta();
        Vector2 beforeMin = ct.AnchorMin();
        Vector2 beforeMax = ct.AnchorMax();
        // With both anchors on the parent's top-left corner, the size delta is the child's full
        // size and the position counts from that corner, whatever anchors the child had before.
        ct.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        ct.SetSizeDelta(size);
        ct.SetAnchoredPosition(position);
        changed = changed || beforePos != position || beforeSize != size ||
                  beforeMin != Vector2{0.0f, 1.0f} || beforeMax != Vector2{0.0f, 1.0f};
        cursor += Axis(size, main) + slot + _spacing;
    }
    return changed;
}

}  // namespace vc::engine
