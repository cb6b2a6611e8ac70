#include "engine/ui/layout/UILayoutLoader.h"
#include "engine/assets/TextFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Theme.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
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

namespace vc::engine {
namespace {

using Json = nlohmann::json;

constexpr int kMaxTemplateDepth = 8;

template <typename E>
struct Named {
    std::string_view name;
    E value;
};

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

template <typename E, std::size_t N>
std::string NameList(const std::array<Named<E>, N>& table) {
    std::string list;
    for (const auto& entry : table) {
        list += (list.empty() ? "" : ", ") + std::string(entry.name);
    }
    return list;
}

bool IsPlaceholder(const std::string& s) {
    return s.size() > 1 && s[0] == '$';
}

// Replaces "$name" strings of a template with parameter values.
void Substitute(Json& node, const Json& params) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        if (IsPlaceholder(s)) {
            auto it = params.find(s.substr(1));
            if (it != params.end()) {
                node = *it;
                return;
            }
        }
        std::string text = s;
        bool changed = false;
        for (const auto& [key, value] : params.items()) {
            if (!value.is_string() && !value.is_number()) {
                continue;
            }
            const std::string token = "$" + key;
            const std::string replacement =
                value.is_string() ? value.get<std::string>() : value.dump();
            for (std::size_t at = text.find(token); at != std::string::npos;
                 at = text.find(token, at + replacement.size())) {
                text.replace(at, token.size(), replacement);
                changed = true;
            }
        }
        if (changed) {
            node = text;
        }
        return;
    }
    if (node.is_object() || node.is_array()) {
        for (auto& child : node) {
            Substitute(child, params);
        }
    }
}

Json* FindChildDesc(Json& element, std::string_view path) {
    Json* current = &element;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto children = current->find("children");
        if (children == current->end() || !children->is_array()) {
            return nullptr;
        }
        Json* next = nullptr;
        for (Json& child : *children) {
            auto n = child.find("name");
            if (child.is_object() && n != child.end() && n->is_string() && *n == name) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

}  // namespace

struct UILayoutLoader::Store {
    Json templates = Json::object();
};

// One load: expands templates, builds elements and reports problems.
class UILayoutLoader::Builder {
public:
    struct Where {
        std::string path;
        std::string field;
    };

    template <typename C>
    struct Field {
        std::string_view name;
        void (*apply)(Builder&, C&, const Json&, const Where&);
    };

    Builder(const UILayoutLoader& loader, std::string_view source, UILayoutResult& result)
        : _loader(loader), _source(source), _result(result) {}

    void SetFileTemplates(const Json* templates) { _fileTemplates = templates; }

    void Error(const Where& where, std::string_view what) {
        std::string message = "UI layout " + _source + ": ";
        if (!where.path.empty()) {
            message += where.path + ": ";
        }
        if (!where.field.empty()) {
            message += where.field + ": ";
        }
        message += what;
        Log::Error(message);
        ++_result.errors;
    }

    UIElement* Build(const Json& desc, UIElement& parent, const std::string& parentPath,
                     std::size_t index) {
        // Template problems are reported at the element's own path when it names itself.
        std::string where = parentPath;
        if (auto n = desc.is_object() ? desc.find("name") : desc.end();
            desc.is_object() && n != desc.end() && n->is_string()) {
            where = parentPath.empty() ? n->get<std::string>()
                                       : parentPath + "/" + n->get<std::string>();
        }
        Json element;
        if (!Expand(desc, element, where, 0)) {
            return nullptr;
        }
        ReportUnfilled(element, where);
        return BuildExpanded(element, parent, parentPath, index);
    }

    // Element references resolved once everything is built.
    void Finish() {
        for (const Reference& ref : _references) {
            UIElement* owner = ref.owner.Get();
            if (owner == nullptr) {
                continue;
            }
            UIElement* target = ref.path == "." ? owner : owner->Find(ref.path);
            if (target == nullptr) {
                Error(ref.where, "no element \"" + ref.path + "\" below it");
                continue;
            }
            ref.set(target);
        }
        _references.clear();
    }

    // Readers: each logs and returns false when the value does not fit.
    bool Bool(const Json& v, const Where& w, bool& out) {
        if (!v.is_boolean()) {
            Error(w, "expected true or false");
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    bool Int(const Json& v, const Where& w, int& out) {
        if (!v.is_number_integer()) {
            Error(w, "expected a whole number");
            return false;
        }
        out = v.get<int>();
        return true;
    }
    bool String(const Json& v, const Where& w, std::string& out) {
        if (!v.is_string()) {
            Error(w, "expected a string");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    enum class Group { Value, FontSize, Radius, Spacing };
    bool Float(const Json& v, const Where& w, float& out, Group group = Group::Value) {
        if (v.is_number()) {
            out = v.get<float>();
            return true;
        }
        if (v.is_string() && ThemeName(v.get_ref<const std::string&>())) {
            const std::string name = v.get<std::string>().substr(1);
            const Theme& theme = _loader.ThemeInUse();
            switch (group) {
                case Group::FontSize:
                    out = theme.FontSize(name);
                    break;
                case Group::Radius:
                    out = theme.Radius(name);
                    break;
                case Group::Spacing:
                    out = theme.Spacing(name);
                    break;
                case Group::Value:
                    out = theme.Value(name);
                    break;
            }
            return true;
        }
        Error(w, "expected a number or a theme reference (\"@name\")");
        return false;
    }
    bool Vec2(const Json& v, const Where& w, Vector2& out) {
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
            out = {v[0].get<float>(), v[1].get<float>()};
            return true;
        }
        Error(w, "expected [x, y]");
        return false;
    }
    bool BoolPair(const Json& v, const Where& w, bool& a, bool& b) {
        if (v.is_array() && v.size() == 2 && v[0].is_boolean() && v[1].is_boolean()) {
            a = v[0].get<bool>();
            b = v[1].get<bool>();
            return true;
        }
        Error(w, "expected [true|false, true|false]");
        return false;
    }
    bool Colour(const Json& v, const Where& w, Color& out) {
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            if (ThemeName(s)) {
                const Theme& theme = _loader.ThemeInUse();
                if (!theme.HasColor(s.substr(1))) {
                    Error(w, "the theme has no colour \"" + s.substr(1) + "\"");
                    return false;
                }
                out = theme.GetColor(s.substr(1));
                return true;
            }
            if (auto c = Color::TryFromHex(s)) {
                out = *c;
                return true;
            }
        }
        Error(w, "expected \"#RRGGBB\", \"#RRGGBBAA\" or a theme colour (\"@name\")");
        return false;
    }
    bool Shadow(const Json& v, const Where& w, ShadowStyle& out) {
        if (v.is_boolean() && !v.get<bool>()) {
            out = ShadowStyle{};
            return true;
        }
        if (v.is_string() && ThemeName(v.get_ref<const std::string&>())) {
            out = _loader.ThemeInUse().Shadow(v.get<std::string>().substr(1));
            return true;
        }
        if (!v.is_object()) {
            Error(w, "expected false, a theme shadow (\"@name\") or an object");
            return false;
        }
        ShadowStyle s;
        s.enabled = true;
        bool ok = true;
        for (const auto& [key, value] : v.items()) {
            Where field{w.path, w.field + "." + key};
            if (key == "color") {
                ok = Colour(value, field, s.color) && ok;
            } else if (key == "offset") {
                ok = Vec2(value, field, s.offset) && ok;
            } else if (key == "blur") {
                ok = Float(value, field, s.blur) && ok;
            } else if (key == "spread") {
                ok = Float(value, field, s.spread) && ok;
            } else {
                Error(field, "unknown field");
                ok = false;
            }
        }
        out = s;
        return true;
    }
    template <typename E, std::size_t N>
    bool Enum(const Json& v, const Where& w, const std::array<Named<E>, N>& table, E& out) {
        if (v.is_string()) {
            for (const auto& entry : table) {
                if (entry.name == v.get_ref<const std::string&>()) {
                    out = entry.value;
                    return true;
                }
            }
        }
        Error(w, "expected one of " + NameList(table));
        return false;
    }
    // Later: `set` receives the element at the path below `owner`.
    void Ref(const Json& v, const Where& w, UIElement& owner, std::function<void(UIElement*)> set) {
        std::string path;
        if (String(v, w, path)) {
            _references.push_back({ElementRef(&owner), path, w, std::move(set)});
        }
    }
    void Label(Text& text, const std::string& key) {
        const Localization* loc = _loader._localization;
        text.SetText(loc != nullptr ? loc->Localize(key) : key);
        _result.labels.push_back({ElementRef(&text.Element()), key});
    }

private:
    struct Reference {
        ElementRef owner;
        std::string path;
        Where where;
        std::function<void(UIElement*)> set;
    };

    static bool ThemeName(const std::string& s) { return s.size() > 1 && s[0] == '@'; }

    const Json* FindTemplate(const std::string& name) const {
        if (_fileTemplates != nullptr) {
            auto it = _fileTemplates->find(name);
            if (it != _fileTemplates->end()) {
                return &*it;
            }
        }
        auto it = _loader._store->templates.find(name);
        return it != _loader._store->templates.end() ? &*it : nullptr;
    }

    // The element description with its template chain applied.
    bool Expand(const Json& desc, Json& out, const std::string& where, int depth) {
        if (!desc.is_object()) {
            Error({where, ""}, "an element must be an object");
            return false;
        }
        auto templateIt = desc.find("template");
        if (templateIt == desc.end()) {
            out = desc;
            return true;
        }
        Json overlay = desc;
        overlay.erase("template");
        Json params = Json::object();
        if (auto p = overlay.find("params"); p != overlay.end()) {
            if (p->is_object()) {
                params = *p;
            } else {
                Error({where, "params"}, "expected an object");
            }
            overlay.erase("params");
        }
        const Json* found = nullptr;
        if (!templateIt->is_string()) {
            Error({where, "template"}, "expected a template name");
        } else if (depth >= kMaxTemplateDepth) {
            Error({where, "template"}, "templates nest too deeply (a template that uses itself?)");
        } else if (found = FindTemplate(templateIt->get<std::string>()); found == nullptr) {
            Error({where, "template"}, "no template \"" + templateIt->get<std::string>() + "\"");
        }
        if (found == nullptr) {
            out = overlay;
            return true;
        }
        // The user's parameters over the template's defaults; they also reach a template the
        // template itself starts from.
        Json templ = *found;
        Json merged = Json::object();
        if (auto d = templ.find("params"); d != templ.end() && d->is_object()) {
            merged = *d;
        }
        for (const auto& [key, value] : params.items()) {
            merged[key] = value;
        }
        Json base;
        if (templ.contains("template")) {
            templ["params"] = merged;
            if (!Expand(templ, base, where, depth + 1)) {
                out = overlay;
                return true;
            }
        } else {
            templ.erase("params");
            base = std::move(templ);
        }
        Substitute(base, merged);
        Merge(base, overlay, where);
        out = std::move(base);
        return true;
    }

    void Merge(Json& base, const Json& overlay, const std::string& where) {
        for (const auto& [key, value] : overlay.items()) {
            if (key == "rect" && value.is_object() && base.contains("rect") &&
                base["rect"].is_object()) {
                for (const auto& [field, v] : value.items()) {
                    base["rect"][field] = v;
                }
            } else if (key == "components" && value.is_object() && base.contains("components") &&
                       base["components"].is_object()) {
                Json& components = base["components"];
                for (const auto& [kind, props] : value.items()) {
                    if (props.is_null()) {
                        components.erase(kind);
                    } else if (props.is_object() && components.contains(kind) &&
                               components[kind].is_object()) {
                        for (const auto& [field, v] : props.items()) {
                            components[kind][field] = v;
                        }
                    } else {
                        components[kind] = props;
                    }
                }
            } else if (key == "children" && value.is_array() && base.contains("children") &&
                       base["children"].is_array()) {
                for (const Json& child : value) {
                    base["children"].push_back(child);
                }
            } else if (key == "override") {
                if (!value.is_object()) {
                    Error({where, "override"}, "expected an object of child paths");
                    continue;
                }
                for (const auto& [path, childOverlay] : value.items()) {
                    Json* child = FindChildDesc(base, path);
                    if (child == nullptr || !childOverlay.is_object()) {
                        Error({where, "override." + path}, child == nullptr
                                                               ? "the template has no such child"
                                                               : "expected an object");
                        continue;
                    }
                    Merge(*child, childOverlay, where + "/" + path);
                }
            } else {
                base[key] = value;
            }
        }
    }

    // "$param" strings left after expansion have no value.
    void ReportUnfilled(Json& node, const std::string& where) {
        if (node.is_string()) {
            if (IsPlaceholder(node.get_ref<const std::string&>())) {
                Error({where, ""},
                      "template parameter " + node.get<std::string>() + " has no value");
                node = "";
            }
            return;
        }
        if (node.is_object() || node.is_array()) {
            for (auto& child : node) {
                ReportUnfilled(child, where);
            }
        }
    }

    UIElement* BuildExpanded(const Json& e, UIElement& parent, const std::string& parentPath,
                             std::size_t index) {
        std::string name;
        auto nameIt = e.find("name");
        if (nameIt != e.end() && nameIt->is_string() && !nameIt->get<std::string>().empty()) {
            name = nameIt->get<std::string>();
        } else {
            name = "Element" + std::to_string(index);
            Error({parentPath.empty() ? name : parentPath + "/" + name, "name"},
                  "missing or not a string");
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        UIElement& element = parent.CreateChild(name);
        for (const auto& [key, value] : e.items()) {
            if (key != "name" && key != "active" && key != "rect" && key != "components" &&
                key != "children") {
                Error({path, key}, "unknown field");
            }
        }
        if (auto rect = e.find("rect"); rect != e.end()) {
            ApplyRect(element, *rect, path);
        }
        if (auto components = e.find("components"); components != e.end()) {
            ApplyComponents(element, *components, path);
        }
        if (auto children = e.find("children"); children != e.end()) {
            if (!children->is_array()) {
                Error({path, "children"}, "expected a list of elements");
            } else {
                std::size_t i = 0;
                for (const Json& child : *children) {
                    Build(child, element, path, i++);
                }
            }
        }
        if (auto active = e.find("active"); active != e.end()) {
            bool value = true;
            if (Bool(*active, {path, "active"}, value)) {
                element.SetActive(value);
            }
        }
        return &element;
    }

    void ApplyRect(UIElement& element, const Json& rect, const std::string& path) {
        if (!rect.is_object()) {
            Error({path, "rect"}, "expected an object");
            return;
        }
        RectTransform& t = element.Transform();
        static constexpr std::array<std::string_view, 9> kOrder{"stretch",   "anchor", "anchorMin",
                                                                "anchorMax", "pivot",  "position",
                                                                "size",      "scale",  "rotation"};
        for (const auto& [key, value] : rect.items()) {
            if (std::find(kOrder.begin(), kOrder.end(), key) == kOrder.end()) {
                Error({path, "rect." + key}, "unknown field");
            }
        }
        for (std::string_view field : kOrder) {
            auto it = rect.find(field);
            if (it == rect.end()) {
                continue;
            }
            const Json& v = *it;
            Where w{path, "rect." + std::string(field)};
            Vector2 xy;
            if (field == "stretch") {
                if (v.is_boolean() && v.get<bool>()) {
                    t.Stretch();
                } else if (v.is_array() && v.size() == 4 &&
                           std::all_of(v.begin(), v.end(),
                                       [](const Json& n) { return n.is_number(); })) {
                    t.Stretch(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                              v[3].get<float>());
                } else {
                    Error(w, "expected true or [left, bottom, right, top]");
                }
            } else if (field == "scale") {
                if (v.is_number()) {
                    t.SetLocalScale(v.get<float>());
                } else if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() &&
                           v[2].is_number()) {
                    t.SetLocalScale(
                        Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
                } else if (Vec2(v, w, xy)) {
                    t.SetLocalScale(Vector3{xy.x, xy.y, 1.0f});
                }
            } else if (field == "rotation") {
                float degrees = 0.0f;
                if (Float(v, w, degrees)) {
                    t.SetRotation(degrees);
                }
            } else if (Vec2(v, w, xy)) {
                if (field == "anchor") {
                    t.SetAnchors(xy, xy);
                } else if (field == "anchorMin") {
                    t.SetAnchorMin(xy);
                } else if (field == "anchorMax") {
                    t.SetAnchorMax(xy);
                } else if (field == "pivot") {
                    t.SetPivot(xy);
                } else if (field == "position") {
                    t.SetAnchoredPosition(xy);
                } else {
                    t.SetSizeDelta(xy);
                }
            }
        }
    }

    // Applies the known fields in table order (so a slider's range is set before its value);
    // unknown ones are reported.
    template <typename C, std::size_t N>
    void Apply(UIElement& element, const Json& props, const std::string& path,
               std::string_view kind, const std::array<Field<C>, N>& fields) {
        const std::string prefix = "components." + std::string(kind);
        if (!props.is_object()) {
            Error({path, prefix}, "expected an object of properties");
            return;
        }
        C& component = element.Add<C>();
        for (const auto& [key, value] : props.items()) {
            const bool known = key == "enabled" ||
                               std::any_of(fields.begin(), fields.end(),
                                           [&key](const Field<C>& f) { return f.name == key; });
            if (!known) {
                Error({path, prefix + "." + key}, "unknown field");
            }
        }
        for (const Field<C>& f : fields) {
            if (auto it = props.find(f.name); it != props.end()) {
                f.apply(*this, component, *it, {path, prefix + "." + std::string(f.name)});
            }
        }
        if (auto it = props.find("enabled"); it != props.end()) {
            bool enabled = true;
            if (Bool(*it, {path, prefix + ".enabled"}, enabled)) {
                component.SetEnabled(enabled);
            }
        }
    }

    void ApplyComponents(UIElement& element, const Json& components, const std::string& path);

    const UILayoutLoader& _loader;
    std::string _source;
    UILayoutResult& _result;
    const Json* _fileTemplates = nullptr;
    std::vector<Reference> _references;
};

namespace {

using Builder = UILayoutLoader::Builder;
using Where = Builder::Where;

template <typename C>
void SetInteractable(Builder& b, C& c, const Json& v, const Where& w) {
    bool value = true;
    if (b.Bool(v, w, value)) {
        c.SetInteractable(value);
    }
}

#define VC_BOOL_FIELD(Type, Name, Setter)                              \
    Builder::Field<Type> {                                             \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            bool value = false;                                        \
            if (b.Bool(v, w, value)) {                                 \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
#define VC_FLOAT_FIELD(Type, Name, Setter, Kind)                       \
    Builder::Field<Type> {                                             \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            float value = 0.0f;                                        \
            if (b.Float(v, w, value, Builder::Group::Kind)) {          \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
#define VC_COLOR_FIELD(Type, Name, Setter)                             \
    Builder::Field<Type> {                                             \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            Color value;                                               \
            if (b.Colour(v, w, value)) {                               \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
#define VC_ENUM_FIELD(Type, Name, Setter, Table)                       \
    Builder::Field<Type> {                                             \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) { \
            auto value = Table[0].value;                               \
            if (b.Enum(v, w, Table, value)) {                          \
                c.Setter(value);                                       \
            }                                                          \
        }                                                              \
    }
#define VC_REF_FIELD(Type, Name, Setter)                                   \
    Builder::Field<Type> {                                                 \
        Name, [](Builder& b, Type& c, const Json& v, const Where& w) {     \
            b.Ref(v, w, c.Element(), [&c](UIElement* e) { c.Setter(e); }); \
        }                                                                  \
    }

const std::array<Builder::Field<Canvas>, 2> kCanvasFields{{
    {"sortOrder",
     [](Builder& b, Canvas& c, const Json& v, const Where& w) {
         int order = 0;
         if (b.Int(v, w, order)) {
             c.SetSortOrder(order);
         }
     }},
    VC_BOOL_FIELD(Canvas, "overrideSorting", SetOverrideSorting),
}};

const std::array<Builder::Field<CanvasGroup>, 3> kCanvasGroupFields{{
    VC_FLOAT_FIELD(CanvasGroup, "alpha", SetAlpha, Value),
    VC_BOOL_FIELD(CanvasGroup, "interactable", SetInteractable),
    VC_BOOL_FIELD(CanvasGroup, "blocksRaycasts", SetBlocksRaycasts),
}};

const std::array<Builder::Field<Image>, 11> kImageFields{{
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
         if (v.is_array() && v.size() == 4 &&
             std::all_of(v.begin(), v.end(), [](const Json& n) { return n.is_number(); })) {
             c.SetUvRect(
                 Rect{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
         } else {
             b.Error(w, "expected [x, y, width, height]");
         }
     }},
}};

const std::array<Builder::Field<Text>, 11> kTextFields{{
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

const std::array<Builder::Field<Button>, 1> kButtonFields{{
    {"interactable", SetInteractable<Button>},
}};

const std::array<Builder::Field<Slider>, 8> kSliderFields{{
    VC_FLOAT_FIELD(Slider, "minValue", SetMinValue, Value),
    VC_FLOAT_FIELD(Slider, "maxValue", SetMaxValue, Value),
    VC_BOOL_FIELD(Slider, "wholeNumbers", SetWholeNumbers),
    VC_ENUM_FIELD(Slider, "direction", SetDirection, kDirections),
    VC_REF_FIELD(Slider, "fill", SetFillRect),
    VC_REF_FIELD(Slider, "handle", SetHandleRect),
    VC_FLOAT_FIELD(Slider, "value", SetValueWithoutNotify, Value),
    {"interactable", SetInteractable<Slider>},
}};

const std::array<Builder::Field<Toggle>, 3> kToggleFields{{
    VC_BOOL_FIELD(Toggle, "isOn", SetIsOnWithoutNotify),
    VC_REF_FIELD(Toggle, "graphic", SetGraphic),
    {"interactable", SetInteractable<Toggle>},
}};

const std::array<Builder::Field<ScrollRect>, 9> kScrollFields{{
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

const std::array<Builder::Field<InputField>, 5> kInputFields{{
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

template <typename G>
std::array<Builder::Field<G>, 7> LayoutFields() {
    return {{
        {"padding",
         [](Builder& b, G& c, const Json& v, const Where& w) {
             LayoutPadding p;
             if (v.is_array() && v.size() == 4) {
                 float* parts[] = {&p.left, &p.right, &p.top, &p.bottom};
                 for (std::size_t i = 0; i < 4; ++i) {
                     if (!b.Float(v[i], w, *parts[i], Builder::Group::Spacing)) {
                         return;
                     }
                 }
             } else {
                 float all = 0.0f;
                 if (!b.Float(v, w, all, Builder::Group::Spacing)) {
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

const auto kHorizontalFields = LayoutFields<HorizontalLayoutGroup>();
const auto kVerticalFields = LayoutFields<VerticalLayoutGroup>();
const std::array<Builder::Field<RectMask>, 0> kRectMaskFields{};

#undef VC_BOOL_FIELD
#undef VC_FLOAT_FIELD
#undef VC_COLOR_FIELD
#undef VC_ENUM_FIELD
#undef VC_REF_FIELD

}  // namespace

void UILayoutLoader::Builder::ApplyComponents(UIElement& element, const Json& components,
                                              const std::string& path) {
    if (!components.is_object()) {
        Error({path, "components"}, "expected an object of components");
        return;
    }
    // Creation order matters where components look at each other (a button tints its image).
    static constexpr std::array<std::string_view, 12> kKinds{"Canvas",
                                                             "CanvasGroup",
                                                             "Image",
                                                             "Text",
                                                             "RectMask",
                                                             "HorizontalLayoutGroup",
                                                             "VerticalLayoutGroup",
                                                             "ScrollRect",
                                                             "Button",
                                                             "Slider",
                                                             "Toggle",
                                                             "InputField"};
    for (const auto& [kind, props] : components.items()) {
        if (std::find(kKinds.begin(), kKinds.end(), kind) == kKinds.end()) {
            Error({path, "components." + kind}, "unknown component");
        }
    }
    for (std::string_view kind : kKinds) {
        auto it = components.find(kind);
        if (it == components.end()) {
            continue;
        }
        const Json& props = *it;
        if (kind == "Canvas") {
            Apply(element, props, path, kind, kCanvasFields);
        } else if (kind == "CanvasGroup") {
            Apply(element, props, path, kind, kCanvasGroupFields);
        } else if (kind == "Image") {
            Apply(element, props, path, kind, kImageFields);
        } else if (kind == "Text") {
            Apply(element, props, path, kind, kTextFields);
        } else if (kind == "RectMask") {
            Apply(element, props, path, kind, kRectMaskFields);
        } else if (kind == "HorizontalLayoutGroup") {
            Apply(element, props, path, kind, kHorizontalFields);
        } else if (kind == "VerticalLayoutGroup") {
            Apply(element, props, path, kind, kVerticalFields);
        } else if (kind == "ScrollRect") {
            Apply(element, props, path, kind, kScrollFields);
        } else if (kind == "Button") {
            element.Add<Button>().SetColors(_loader.ThemeInUse().ControlTints());
            Apply(element, props, path, kind, kButtonFields);
        } else if (kind == "Slider") {
            Apply(element, props, path, kind, kSliderFields);
        } else if (kind == "Toggle") {
            Apply(element, props, path, kind, kToggleFields);
        } else {
            Apply(element, props, path, kind, kInputFields);
        }
    }
}

void UILayoutResult::Relocalize(const Localization& localization) const {
    for (const LocalizedLabel& label : labels) {
        if (UIElement* e = label.element.Get()) {
            if (Text* text = e->Get<Text>()) {
                text->SetText(localization.Localize(label.key));
            }
        }
    }
}

UILayoutLoader::UILayoutLoader()
    : _directory(DefaultDirectory()), _store(std::make_unique<Store>()) {}

UILayoutLoader::~UILayoutLoader() = default;

std::string UILayoutLoader::DefaultDirectory() {
    return std::string(VC_CONTENT_DIR) + "/ui";
}

std::string UILayoutLoader::Resolve(const std::string& file) const {
    if (file.empty() || file.front() == '/' || _directory.empty()) {
        return file;
    }
    return _directory + "/" + file;
}

bool UILayoutLoader::ReadText(const std::string& file, std::string& out) const {
    auto text = ReadTextFile(Resolve(file), "UI layout");
    if (!text) {
        return false;
    }
    out = std::move(*text);
    return true;
}

const Theme& UILayoutLoader::ThemeInUse() const {
    if (_theme != nullptr) {
        return *_theme;
    }
    if (!_ownTheme) {
        _ownTheme = std::make_unique<Theme>();
        _ownTheme->Load(Theme::DefaultPath());
    }
    return *_ownTheme;
}

bool UILayoutLoader::LoadTemplates(const std::string& file) {
    std::string text;
    if (!ReadText(file, text)) {
        return false;
    }
    const std::string source = Resolve(file);
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("UI layout " + source + ": not a valid JSON object");
        return false;
    }
    auto templates = doc.find("templates");
    if (templates == doc.end() || !templates->is_object()) {
        Log::Error("UI layout " + source + ": templates: expected an object of elements");
        return false;
    }
    for (const auto& [name, element] : templates->items()) {
        _store->templates[name] = element;
    }
    return true;
}

bool UILayoutLoader::HasTemplate(std::string_view name) const {
    return _store->templates.contains(name);
}

UILayoutResult UILayoutLoader::LoadFile(const std::string& file, UIElement& parent) {
    std::string text;
    if (!ReadText(file, text)) {
        UILayoutResult result;
        result.errors = 1;
        return result;
    }
    return LoadString(text, parent, Resolve(file));
}

UILayoutResult UILayoutLoader::LoadString(std::string_view json, UIElement& parent,
                                          std::string_view source) {
    UILayoutResult result;
    Builder builder(*this, source, result);
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        builder.Error({}, "not a valid JSON object");
        return result;
    }
    auto templates = doc.find("templates");
    if (templates != doc.end()) {
        if (templates->is_object()) {
            builder.SetFileTemplates(&*templates);
        } else {
            builder.Error({}, "templates: expected an object of elements");
        }
    }
    auto root = doc.find("root");
    auto elements = doc.find("elements");
    if (root != doc.end()) {
        if (UIElement* e = builder.Build(*root, parent, "", 0)) {
            result.roots.push_back(e);
        }
    } else if (elements != doc.end() && elements->is_array()) {
        std::size_t i = 0;
        for (const Json& desc : *elements) {
            if (UIElement* e = builder.Build(desc, parent, "", i++)) {
                result.roots.push_back(e);
            }
        }
    } else {
        builder.Error({}, "expected \"root\" (an element) or \"elements\" (a list)");
    }
    builder.Finish();
    return result;
}

}  // namespace vc::engine
