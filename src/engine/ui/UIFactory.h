#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace vc::engine {

class UIElement;

// Builders for the usual control shapes, so panels do not repeat the wiring. Each creates the
// element under `parent` placed at `anchor` with `position` and `size` (change the transform
// afterwards for other placements) and returns it; the parts are named children:
//   Button:     Image + Button, child "Label" (Text, stretched)
//   Slider:     Image + Slider, "FillArea/Fill" (Image), "HandleArea/Handle" (Image)
//   Toggle:     Image + Toggle, child "Checkmark" (Image, the toggle's graphic)
//   ScrollView: Image + ScrollRect (vertical), child "Content" (top-anchored, full width)
//   InputField: Image + InputField, children "Text" and "Placeholder" (Text)
namespace UIFactory {
UIElement& Panel(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
                 Vector2 size, Color color = Color::White());
UIElement& Label(UIElement& parent, std::string name, std::string_view text, Vector2 anchor,
                 Vector2 position, Vector2 size, float fontSize = 36.0f);
UIElement& Button(UIElement& parent, std::string name, std::string_view label, Vector2 anchor,
                  Vector2 position, Vector2 size);
UIElement& Slider(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
                  Vector2 size);
UIElement& Toggle(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
                  Vector2 size);
UIElement& ScrollView(UIElement& parent, std::string name, Vector2 anchor, Vector2 position,
                      Vector2 size);
UIElement& InputField(UIElement& parent, std::string name, std::string_view placeholder,
                      Vector2 anchor, Vector2 position, Vector2 size);
}  // namespace UIFactory

}  // namespace vc::engine
