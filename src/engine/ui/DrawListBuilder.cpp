/*
 * Turns the element tree into a flat list of draw commands. Build empties the list, collects the
 * layers and starts one recursive walk per layer, which hands the accumulated alpha and clip
 * rectangle down by value, so siblings do not affect each other. An element writes its own image
 * and text before its children, which therefore land on top of it. Sizes are converted from
 * element units to reference units on the way, and the components themselves are left unchanged.
 */
#include "engine/ui/DrawListBuilder.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ReferenceViewport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UITree.h"

namespace vc::engine {
namespace {

constexpr float kMinAlpha = 1.0f / 512.0f;
constexpr float kCaretWidth = 4.0f;

// The unrotated box of an element in reference units, centred where its rectangle's centre lands.
Rect WorldBox(const RectTransform& t, float& rotation, float& scale) {
    // Size comes from the scale of each axis, and the smaller one becomes the single factor for
    // radii, shadows and fonts. A 100 x 50 element scaled by 2 and 1 gives a 200 x 50 box and a
    // factor of 1.
    const Affine2& m = t.LocalToWorld();
    Rect local = t.LocalRect();
    Vector2 axis = m.AxisScale();
    Vector2 size{local.width * axis.x, local.height * axis.y};
    Vector2 centre = m.TransformPoint(local.Center());
    rotation = (m.b == 0.0f && m.c == 0.0f) ? 0.0f : m.RotationDegrees();
    scale = std::min(axis.x, axis.y);
    return Rect{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

void DrawListBuilder::Build() {
    _list.Clear();
    _tree.CollectLayers();
    Rect screen{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
    for (const UITree::Layer& layer : _tree._layers) {
        // Canvas groups above a layer still fade it.
        float alpha = 1.0f;
        // The walk enters at the layer root and never passes its ancestors, so their alpha is
        // gathered here: two groups of 0.5 above give 0.25. It starts at the parent because
        // DrawElement applies the root's own group; starting at the root would count that one
        // twice.
        for (const UIElement* e = layer.root->Parent(); e != nullptr; e = e->Parent()) {
            if (const CanvasGroup* group = e->Get<CanvasGroup>(); group && group->Enabled()) {
                alpha *= group->Alpha();
            }
        }
        DrawElement(*layer.root, alpha, screen, layer.root != &_tree.Root());
    }
}

void DrawListBuilder::DrawElement(UIElement& element, float alpha, const Rect& clip,
                                  bool canvasLayer) {
    if (const CanvasGroup* group = element.Get<CanvasGroup>(); group && group->Enabled()) {
        alpha *= group->Alpha();
    }
    // Group alpha is at most 1, so nothing further down could become more visible and the whole
    // subtree can be dropped.
    if (alpha < kMinAlpha) {
        return;
    }
    const RectTransform& t = element.Transform();
    Rect bounds = t.WorldRect();
    Rect local = t.LocalRect();  // a collapsed or inverted rectangle shows nothing
    // This decides only about the element's own image and text. Children may reach outside their
    // parent, so they are still visited when it is off the clip or has no area.
    bool visible = local.width > 0.0f && local.height > 0.0f && bounds.Overlaps(clip);
    if (visible) {
        float rotation = 0.0f;
        float scale = 1.0f;
        Rect box = WorldBox(t, rotation, scale);
        DrawImage(element, alpha, box, rotation, scale);
        DrawText(element, alpha, box, rotation, scale);
    }

    Rect childClip = clip;
    bool clips = UITree::ClipsChildren(element);
    if (clips) {
        childClip = Rect::Intersect(clip, bounds);
        // Push and pop must stay paired. The pair is written even when the clip leaves no width
        // and the children are skipped, and there is no return between the two.
        DrawCommand& push = _list.Add(DrawCommandType::PushClip);
        push.rect = childClip;
    }
    if (!clips || childClip.width > 0.0f) {
        for (const auto& child : element.Children()) {
            if (child->ActiveSelf() && !UITree::StartsOwnLayer(*child, canvasLayer)) {
                DrawElement(*child, alpha, childClip, canvasLayer);
            }
        }
    }
    // Drawn after the children so that the caret lies over the field's text, and before the pop so
    // that the field's own clip still applies.
    if (const InputField* field = element.Get<InputField>(); field && field->CaretVisible()) {
        DrawCaret(element, childClip);
    }
    if (clips) {
        _list.Add(DrawCommandType::PopClip);
    }
}

void DrawListBuilder::DrawImage(UIElement& element, float alpha, const Rect& box, float rotation,
                                float scale) {
    const Image* image = element.Get<Image>();
    if (image == nullptr || !image->Enabled()) {
        return;
    }
    Color color = image->Color();
    if (const Selectable* selectable = UITree::SelectableOf(element)) {
        color = color * selectable->CurrentTint();
    }
    color.a *= alpha;
    // Returning here drops the shadow as well, so a fully transparent image casts none.
    if (color.a < kMinAlpha) {
        return;
    }
    bool sprite = !image->Sprite().empty();
    DrawCommand& cmd = _list.Add(sprite ? DrawCommandType::Image : DrawCommandType::RoundedRect);
    cmd.rect = box;
    cmd.rotation = rotation;
    cmd.color = color;
    cmd.cornerRadius = image->CornerRadius() * scale;
    cmd.shadow = image->Shadow();
    // The shadow fades with the canvas groups only; the image's own alpha and the selectable's
    // tint do not reach it.
    cmd.shadow.color.a *= alpha;
    cmd.shadow.offset *= scale;
    cmd.shadow.blur *= scale;
    cmd.shadow.spread *= scale;
    cmd.fill = image->Fill();
    cmd.uvRect = image->UvRect();
    cmd.preserveAspect = image->PreserveAspect();
    if (sprite) {
        // The cmd reference stays valid because AddString grows the string storage, not the
        // command vector. Another call to Add before this point could leave it dangling.
        cmd.sprite = _list.AddString(image->Sprite());
    }
}

void DrawListBuilder::DrawText(UIElement& element, float alpha, const Rect& box, float rotation,
                               float scale) {
    const Text* text = element.Get<Text>();
    if (text == nullptr || !text->Enabled() || text->GetText().empty()) {
        return;
    }
    const std::vector<TextRun>& runs = text->Runs();
    if (runs.empty()) {
        return;
    }
    DrawCommand& cmd = _list.Add(DrawCommandType::Text);
    cmd.rect = box;
    cmd.rotation = rotation;
    cmd.color = text->Color();
    cmd.color.a *= alpha;
    // FitScale gets the width with the scale divided out, and the guard avoids dividing by zero.
    // For a 300 wide box at scale 1.5 it is asked about 200; if it answers 0.5, the final factor
    // is 0.75 and a 20 unit font becomes 15.
    if (scale > 0.0f) {
        scale *= text->FitScale(box.width / scale);
    }
    cmd.fontSize = text->FontSize() * scale;
    cmd.alignment = text->Alignment();
    cmd.wrap = text->Wrap();
    cmd.overflow = text->Overflow();
    cmd.bold = text->Bold();
    cmd.runCount = static_cast<std::uint32_t>(runs.size());
    const std::vector<std::string>& spriteNames = _tree.SpriteIndexNames();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::uint32_t index = _list.AddRun(runs[i]);
        // Nothing else adds runs during this loop, so the indices are consecutive and firstRun
        // with runCount describes them all.
        if (i == 0) {
            cmd.firstRun = index;
        }
        TextRun& copy = _list.RunAt(index);
        copy.fontSize *= scale;
        copy.color.a *= alpha;
        // A sprite run that carries only a number gets its name from the tree's table. A number
        // outside the table leaves the name empty.
        if (copy.kind == TextRunKind::Sprite && copy.text.empty() && copy.spriteIndex >= 0 &&
            static_cast<std::size_t>(copy.spriteIndex) < spriteNames.size()) {
            copy.text = spriteNames[static_cast<std::size_t>(copy.spriteIndex)];
        }
    }
}

void DrawListBuilder::DrawCaret(UIElement& fieldElement, const Rect& clip) {
    const InputField* field = fieldElement.Get<InputField>();
    UIElement* textElement = field->TextElement();
    if (textElement == nullptr || !textElement->ActiveInHierarchy()) {
        return;
    }
    const Text* text = textElement->Get<Text>();
    if (text == nullptr) {
        return;
    }
    const RectTransform& t = textElement->Transform();
    Rect local = t.LocalRect();
    TextLayoutOptions options;
    // The layout is done in the text element's local units with its unscaled runs; the transform
    // is applied to the finished caret rectangle further down.
    options.box = local.Size();
    options.alignment = text->Alignment();
    options.wrap = text->Wrap();
    TextLayout::Layout(text->Runs(), options, _tree.Measurer(), _layout);
    const TextMeasurer& measurer = _tree.Measurer();
    float lineHeight = measurer.LineHeight(text->FontSize());
    // The caret sits after the last character, or where the first would go.
    float x = local.width * HorizontalFraction(text->Alignment());
    // Used as it stands when the layout has no lines. With middle alignment, a height of 100 and a
    // line height of 40, the caret starts 30 below the top.
    float top = (local.height - lineHeight) * VerticalFraction(text->Alignment());
    if (!_layout.lines.empty()) {
        const TextLine& line = _layout.lines.back();
        x = line.pieceCount > 0 ? _layout.pieces[line.firstPiece + line.pieceCount - 1].x +
                                      _layout.pieces[line.firstPiece + line.pieceCount - 1].width
                                : x;
        top = line.top;
        lineHeight = line.height;
    }
    // Layout offsets count down from the top while local y grows upwards, so the bottom edge is
    // found by subtraction: YMax 50, top 30 and line height 40 give -20.
    Rect caretLocal{local.x + x, local.YMax() - top - lineHeight, kCaretWidth, lineHeight};
    Rect world = t.LocalToWorld().TransformBounds(caretLocal);
    if (!world.Overlaps(clip)) {
        return;
    }
    DrawCommand& cmd = _list.Add(DrawCommandType::RoundedRect);
    cmd.rect = world;
    cmd.color = text->Color();
}

}  // namespace vc::engine
