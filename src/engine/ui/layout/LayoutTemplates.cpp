/*
 * Turns an element description that names a template into a plain one. Expand copies the template
 * it finds, expands the template that one starts from, if any, fills in parameters with Substitute
 * and lays the element's own fields on top with Merge. It works on copies, so the stored templates
 * can serve the next element unchanged. ReportUnfilled is a separate pass for after expansion,
 * because a "$name" left by a nested Expand may still be filled by its caller.
 */
#include "engine/ui/layout/LayoutTemplates.h"

namespace vc::engine {
namespace {

using Json = nlohmann::json;

// Depth starts at 0 and a lookup needs a depth below 8, so a chain of eight templates expands and
// a ninth is refused; this is what ends a template that leads back to itself.
constexpr int kMaxTemplateDepth = 8;

bool IsPlaceholder(const std::string& s) {
    return s.size() > 1 && s[0] == '$';
}

// Replaces "$name" strings of a template with parameter values.
void Substitute(Json& node, const Json& params) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        // A string that is nothing but "$name" takes the parameter's JSON value whole and keeps
        // its type: with size = 40, "$size" becomes the number 40, not the text "40".
        if (IsPlaceholder(s)) {
            auto it = params.find(s.substr(1));
            if (it != params.end()) {
                node = *it;
                return;
            }
        }
        std::string text = s;
        bool changed = false;
        // Otherwise parameters are filled in inside the text: "Level $n" with n = 3 gives "Level
        // 3". Arrays, objects, booleans and null are passed over here.
        for (const auto& [key, value] : params.items()) {
            if (!value.is_string() && !value.is_number()) {
                continue;
            }
            const std::string token = "$" + key;
            const std::string replacement =
                value.is_string() ? value.get<std::string>() : value.dump();
            // The search resumes behind the inserted text, so a value that contains its own token
            // cannot loop forever.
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

// Walks a path such as "Row/Label" down the "children" lists, one name per step. The first child
// with the name wins, an empty path gives the element itself, and null means that a step found
// nothing. A child's own template is not expanded here, so the children it would bring are not
// found.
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

const Json* LayoutTemplates::Find(const std::string& name) const {
    if (_fileTemplates != nullptr) {
        auto it = _fileTemplates->find(name);
        if (it != _fileTemplates->end()) {
            return &*it;
        }
    }
    auto it = _shared.find(name);
    return it != _shared.end() ? &*it : nullptr;
}

bool LayoutTemplates::Expand(const Json& desc, Json& out, const std::string& where, int depth) {
    if (!desc.is_object()) {
        _reader.Error({where, ""}, "an element must be an object");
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
            _reader.Error({where, "params"}, "expected an object");
        }
        overlay.erase("params");
    }
    const Json* found = nullptr;
    if (!templateIt->is_string()) {
        _reader.Error({where, "template"}, "expected a template name");
    } else if (depth >= kMaxTemplateDepth) {
        _reader.Error({where, "template"},
                      "templates nest too deeply (a template that uses itself?)");
    } else if (found = Find(templateIt->get<std::string>()); found == nullptr) {
        _reader.Error({where, "template"},
                      "no template \"" + templateIt->get<std::string>() + "\"");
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
        // Handing merged down as the user's parameters lets the values of this level win over the
        // inner template's defaults: with size 10 there and 20 here, the inner template gets 20.
        templ["params"] = merged;
        if (!Expand(templ, base, where, depth + 1)) {
            out = overlay;
            return true;
        }
    } else {
        templ.erase("params");
        base = std::move(templ);
    }
    // Substitution runs before the merge, so the "$name" strings in the element's own fields are
    // not filled from its own params; in a nested call the caller's Substitute reaches them.
    Substitute(base, merged);
    Merge(base, overlay, where);
    out = std::move(base);
    return true;
}

// Changes base in place. "rect" and "components" are combined entry by entry, "children" are
// appended and "override" goes to existing children; other fields replace what base has. Where
// base lacks the field or the types do not fit for combining, the overlay's value is stored whole.
void LayoutTemplates::Merge(Json& base, const Json& overlay, const std::string& where) {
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
                // Null takes a component away: "Image": null drops the Image that the template
                // has.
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
                _reader.Error({where, "override"}, "expected an object of child paths");
                continue;
            }
            for (const auto& [path, childOverlay] : value.items()) {
                Json* child = FindChildDesc(base, path);
                if (child == nullptr || !childOverlay.is_object()) {
                    _reader.Error(
                        {where, "override." + path},
                        child == nullptr ? "the template has no such child" : "expected an object");
                    continue;
                }
                // The child follows the same merge rules, a nested "override" included, and the
                // longer path makes messages name the child.
                Merge(*child, childOverlay, where + "/" + path);
            }
        } else {
            base[key] = value;
        }
    }
}

// Only strings that begin with "$" count; a token left in the middle of a text stays as it is.
void LayoutTemplates::ReportUnfilled(Json& node, const std::string& where) {
    if (node.is_string()) {
        if (IsPlaceholder(node.get_ref<const std::string&>())) {
            _reader.Error({where, ""},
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

}  // namespace vc::engine
