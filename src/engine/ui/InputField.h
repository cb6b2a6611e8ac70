#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ElementRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace vc::engine {

// A single-line text entry. A press focuses it (the tree has at most one focused field); typed
// text is appended at the end and backspace removes the last character. Losing focus or Enter
// ends the edit and raises onEndEdit. The text and placeholder are shown by the Text components
// of the text and placeholder elements (usually children); the placeholder only while empty.
class InputField final : public Selectable {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::InputField;
    UIComponentKind Kind() const override { return kKind; }
    ~InputField() override;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    const std::string& Placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string placeholder);
    // Maximum number of characters (code points); 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    UIElement* TextElement() const { return _textElement.Get(); }
    void SetTextElement(UIElement* element);
    UIElement* PlaceholderElement() const { return _placeholderElement.Get(); }
    void SetPlaceholderElement(UIElement* element);

    bool IsFocused() const;
    void Focus();
    // Ends the edit if focused.
    void Unfocus();
    bool CaretVisible() const { return IsFocused() && _caretOn; }

    // Keyboard input while focused. Control characters and malformed UTF-8 are dropped.
    void Type(std::string_view utf8);
    void Backspace();

protected:
    void OnPress(Vector2 /*position*/) override { Focus(); }

private:
    friend class UITree;
    void CopyTo(UIElement& target, const CloneMap& map) const override;
    void Assign(std::string text, bool notify);
    void Refresh();
    void BlinkTick(float dt);
    void ResetCaret() {
        _caretOn = true;
        _caretTime = 0.0f;
    }

    std::string _text;
    std::string _placeholder;
    int _characterLimit = 0;
    ElementRef _textElement;
    ElementRef _placeholderElement;
    bool _caretOn = true;
    float _caretTime = 0.0f;
};

}  // namespace vc::engine
