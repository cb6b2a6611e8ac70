/*
 * Converts the JSON values of a layout into engine types, checking the JSON type before each
 * conversion so that a wrong value becomes a logged message instead of an exception. The readers
 * share one contract: on success they write the output and return true, otherwise they report
 * through Error and leave the output as it was, so a caller's default survives. Strings of the
 * form "@name" are looked up in the theme that the loader supplies.
 */
#include "engine/ui/layout/LayoutValueReader.h"

#include "engine/assets/Theme.h"
#include "engine/log/Log.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc::engine {

// Empty parts are left out: source "a.json", path "Menu" and field "rect" give "UI layout a.json:
// Menu: rect: " and then the text. The counter is a reference to the caller's variable, which must
// outlive the reader.
void LayoutValueReader::Error(const Where& where, std::string_view what) {
    std::string message = "UI layout " + _source + ": ";
    if (!where.path.empty()) {
        message += where.path + ": ";
    }
    if (!where.field.empty()) {
        message += where.field + ": ";
    }
    message += what;
    Log::Error(message);
    ++_errors;
}

const Theme& LayoutValueReader::ThemeInUse() const {
    return _loader.ThemeInUse();
}

bool LayoutValueReader::Bool(const Json& v, const Where& w, bool& out) {
    if (!v.is_boolean()) {
        Error(w, "expected true or false");
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool LayoutValueReader::Int(const Json& v, const Where& w, int& out) {
    // A number written with a decimal point, such as 3.0, is held as floating point and refused
    // here.
    if (!v.is_number_integer()) {
        Error(w, "expected a whole number");
        return false;
    }
    out = v.get<int>();
    return true;
}

bool LayoutValueReader::String(const Json& v, const Where& w, std::string& out) {
    if (!v.is_string()) {
        Error(w, "expected a string");
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool LayoutValueReader::Float(const Json& v, const Where& w, float& out, Group group) {
    if (v.is_number()) {
        out = v.get<float>();
        return true;
    }
    // The group picks the theme table for a "@name" only; a plain number is taken as it stands.
    if (v.is_string() && ThemeName(v.get_ref<const std::string&>())) {
        const std::string name = v.get<std::string>().substr(1);
        const Theme& theme = ThemeInUse();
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

bool LayoutValueReader::Vec2(const Json& v, const Where& w, Vector2& out) {
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }
    Error(w, "expected [x, y]");
    return false;
}

bool LayoutValueReader::BoolPair(const Json& v, const Where& w, bool& a, bool& b) {
    if (v.is_array() && v.size() == 2 && v[0].is_boolean() && v[1].is_boolean()) {
        a = v[0].get<bool>();
        b = v[1].get<bool>();
        return true;
    }
    Error(w, "expected [true|false, true|false]");
    return false;
}

bool LayoutValueReader::Colour(const Json& v, const Where& w, Color& out) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (ThemeName(s)) {
            const Theme& theme = ThemeInUse();
            // Asking first lets an unknown name be reported as missing from the theme, not as a
            // badly written colour.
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

bool LayoutValueReader::Shadow(const Json& v, const Where& w, ShadowStyle& out) {
    // False stores a default ShadowStyle; true has no meaning here and ends in the error below.
    if (v.is_boolean() && !v.get<bool>()) {
        out = ShadowStyle{};
        return true;
    }
    if (v.is_string() && ThemeName(v.get_ref<const std::string&>())) {
        out = ThemeInUse().Shadow(v.get<std::string>().substr(1));
        return true;
    }
    if (!v.is_object()) {
        Error(w, "expected false, a theme shadow (\"@name\") or an object");
        return false;
    }
    // Fields are gathered in a local value, so out changes only when all of them fit. Fields that
    // the object does not name keep the ShadowStyle defaults.
    ShadowStyle s;
    s.enabled = true;
    bool ok = true;
    for (const auto& [key, value] : v.items()) {
        const Where field{w.path, w.field + "." + key};
        if (key == "color") {
            // The reader stands left of "&& ok" so that it runs even after an earlier failure; the
            // other way round, short-circuiting would hide every problem after the first.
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
    if (ok) {
        out = s;
    }
    return ok;
}

}  // namespace vc::engine
