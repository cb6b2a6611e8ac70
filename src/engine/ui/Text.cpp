/*
 * Turns a label's string and base style into styled runs, and measures those runs for layout and
 * for shrinking one line to fit. Setters that can alter the measured size call Invalidate, which
 * drops the cached runs and natural width and marks the layout dirty. Nothing is parsed or
 * measured at that point: Runs() and FitScale() refill their caches when next asked.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/format/ValidUtf8.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc::engine {

void Text::SetText(std::string text) {
    if (!IsValidUtf8(text)) {
        text = ValidUtf8(text);  // typed or stored text may carry stray bytes
    }
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

void Text::SetFontSize(float size) {
    // The size == size test is false for NaN, which would otherwise slip past the comparison and
    // be clamped to 0.
    if (size != _fontSize && size == size) {
        _fontSize = std::max(0.0f, size);
        Invalidate();
    }
}

void Text::SetMinFontSize(float size) {
    if (size != _minFontSize && size == size) {
        _minFontSize = std::max(0.0f, size);
        Invalidate();
    }
}

// With font size 36, minimum 24 and natural width 200, a width of 150 gives 0.75; a width of 100
// gives 24/36, about 0.67, not 0.5, so the line still overflows.
float Text::FitScale(float width) const {
    if (_minFontSize <= 0.0f || _wrap || _fontSize <= 0.0f || !Attached()) {
        return 1.0f;
    }
    if (_naturalWidth < 0.0f) {
        _naturalWidth = PreferredSize().x;
    }
    if (_naturalWidth <= width || _naturalWidth <= 0.0f) {
        return 1.0f;
    }
    return std::max(width / _naturalWidth, std::min(1.0f, _minFontSize / _fontSize));
}

void Text::SetColor(const vc::engine::Color& color) {
    if (!(color == _color)) {
        _color = color;
        _runsValid = false;  // runs carry resolved colours; sizes are unchanged
    }
}

void Text::SetBold(bool bold) {
    if (bold != _bold) {
        _bold = bold;
        Invalidate();
    }
}

void Text::SetRichText(bool rich) {
    if (rich != _richText) {
        _richText = rich;
        Invalidate();
    }
}

void Text::SetWrap(bool wrap) {
    if (wrap != _wrap) {
        _wrap = wrap;
        Invalidate();
    }
}

// Detached texts have no tree to notify, so there just the caches are dropped.
void Text::Invalidate() {
    _runsValid = false;
    _naturalWidth = -1.0f;
    if (Attached()) {
        Tree().MarkLayoutDirty(Element(), false);
    }
}

void Text::CopyTo(UIElement& target, const CloneMap&) const {
    Text& c = target.Add<Text>();
    c._text = _text;
    c._fontSize = _fontSize;
    c._minFontSize = _minFontSize;
    c._color = _color;
    c._bold = _bold;
    c._richText = _richText;
    c._alignment = _alignment;
    c._wrap = _wrap;
    c._overflow = _overflow;
    c._raycastTarget = _raycastTarget;
    c.Invalidate();
}

// The returned reference is to the cache, whose contents change at the next rebuild.
const std::vector<TextRun>& Text::Runs() const {
    if (!_runsValid) {
        RichTextStyle style{_fontSize, _color, _bold};
        if (_richText) {
            RichText::Parse(_text, style, _runs);
        } else {
            RichText::Plain(_text, style, _runs);
        }
        _runsValid = true;
    }
    return _runs;
}

Vector2 Text::PreferredSize(float maxWidth) const {
    TextLayoutOptions options;
    options.box = {_wrap ? maxWidth : 0.0f, 0.0f};
    options.wrap = _wrap;
    TextLayoutResult result;
    TextLayout::Layout(Runs(), options, Tree().Measurer(), result);
    return result.size;
}

}  // namespace vc::engine
