/*
 * Builds ready-wired controls from elements and components. Each builder creates a placed box
 * under the parent, adds the components and child parts, and then hands the parts to the control
 * that drives them. The parent owns the result, so the returned reference is valid only as long as
 * the element stays in the tree. Colours, radii and font sizes set here are starting values that
 * callers can change afterwards.
 */
#include "engine/ui/UIFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

namespace {

UIElement& Box(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
               Vector2 size) {
    // The new element becomes the last sibling, so it is drawn over those already there.
    UIElement& e = parent.CreateChild(std::move(name));
    e.Transform().Place(anchor, position, size);
    return e;
}

Text& StretchedText(UIElement& parent, std::string name, std::string_view value, float fontSize,
                    float inset) {
    UIElement& e = parent.CreateChild(std::move(name));
    // The inset goes to two of the four margins and the other two stay zero. The text follows the
    // parent's size instead of having its own.
    e.Transform().Stretch(inset, 0.0f, inset, 0.0f);
    Text& text = e.Add<Text>();
    text.SetText(std::string(value));
    text.SetFontSize(fontSize);
    return text;
}

}  // namespace

UIElement& UIFactory::Panel(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
                            Vector2 size, Color color) {
    UIElement& e = Box(parent, std::move(name), anchor, position, size);
    e.Add<Image>().SetColor(color);
    return e;
}

UIElement& UIFactory::Label(UIElement& parent, std::string name, std::string_view text,
                            Vector2 anchor, Vector2 position, Vector2 size, float fontSize) {
    UIElement& e = Box(parent, std::move(name), anchor, position, size);
    Text& t = e.Add<Text>();
    t.SetText(std::string(text));
    t.SetFontSize(fontSize);
    return e;
}

UIElement& UIFactory::Button(UIElement& parent, std::string name, std::string_view label,
                             Vector2 anchor, Vector2 position, Vector2 size) {
    UIElement& e = Box(parent, std::move(name), anchor, position, size);
    Image& image = e.Add<Image>();
    image.SetCornerRadius(24.0f);
    // The qualified name is needed: inside this function plain Button means the builder, not the
    // component. The same holds for Slider, Toggle and InputField below.
    e.Add<vc::engine::Button>();
    StretchedText(e, "Label", label, 40.0f, 12.0f);
    return e;
}

UIElement& UIFactory::Slider(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
                             Vector2 size) {
    UIElement& e = Box(parent, std::move(name), anchor, position, size);
    Image& back = e.Add<Image>();
    back.SetColor(Color{0.85f, 0.85f, 0.85f, 1.0f});
    // Half the height rounds the ends fully: a bar 40 high gets a radius of 20.
    back.SetCornerRadius(size.y * 0.5f);
    UIElement& fillArea = e.CreateChild("FillArea");
    fillArea.Transform().Stretch();
    UIElement& fill = fillArea.CreateChild("Fill");
    fill.Transform().SetSizeDelta({0.0f, 0.0f});
    Image& fillImage = fill.Add<Image>();
    fillImage.SetColor(Color{0.2f, 0.7f, 0.3f, 1.0f});
    fillImage.SetCornerRadius(size.y * 0.5f);
    // The fill takes no hits, so a press on it falls through to the bar's own image beneath.
    fillImage.SetRaycastTarget(false);
    UIElement& handleArea = e.CreateChild("HandleArea");
    handleArea.Transform().Stretch();
    UIElement& handle = handleArea.CreateChild("Handle");
    // The handle is wider than the bar is high. For a height of 40 it gets a width of 56, and the
    // radius of 28 set below is half of that.
    handle.Transform().SetSizeDelta({size.y * 1.4f, 0.0f});
    Image& handleImage = handle.Add<Image>();
    handleImage.SetCornerRadius(size.y * 0.7f);
    auto& slider = e.Add<vc::engine::Slider>();
    // Both parts are grandchildren of the slider, each in a stretched area of its own that serves
    // as its frame of reference.
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    return e;
}

UIElement& UIFactory::Toggle(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
                             Vector2 size) {
    UIElement& e = Box(parent, std::move(name), anchor, position, size);
    e.Add<Image>().SetCornerRadius(12.0f);
    UIElement& check = e.CreateChild("Checkmark");
    check.Transform().Stretch(8.0f, 8.0f, 8.0f, 8.0f);
    Image& mark = check.Add<Image>();
    mark.SetColor(Color{0.2f, 0.7f, 0.3f, 1.0f});
    // Hits go past the mark to the box below it, so the mark never stands in the way of a press.
    mark.SetRaycastTarget(false);
    // A new toggle is off and SetGraphic applies that at once, so the checkmark starts hidden.
    e.Add<vc::engine::Toggle>().SetGraphic(&check);
    return e;
}

UIElement& UIFactory::ScrollView(UIElement& parent, std::string name, Vector2 anchor,
                                 Vector2 position, Vector2 size) {
    UIElement& e = Box(parent, std::move(name), anchor, position, size);
    // Full transparency does not matter here, since hit testing looks at the enabled and raycast
    // flags and not at the colour.
    e.Add<Image>().SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});  // catches drags between rows
    UIElement& content = e.CreateChild("Content");
    // Both anchors sit on the top edge and span its width, so a width delta of zero means full
    // width.
    content.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the
    // first row where it is.
    content.Transform().SetPivot({0.5f, 1.0f});
    content.Transform().SetAnchoredPosition({0.0f, 0.0f});
    // The content starts as high as the view, so there is nothing to scroll until someone makes it
    // taller.
    content.Transform().SetSizeDelta({0.0f, size.y});
    auto& scroll = e.Add<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetContent(&content);
    return e;
}

UIElement& UIFactory::InputField(UIElement& parent, std::string name, std::string_view placeholder,
                                 Vector2 anchor, Vector2 position, Vector2 size) {
    UIElement& e = Box(parent, std::move(name), anchor, position, size);
    e.Add<Image>().SetCornerRadius(16.0f);
    Text& text = StretchedText(e, "Text", "", 40.0f, 20.0f);
    text.SetAlignment(TextAnchor::MiddleLeft);
    // The entry stays on a single line, however long it grows.
    text.SetWrap(false);
    Text& hint = StretchedText(e, "Placeholder", placeholder, 40.0f, 20.0f);
    hint.SetAlignment(TextAnchor::MiddleLeft);
    hint.SetColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
    auto& field = e.Add<vc::engine::InputField>();
    // The names must match those given to StretchedText above, or the field would be handed null.
    field.SetTextElement(e.FindChild("Text"));
    field.SetPlaceholderElement(e.FindChild("Placeholder"));
    // The field receives the hint as well as the text element that shows it.
    field.SetPlaceholder(std::string(placeholder));
    return e;
}

}  // namespace vc::engine
