/*
 * Edits a field's text and mirrors it into the text and placeholder elements. SetText, typing,
 * backspace and a changed limit all go through Assign, which repairs the encoding, cuts to the
 * limit, stores, refreshes the elements and then notifies. Focus itself is kept by the tree, so at
 * most one field reacts to keys.
 */
#include "engine/ui/InputField.h"

#include "engine/format/ValidUtf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Utf8.h"

namespace vc::engine {

namespace {
constexpr float kCaretBlinkSeconds = 0.53f;
}

InputField::~InputField() = default;

void InputField::CopyTo(UIElement& target, const CloneMap& map) const {
    InputField& c = target.Add<InputField>();
    CopySelectable(c);
    c._text = _text;
    c._placeholder = _placeholder;
    c._characterLimit = _characterLimit;
    // The references are translated to the copy's own elements; otherwise refreshing the clone
    // would write into the source's text.
    c._textElement = map(_textElement.Get());
    c._placeholderElement = map(_placeholderElement.Get());
}

void InputField::Assign(std::string text, bool notify) {
    if (!IsValidUtf8(text)) {
        text = ValidUtf8(text);  // what reaches the name and the save is always text
    }
    if (_characterLimit > 0) {
        // The limit counts code points but resize counts bytes. With a limit of 2, "éab" keeps 3
        // bytes, as the é takes two.
        text.resize(Utf8::PrefixBytes(text, static_cast<std::size_t>(_characterLimit)));
    }
    // Compared after the cut, so typing "d" into "abc" at a limit of 3 raises no event.
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    Refresh();
    if (notify) {
        std::string copy = _text;  // a handler may destroy the field
        onValueChanged.Invoke(copy);
    }
}

void InputField::SetText(std::string text) {
    Assign(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Assign(std::move(text), false);
}

void InputField::SetPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Assigning the current text again makes a lowered limit shorten it at once.
    Assign(_text, true);
}

void InputField::SetTextElement(UIElement* element) {
    _textElement = element;
    if (element != nullptr) {
        // What the player types is shown as typed, tags included.
        element->Add<vc::engine::Text>().SetRichText(false);
    }
    Refresh();
}

void InputField::SetPlaceholderElement(UIElement* element) {
    _placeholderElement = element;
    Refresh();
}

void InputField::Refresh() {
    if (UIElement* element = _textElement.Get()) {
        element->Add<vc::engine::Text>().SetText(_text);
    }
    if (UIElement* element = _placeholderElement.Get()) {
        if (auto* text = element->Get<vc::engine::Text>();
            text != nullptr && !_placeholder.empty()) {
            text->SetText(_placeholder);
        }
        element->SetActive(_text.empty());
    }
}

bool InputField::IsFocused() const {
    return Attached() && Tree().FocusedInputField() == this;
}

void InputField::Focus() {
    if (Attached() && IsInteractable()) {
        Tree().SetFocus(this);
    }
}

void InputField::Unfocus() {
    if (IsFocused()) {
        Tree().SetFocus(nullptr);
    }
}

void InputField::Type(std::string_view utf8) {
    if (!IsFocused()) {
        return;
    }
    // Edited as a copy: changing _text in place would make Assign see no difference and skip both
    // refresh and event.
    std::string text = _text;
    Utf8::AppendPrintable(text, utf8);
    ResetCaret();
    Assign(std::move(text), true);
}

void InputField::Backspace() {
    if (!IsFocused() || _text.empty()) {
        return;
    }
    std::string text = _text;
    text.resize(Utf8::LastCodePointStart(text));
    // Comes before Assign, because a handler called from there may destroy this field.
    ResetCaret();
    Assign(std::move(text), true);
}

void InputField::BlinkTick(float dt) {
    _caretTime += dt;
    // A long frame can span several blinks: from 0, a step of 1.2 toggles twice and leaves 0.14.
    while (_caretTime >= kCaretBlinkSeconds) {
        _caretTime -= kCaretBlinkSeconds;
        _caretOn = !_caretOn;
    }
}

}  // namespace vc::engine
