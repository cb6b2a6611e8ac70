/*
 * Adds components to a UI element from the "components" object of a layout and sets their
 * properties. It is driven by tables: one lists the component kinds in creation order, and each
 * kind has a table of fields that pairs a property name with a function applying it. Apply walks
 * the kinds, Add creates the component, and ApplyFields runs its field table. Values are read
 * through the builder, whose readers return false for a value they reject, and the setter is then
 * skipped. References to other elements are only queued in the builder, and their setters run in
 * its Finish.
 */
#include "engine/ui/layout/LayoutComponents.h"

#include <algorithm>
#include <array>

#include "engine/assets/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutBuilder.h"

namespace vc::engine {
namespace {

using Json = nlohmann::json;
using Builder = LayoutBuilder;
using Where = LayoutValueReader::Where;
using Group = LayoutValueReader::Group;

// One property of a component: its name in the layout and how it is applied.
template <typename C>
struct Field {
    std::string_view name;
    // A plain function pointer, so only functions and lambdas without captures fit. Whatever a
    // field needs has to come in through the arguments: the builder for reading and reporting, the
    // component, the JSON value and the place to name in errors.
    void (*apply)(Builder&, C&, const Json&, const Where&);
};

// The enumerations as layouts spell them.
constexpr std::array<Named<TextAnchor>, 9> kAnchors{{
    {"UpperLeft", TextAnchor::UpperLeft},
    {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter},
    {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},
    {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};
constexpr std::array<Named<ImageFillMethod>, 4> kFillMethods{{
    {"None", ImageFillMethod::None},
    {"Horizontal", ImageFillMethod::Horizontal},
    {"Vertical", ImageFillMethod::Vertical},
    {"Radial360", ImageFillMethod::Radial360},
}};
constexpr std::array<Named<TextOverflow>, 3> kOverflows{{
    {"Overflow", TextOverflow::Overflow},
    {"Truncate", TextOverflow::Truncate},
    {"Ellipsis", TextOverflow::Ellipsis},
}};
constexpr std::array<Named<SliderDirection>, 4> kDirections{{
    {"LeftToRight", SliderDirection::LeftToRight},
    {"RightToLeft", SliderDirection::RightToLeft},
    {"BottomToTop", SliderDirection::BottomToTop},
    {"TopToBottom", SliderDirection::TopToBottom},
}};
constexpr std::array<Named<ScrollMovement>, 3> kMovements{{
    {"Unrestricted", ScrollMovement::Unrestricted},
    {"Elastic", ScrollMovement::Elastic},
    {"Clamped", ScrollMovement::Clamped},
}};

// Applies the known fields in table order (so a slider's range is set before its value);
// unknown ones are reported.
template <typename C, std::size_t N>
void ApplyFields(Builder& b, C& component, const Json& props, const std::string& path,
                 std::string_view kind, const std::array<Field<C>, N>& fields) {
    // Start of the field part of error locations, such as "components.Slider" for
    // "components.Slider.value".
    const std::string prefix = "components." + std::string(kind);
    for (const auto& [key, value] : props.items()) {
        // "enabled" is accepted for each kind although no table lists it; it is handled at the end
        // of this function. The capture gives the key a new name because a lambda cannot capture a
        // structured binding directly before C++20.
        const bool known = key == "enabled" ||
                           std::any_of(fields.begin(), fields.end(),
                                       [&name = key](const Field<C>& f) { return f.name == name; });
        if (!known) {
            b.Error({path, prefix + "." + key}, "unknown field");
        }
    }
    // Walking the table rather than the JSON object makes the result independent of how the layout
    // orders its keys. A field that is absent is not touched and keeps whatever the component had.
    // A new field that depends on another one belongs after it in the table.
    for (const Field<C>& f : fields) {
        if (auto it = props.find(f.name); it != props.end()) {
            f.apply(b, component, *it, {path, prefix + "." + std::string(f.name)});
        }
    }
    // Comes last, so the fields are already applied when the component is switched on or off.
    // Without the key, or with a value that Bool rejects, SetEnabled is not called.
    if (auto it = props.find("enabled"); it != props.end()) {
        bool enabled = true;
        if (b.Bool(*it, {path, prefix + ".enabled"}, enabled)) {
            component.SetEnabled(enabled);
        }
    }
}

// Has the signature of Field<C>::apply, so the tables of Button, Slider, Toggle and InputField can
// name an instance of it directly instead of repeating a lambda.
template <typename C>
void SetInteractable(Builder& b, C& c, const Json& v, const Where& w) {
    bool value = true;
    if (b.Bool(v, w, value)) {
        c.SetInteractable(value);
    }
}

// The field macros expand to a complete Field entry. Setter is pasted in as a member call, so it
// must be the bare name of a method of Type that takes the value read. The setter runs only after
// a successful read, so the initial value inside the lambda is not a default for the property.
#define VC_BOOL_FIELD(Type, Name, Setter)                              \
    Field<Type> {                                                      \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            bool value = false;                                        \
            if (b.Bool(v, w, value)) {                                 \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
// Kind is the bare name of a Group enumerator, such as Spacing or FontSize, that is passed to
// Float with the value. Choose it to match what the number measures, as the existing entries do.
#define VC_FLOAT_FIELD(Type, Name, Setter, Kind)                       \
    Field<Type> {                                                      \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            float value = 0.0f;                                        \
            if (b.Float(v, w, value, Group::Kind)) {                   \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
#define VC_COLOR_FIELD(Type, Name, Setter)                             \
    Field<Type> {                                                      \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            Color value;                                               \
            if (b.Colour(v, w, value)) {                               \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
// The first table entry only supplies the enumeration type and an initial value, so Table must not
// be empty. It is not a fallback: with an unknown name the setter is not called.
#define VC_ENUM_FIELD(Type, Name, Setter, Table)                       \
    Field<Type> {                                                      \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            auto value = Table[0].value;                               \
            if (b.Enum(v, w, Table, value)) {                          \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
// The setter runs later, from the builder's Finish, and the lambda holds the component by
// reference. The component therefore has to stay at the same address until then. The path is
// looked up from the component's own element, "." means that element itself, and the setter never
// receives null because Finish reports a path without a match instead.
#define VC_REF_FIELD(Type, Name, Setter)                                   \
    Field<Type> {                                                          \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) {     \
            b.Ref(v, w, c.Element(), [&c](UIElement* e) { c.Setter(e); }); \
        }                                                                  \
    }

// Integer and string properties have no macro, so here and in the tables below they are written
// out with the same pattern of reading into a local and setting on success.
const std::array<Field<Canvas>, 2> kCanvasFields{{
    {"sortOrder",
     [](Builder& b, Canvas& c, const Json& v, const Where& w) {
         int order = 0;
         if (b.Int(v, w, order)) {
             c.SetSortOrder(order);
         }
     }},
    VC_BOOL_FIELD(Canvas, "overrideSorting", SetOverrideSorting),
}};

const std::array<Field<CanvasGroup>, 3> kCanvasGroupFields{{
    VC_FLOAT_FIELD(CanvasGroup, "alpha", SetAlpha, Value),
    VC_BOOL_FIELD(CanvasGroup, "interactable", SetInteractable),
    VC_BOOL_FIELD(CanvasGroup, "blocksRaycasts", SetBlocksRaycasts),
}};

// The fill method is applied before the origin, direction and amount of the fill, whatever order
// the layout uses.
const std::array<Field<Image>, 11> kImageFields{{
    {"sprite",
     [](Builder& b, Image& c, const Json& v, const Where& w) {
         std::string sprite;
         if (b.String(v, w, sprite)) {
             c.SetSprite(std::move(sprite));
         }
     }},
    VC_COLOR_FIELD(Image, "color", SetColor),
    VC_BOOL_FIELD(Image, "raycastTarget", SetRaycastTarget),
    VC_ENUM_FIELD(Image, "fillMethod", SetFillMethod, kFillMethods),
    {"fillOrigin",
     [](Builder& b, Image& c, const Json& v, const Where& w) {
         int origin = 0;
         if (b.Int(v, w, origin)) {
             c.SetFillOrigin(origin);
         }
     }},
    VC_BOOL_FIELD(Image, "fillClockwise", SetFillClockwise),
    VC_FLOAT_FIELD(Image, "fillAmount", SetFillAmount, Value),
    VC_FLOAT_FIELD(Image, "cornerRadius", SetCornerRadius, Radius),
    {"shadow",
     [](Builder& b, Image& c, const Json& v, const Where& w) {
         ShadowStyle shadow;
         if (b.Shadow(v, w, shadow)) {
             c.SetShadow(shadow);
         }
     }},
    VC_BOOL_FIELD(Image, "preserveAspect", SetPreserveAspect),
    {"uvRect",
     [](Builder& b, Image& c, const Json& v, const Where& w) {
         // All four entries are checked before the first is converted, because get<float> throws
         // on a JSON value such as a string. [0, 0, 0.5, 1] gives x 0, y 0, width 0.5 and height
         // 1; a list of another length is reported and SetUvRect is not called.
         if (v.is_array() && v.size() == 4 &&
             std::all_of(v.begin(), v.end(), [](const Json& n) { return n.is_number(); })) {
             c.SetUvRect(
                 Rect{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
         } else {
             b.Error(w, "expected [x, y, width, height]");
         }
     }},
}};

// "text" and "key" both write the shown text. "key" stands later, so it wins when a layout gives
// both: with "text" "Play" and "key" "menu.play", the text ends as what Label shows for
// "menu.play".
const std::array<Field<Text>, 11> kTextFields{{
    {"text",
     [](Builder& b, Text& c, const Json& v, const Where& w) {
         std::string text;
         if (b.String(v, w, text)) {
             c.SetText(std::move(text));
         }
     }},
    {"key",
     [](Builder& b, Text& c, const Json& v, const Where& w) {
         std::string key;
         if (b.String(v, w, key)) {
             // Goes through the builder instead of SetText so that the key is also recorded in the
             // load result, together with the element.
             b.Label(c, key);
         }
     }},
    VC_FLOAT_FIELD(Text, "fontSize", SetFontSize, FontSize),
    VC_FLOAT_FIELD(Text, "minFontSize", SetMinFontSize, FontSize),
    VC_COLOR_FIELD(Text, "color", SetColor),
    VC_BOOL_FIELD(Text, "bold", SetBold),
    VC_BOOL_FIELD(Text, "richText", SetRichText),
    VC_ENUM_FIELD(Text, "alignment", SetAlignment, kAnchors),
    VC_BOOL_FIELD(Text, "wrap", SetWrap),
    VC_ENUM_FIELD(Text, "overflow", SetOverflow, kOverflows),
    VC_BOOL_FIELD(Text, "raycastTarget", SetRaycastTarget),
}};

const std::array<Field<Button>, 2> kButtonFields{{
    {"interactable", SetInteractable<Button>},
    {"clickSound",
     [](Builder& b, Button& c, const Json& v, const Where& w) {
         std::string sound;
         if (b.String(v, w, sound)) {
             c.SetClickSound(std::move(sound));
         }
     }},
}};

// The range and "wholeNumbers" precede "value", so the value meets its final limits: with
// "maxValue" 100 and "value" 50, the maximum is already 100 when 50 is set. "fill" and "handle"
// also stand before it, but they are only queued here, and their setters run in Finish, after the
// value has been set.
const std::array<Field<Slider>, 8> kSliderFields{{
    VC_FLOAT_FIELD(Slider, "minValue", SetMinValue, Value),
    VC_FLOAT_FIELD(Slider, "maxValue", SetMaxValue, Value),
    VC_BOOL_FIELD(Slider, "wholeNumbers", SetWholeNumbers),
    VC_ENUM_FIELD(Slider, "direction", SetDirection, kDirections),
    VC_REF_FIELD(Slider, "fill", SetFillRect),
    VC_REF_FIELD(Slider, "handle", SetHandleRect),
    VC_FLOAT_FIELD(Slider, "value", SetValueWithoutNotify, Value),
    {"interactable", SetInteractable<Slider>},
}};

// "isOn" takes effect at once, while "graphic" is attached in Finish, so the state is set before
// the graphic is known.
const std::array<Field<Toggle>, 3> kToggleFields{{
    VC_BOOL_FIELD(Toggle, "isOn", SetIsOnWithoutNotify),
    VC_REF_FIELD(Toggle, "graphic", SetGraphic),
    {"interactable", SetInteractable<Toggle>},
}};

// "content" and "viewport" are paths below the element that carries the ScrollRect. They usually
// name its children, which do not exist yet while components are applied, hence the queued
// references.
const std::array<Field<ScrollRect>, 9> kScrollFields{{
    VC_REF_FIELD(ScrollRect, "content", SetContent),
    VC_REF_FIELD(ScrollRect, "viewport", SetViewport),
    VC_BOOL_FIELD(ScrollRect, "horizontal", SetHorizontal),
    VC_BOOL_FIELD(ScrollRect, "vertical", SetVertical),
    VC_ENUM_FIELD(ScrollRect, "movement", SetMovementType, kMovements),
    VC_FLOAT_FIELD(ScrollRect, "elasticity", SetElasticity, Value),
    VC_BOOL_FIELD(ScrollRect, "inertia", SetInertia),
    VC_FLOAT_FIELD(ScrollRect, "decelerationRate", SetDecelerationRate, Value),
    VC_FLOAT_FIELD(ScrollRect, "scrollSensitivity", SetScrollSensitivity, Value),
}};

// "placeholder" is the text itself and is set immediately; "placeholderElement" is a path to an
// element and is resolved in Finish.
const std::array<Field<InputField>, 5> kInputFields{{
    {"placeholder",
     [](Builder& b, InputField& c, const Json& v, const Where& w) {
         std::string text;
         if (b.String(v, w, text)) {
             c.SetPlaceholder(std::move(text));
         }
     }},
    {"characterLimit",
     [](Builder& b, InputField& c, const Json& v, const Where& w) {
         int limit = 0;
         if (b.Int(v, w, limit)) {
             c.SetCharacterLimit(limit);
         }
     }},
    VC_REF_FIELD(InputField, "textElement", SetTextElement),
    VC_REF_FIELD(InputField, "placeholderElement", SetPlaceholderElement),
    {"interactable", SetInteractable<InputField>},
}};

// Builds the same field table for either layout group, so both accept the same properties. G must
// offer all the setters named here; a property that only one of the groups has does not belong in
// this function.
template <typename G>
std::array<Field<G>, 7> LayoutFields() {
    return {{
        {"padding",
         [](Builder& b, G& c, const Json& v, const Where& w) {
             LayoutPadding p;
             if (v.is_array() && v.size() == 4) {
                 // The list order is left, right, top, bottom, unlike "stretch" in a rect, which
                 // takes left, bottom, right, top. [8, 8, 4, 2] has 4 for the top and 2 for the
                 // bottom. The first entry that fails ends the function before SetPadding, so a
                 // list is applied whole or not at all.
                 float* parts[] = {&p.left, &p.right, &p.top, &p.bottom};
                 for (std::size_t i = 0; i < 4; ++i) {
                     if (!b.Float(v[i], w, *parts[i], Group::Spacing)) {
                         return;
                     }
                 }
             } else {
                 // Anything but a list of four is read as a single number for all sides, so a list
                 // of another length also ends up in Float.
                 float all = 0.0f;
                 if (!b.Float(v, w, all, Group::Spacing)) {
                     return;
                 }
                 p = {all, all, all, all};
             }
             c.SetPadding(p);
         }},
        VC_FLOAT_FIELD(G, "spacing", SetSpacing, Spacing),
        VC_ENUM_FIELD(G, "childAlignment", SetChildAlignment, kAnchors),
        VC_BOOL_FIELD(G, "reverse", SetReverseArrangement),
        {"controlChildSize",
         [](Builder& b, G& c, const Json& v, const Where& w) {
             // Both axes come from one read and go into one call, so a rejected value changes
             // neither of them.
             bool x = false;
             bool y = false;
             if (b.BoolPair(v, w, x, y)) {
                 c.SetChildControlSize(x, y);
             }
         }},
        {"childForceExpand",
         [](Builder& b, G& c, const Json& v, const Where& w) {
             bool x = false;
             bool y = false;
             if (b.BoolPair(v, w, x, y)) {
                 c.SetChildForceExpand(x, y);
             }
         }},
        {"fitToContent",
         [](Builder& b, G& c, const Json& v, const Where& w) {
             bool x = false;
             bool y = false;
             if (b.BoolPair(v, w, x, y)) {
                 c.SetFitToContent(x, y);
             }
         }},
    }};
}

// LayoutFields is an ordinary function, so these tables may be filled during program start rather
// than at compile time. Do not call Apply from the initialiser of a global in another source file,
// where the order is not fixed.
const auto kHorizontalFields = LayoutFields<HorizontalLayoutGroup>();
const auto kVerticalFields = LayoutFields<VerticalLayoutGroup>();
// No properties of its own: any key but "enabled" is reported as unknown. The empty table lets
// this kind go through Add like the others.
const std::array<Field<RectMask>, 0> kRectMaskFields{};

#undef VC_BOOL_FIELD
#undef VC_FLOAT_FIELD
#undef VC_COLOR_FIELD
#undef VC_ENUM_FIELD
#undef VC_REF_FIELD

// One component kind: its name in the layout and how it is added and set up.
struct Kind {
    std::string_view name;
    // Hides the component type, so kinds with different field tables fit in one array. The
    // function cannot see the entry it belongs to, which is why each one passes the kind name to
    // Add again. That second spelling is used for error locations and should match the name above.
    // The string argument is the element's path.
    void (*apply)(Builder&, UIElement&, const Json&, const std::string&);
};

template <typename C, std::size_t N>
void Add(Builder& b, UIElement& element, const Json& props, const std::string& path,
         std::string_view kind, const std::array<Field<C>, N>& fields) {
    // An empty object is enough to get the component with its initial settings, but a value such
    // as true is reported and this function then adds nothing.
    if (!props.is_object()) {
        b.Error({path, "components." + std::string(kind)}, "expected an object of properties");
        return;
    }
    ApplyFields(b, element.Add<C>(), props, path, kind, fields);
}

// Creation order matters where components look at each other (a button tints its image).
const std::array<Kind, 12> kKinds{{
    {"Canvas", [](Builder& b, UIElement& e, const Json& p,
                  const std::string& path) { Add(b, e, p, path, "Canvas", kCanvasFields); }},
    {"CanvasGroup",
     [](Builder& b, UIElement& e, const Json& p, const std::string& path) {
         Add(b, e, p, path, "CanvasGroup", kCanvasGroupFields);
     }},
    {"Image", [](Builder& b, UIElement& e, const Json& p,
                 const std::string& path) { Add(b, e, p, path, "Image", kImageFields); }},
    {"Text", [](Builder& b, UIElement& e, const Json& p,
                const std::string& path) { Add(b, e, p, path, "Text", kTextFields); }},
    {"RectMask", [](Builder& b, UIElement& e, const Json& p,
                    const std::string& path) { Add(b, e, p, path, "RectMask", kRectMaskFields); }},
    {"HorizontalLayoutGroup",
     [](Builder& b, UIElement& e, const Json& p, const std::string& path) {
         Add(b, e, p, path, "HorizontalLayoutGroup", kHorizontalFields);
     }},
    {"VerticalLayoutGroup",
     [](Builder& b, UIElement& e, const Json& p, const std::string& path) {
         Add(b, e, p, path, "VerticalLayoutGroup", kVerticalFields);
     }},
    {"ScrollRect",
     [](Builder& b, UIElement& e, const Json& p, const std::string& path) {
         Add(b, e, p, path, "ScrollRect", kScrollFields);
     }},
    {"Button",
     [](Builder& b, UIElement& e, const Json& p, const std::string& path) {
         // The theme's tints are set before the fields are applied. Add below asks the element for
         // a Button once more, so the tints last only as long as Add<Button> yields the component
         // that is already there.
         e.Add<Button>().SetColors(b.ThemeInUse().ControlTints());
         Add(b, e, p, path, "Button", kButtonFields);
     }},
    {"Slider", [](Builder& b, UIElement& e, const Json& p,
                  const std::string& path) { Add(b, e, p, path, "Slider", kSliderFields); }},
    {"Toggle", [](Builder& b, UIElement& e, const Json& p,
                  const std::string& path) { Add(b, e, p, path, "Toggle", kToggleFields); }},
    {"InputField", [](Builder& b, UIElement& e, const Json& p,
                      const std::string& path) { Add(b, e, p, path, "InputField", kInputFields); }},
}};

}  // namespace

// Checks the names first and then creates the components in a second pass over kKinds. An unknown
// name is reported but does not keep the known ones from being added.
void LayoutComponents::Apply(LayoutBuilder& builder, UIElement& element, const Json& components,
                             const std::string& path) {
    if (!components.is_object()) {
        builder.Error({path, "components"}, "expected an object of components");
        return;
    }
    for (const auto& [name, props] : components.items()) {
        if (std::none_of(kKinds.begin(), kKinds.end(),
                         [&kind = name](const Kind& k) { return k.name == kind; })) {
            builder.Error({path, "components." + name}, "unknown component");
        }
    }
    // nlohmann::json iterates its objects in sorted key order, which would put "Button" before
    // "Image"; going by the table creates the image first. An object holds a key once, so each
    // kind is applied at most once per call.
    for (const Kind& kind : kKinds) {
        if (auto it = components.find(kind.name); it != components.end()) {
            kind.apply(builder, element, *it, path);
        }
    }
}

}  // namespace vc::engine
