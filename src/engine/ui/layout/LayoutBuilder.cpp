/*
 * Turns JSON layout descriptions into a tree of UI elements under a given parent. Each description
 * goes through template expansion first, then becomes an element with its rect, components and
 * children, and the children come back through the same entry point, so templates work at any
 * depth. Most problems are recorded and building carries on. References between elements are
 * queued on the way and resolved by Finish, which has to run after the last Build.
 */
#include "engine/ui/layout/LayoutBuilder.h"

#include <algorithm>
#include <array>

#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/LayoutComponents.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc::engine {

LayoutBuilder::LayoutBuilder(const UILayoutLoader& loader, const Json& sharedTemplates,
                             std::string_view source, UILayoutResult& result)
    : LayoutValueReader(loader, source, result.errors),
      _templates(*this, sharedTemplates),
      _result(result) {}

// Returns null when expansion fails; no element has been created for the description by then. The
// recursion over children ignores that null, so the siblings are still built.
UIElement* LayoutBuilder::Build(const Json& desc, UIElement& parent, const std::string& parentPath,
                                std::size_t index) {
    // Template problems are reported at the element's own path when it names itself.
    std::string where = parentPath;
    // For a non-object, n is merely desc.end(), so the object test is repeated before n is
    // compared or read. Parent path "Menu" and name "Play" give "Menu/Play".
    if (auto n = desc.is_object() ? desc.find("name") : desc.end();
        desc.is_object() && n != desc.end() && n->is_string()) {
        where =
            parentPath.empty() ? n->get<std::string>() : parentPath + "/" + n->get<std::string>();
    }
    Json element;
    if (!_templates.Expand(desc, element, where)) {
        return nullptr;
    }
    _templates.ReportUnfilled(element, where);
    return BuildExpanded(element, parent, parentPath, index);
}

void LayoutBuilder::Finish() {
    for (const Reference& ref : _references) {
        // An owner that is gone is skipped without an error. The stored setter can hold a
        // reference to one of the owner's components, so it must not run without the owner.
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

void LayoutBuilder::Ref(const Json& v, const Where& w, UIElement& owner,
                        std::function<void(UIElement*)> set) {
    std::string path;
    if (String(v, w, path)) {
        _references.push_back({ElementRef(&owner), path, w, std::move(set)});
    }
}
// Without a Localization the key itself is shown. The label is recorded in either case, as a pair
// of element reference and key.
void LayoutBuilder::Label(Text& text, const std::string& key) {
    const Localization* loc = _loader.GetLocalization();
    text.SetText(loc != nullptr ? loc->Localize(key) : key);
    _result.labels.push_back({ElementRef(&text.Element()), key});
}

UIElement* LayoutBuilder::BuildExpanded(const Json& e, UIElement& parent,
                                        const std::string& parentPath, std::size_t index) {
    std::string name;
    auto nameIt = e.find("name");
    // An empty name counts as missing. The element is still built under a substitute name: index 2
    // gives "Element2", which then also appears in the error paths.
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
    // Components come before children, so a path to a child cannot be resolved yet; such fields go
    // through Ref and wait for Finish.
    if (auto components = e.find("components"); components != e.end()) {
        LayoutComponents::Apply(*this, element, *components, path);
    }
    if (auto children = e.find("children"); children != e.end()) {
        if (!children->is_array()) {
            Error({path, "children"}, "expected a list of elements");
        } else {
            // Counts failed children too, so a substitute name matches the position in the list.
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

void LayoutBuilder::ApplyRect(UIElement& element, const Json& rect, const std::string& path) {
    if (!rect.is_object()) {
        Error({path, "rect"}, "expected an object");
        return;
    }
    RectTransform& t = element.Transform();
    // Fields are applied in this order, not in that of the JSON object, so the specific ones
    // refine the general ones: "anchor" [0, 0] with "anchorMax" [1, 1] ends with minimum (0, 0)
    // and maximum (1, 1). "stretch" comes before them all.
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
            // One number goes to the single-value setter, three set each axis, and a pair leaves z
            // at 1: [2, 3] becomes (2, 3, 1).
            if (v.is_number()) {
                t.SetLocalScale(v.get<float>());
            } else if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() &&
                       v[2].is_number()) {
                t.SetLocalScale(Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
            } else if (Vec2(v, w, xy)) {
                t.SetLocalScale(Vector3{xy.x, xy.y, 1.0f});
            }
        } else if (field == "rotation") {
            float degrees = 0.0f;
            if (Float(v, w, degrees)) {
                t.SetRotation(degrees);
            }
        } else if (Vec2(v, w, xy)) {
            // The final else takes "size", the one name left over. A new pair field in kOrder
            // needs its own branch here, or it would set the size.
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

}  // namespace vc::engine
