#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GraphicTypes.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/UIComponent.h"

namespace vc::engine {

// A text label. With rich text on (the default) the string may hold <sprite name=X>,
// <sprite=N>, <size=N>, <color=#RRGGBB[AA]>, <b> tags (see RichText); the parsed runs are cached
// until the string or the base style changes. Not a raycast target unless asked.
class Text final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::Text;
    UIComponentKind Kind() const override { return kKind; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    // A text on one line (no wrapping) shrinks down to this size to fit its width rather than
    // overflow; 0 keeps the font size whatever the width.
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size);
    // The factor (<= 1) the runs are drawn at so that one line fits `width`.
    float FitScale(float width) const;
    const vc::engine::Color& Color() const { return _color; }
    void SetColor(const vc::engine::Color& color);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    bool RichText() const { return _richText; }
    void SetRichText(bool rich);

    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { _overflow = overflow; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) {
        _raycastTarget = value;
        LayersChanged();
    }

    const std::vector<TextRun>& Runs() const;
    // Size of the laid-out text; wraps at maxWidth when wrapping is on (0: no limit).
    Vector2 PreferredSize(float maxWidth = 0.0f) const;

private:
    void CopyTo(UIElement& target, const CloneMap& map) const override;
    void Invalidate();

    std::string _text;
    float _fontSize = 36.0f;
    float _minFontSize = 0.0f;
    vc::engine::Color _color = vc::engine::Color::Black();
    bool _bold = false;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    TextOverflow _overflow = TextOverflow::Overflow;
    bool _raycastTarget = false;

    mutable std::vector<TextRun> _runs;
    mutable bool _runsValid = false;
    // The last FitScale answer; the natural width is measured again only when the text changes.
    mutable float _naturalWidth = -1.0f;
};

}  // namespace vc::engine
