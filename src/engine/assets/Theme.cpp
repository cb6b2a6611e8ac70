/*
 * Fills lookup tables for colours, sizes, shadows and tints from a JSON document and serves them
 * by name. LoadFromString empties the tables and passes each to a Reader method that handles one
 * section; an absent section is no error and simply leaves its table empty. A bad entry is logged
 * and makes the load return false, but the rest is still used. Lookups of a missing name warn once
 * and return a fixed fallback, so callers need no error path.
 */
#include "engine/assets/Theme.h"
#include "engine/assets/TextFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"

namespace vc::engine {
namespace {

using Json = nlohmann::json;

// A colour is "#RRGGBB[AA]" or an object {"hex": "#RRGGBB", "alpha": 0.5}.
bool ReadColor(const Json& value, Color& out) {
    // In the string form the alpha can come only from the hex digits.
    if (value.is_string()) {
        auto c = Color::TryFromHex(value.get<std::string>());
        if (c) {
            out = *c;
        }
        return c.has_value();
    }
    if (value.is_object() && value.contains("hex") && value["hex"].is_string()) {
        auto c = Color::TryFromHex(value["hex"].get<std::string>());
        if (!c) {
            return false;
        }
        out = *c;
        if (value.contains("alpha") && value["alpha"].is_number()) {
            // Replaces whatever alpha the hex string gave, so "#FF000080" with "alpha": 1 ends up
            // opaque.
            out.a = value["alpha"].get<float>();
        }
        return true;
    }
    return false;
}

// Reads the sections of one document and keeps a single error flag across them. The flag is only
// ever cleared, so Ok covers everything read through this object.
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    void Error(std::string_view where, std::string_view what) {
        Log::Error("Theme: " + _source + ": " + std::string(where) + ": " + std::string(what));
        _ok = false;
    }
    bool Ok() const { return _ok; }

    void Numbers(const Json& doc, const char* group, std::unordered_map<std::string, float>& out) {
        if (!doc.contains(group)) {
            return;
        }
        const Json& table = doc[group];
        if (!table.is_object()) {
            Error(group, "expected an object of numbers");
            return;
        }
        for (const auto& [key, value] : table.items()) {
            if (!value.is_number()) {
                Error(std::string(group) + "." + key, "expected a number");
                continue;
            }
            // Written only after the type check, so a bad entry is absent from the table and a
            // later lookup gets the fallback.
            out[key] = value.get<float>();
        }
    }

    void Colors(const Json& doc, std::unordered_map<std::string, Color>& out) {
        if (!doc.contains("palette")) {
            return;
        }
        const Json& table = doc["palette"];
        if (!table.is_object()) {
            Error("palette", "expected an object of colours");
            return;
        }
        // One bad colour skips its own key and the loop goes on, so a single load logs all the
        // faulty entries.
        for (const auto& [key, value] : table.items()) {
            Color c;
            if (!ReadColor(value, c)) {
                Error("palette." + key, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
                continue;
            }
            out[key] = c;
        }
    }

    void Shadows(const Json& doc, std::unordered_map<std::string, ShadowStyle>& out) {
        if (!doc.contains("shadows")) {
            return;
        }
        const Json& table = doc["shadows"];
        if (!table.is_object()) {
            Error("shadows", "expected an object");
            return;
        }
        for (const auto& [key, value] : table.items()) {
            std::string where = "shadows." + key;
            if (!value.is_object()) {
                Error(where, "expected an object");
                continue;
            }
            ShadowStyle s;
            // Being listed under "shadows" is what switches a shadow on; an empty object is enough
            // and gives the default look.
            s.enabled = true;
            if (value.contains("color") && !ReadColor(value["color"], s.color)) {
                Error(where + ".color", "expected a colour");
            }
            if (value.contains("offset")) {
                const Json& o = value["offset"];
                // Both coordinates are checked before either is stored, so a half-valid pair
                // leaves the default offset whole.
                if (o.is_array() && o.size() == 2 && o[0].is_number() && o[1].is_number()) {
                    s.offset = {o[0].get<float>(), o[1].get<float>()};
                } else {
                    Error(where + ".offset", "expected [x, y]");
                }
            }
            ReadFloat(value, "blur", where, s.blur);
            ReadFloat(value, "spread", where, s.spread);
            // Stored even when a field was wrong: that field keeps its default, and the error
            // still makes the load return false.
            out[key] = s;
        }
    }

    void Tints(const Json& doc, SelectableColors& out) {
        if (!doc.contains("tints")) {
            return;
        }
        const Json& table = doc["tints"];
        if (!table.is_object()) {
            Error("tints", "expected an object");
            return;
        }
        // Pairs each JSON key with the member it fills, so one loop handles all four. A missing or
        // bad key leaves its member as the caller set it.
        const std::pair<const char*, Color*> fields[] = {{"normal", &out.normal},
                                                         {"highlighted", &out.highlighted},
                                                         {"pressed", &out.pressed},
                                                         {"disabled", &out.disabled}};
        for (const auto& [name, target] : fields) {
            if (table.contains(name) && !ReadColor(table[name], *target)) {
                Error(std::string("tints.") + name, "expected a colour");
            }
        }
    }

private:
    // An absent field is fine and keeps the default; only a value of the wrong type is an error.
    void ReadFloat(const Json& object, const char* field, const std::string& where, float& out) {
        if (!object.contains(field)) {
            return;
        }
        if (!object[field].is_number()) {
            Error(where + "." + field, "expected a number");
            return;
        }
        out = object[field].get<float>();
    }

    std::string _source;
    bool _ok = true;
};

}  // namespace

Theme::Theme() = default;

std::string Theme::DefaultPath() {
    return std::string(VC_CONTENT_DIR) + "/theme.json";
}

bool Theme::Load(const std::string& path) {
    auto text = ReadTextFile(path, "Theme");
    return text && LoadFromString(*text, path);
}

bool Theme::LoadFromString(std::string_view json, std::string_view source) {
    // Parsing without exceptions: malformed text gives a discarded value that the test below turns
    // into an error.
    Json doc = Json::parse(json, nullptr, false);
    Reader reader(source);
    if (doc.is_discarded() || !doc.is_object()) {
        reader.Error("document", "not a valid JSON object");
        return false;
    }
    // From here on the old theme is gone. The check above comes first, so a document that is not a
    // JSON object leaves the current theme as it was.
    _colors.clear();
    _fontSizes.clear();
    _radii.clear();
    _spacing.clear();
    _values.clear();
    _shadows.clear();
    // Lets names that are missing from the new theme be warned about afresh.
    _reported.clear();
    // Back to the defaults before reading, because Tints writes only the keys it finds and would
    // otherwise keep colours of the previous theme.
    _tints = SelectableColors{};
    reader.Colors(doc, _colors);
    reader.Numbers(doc, "typeScale", _fontSizes);
    reader.Numbers(doc, "radii", _radii);
    reader.Numbers(doc, "spacing", _spacing);
    reader.Numbers(doc, "values", _values);
    reader.Shadows(doc, _shadows);
    reader.Tints(doc, _tints);
    return reader.Ok();
}

bool Theme::ReportOnce(std::string_view group, std::string_view name) const {
    // The group is part of the key, so "radii.card" and "spacing.card" are reported separately.
    std::string key = std::string(group) + "." + std::string(name);
    // emplace inserts only a new key, which makes the first miss log and later ones pass silently.
    auto [it, inserted] = _reported.emplace(key, true);
    if (inserted) {
        Log::Warning("Theme: no " + key);
    }
    return inserted;
}

// Shared by the getters below for tables of different value types. The pointer leads into the
// table and holds until the next load clears it; the getters copy the value at once.
template <typename Map>
const typename Map::mapped_type* Theme::Find(const Map& map, std::string_view group,
                                             std::string_view name) const {
    auto it = map.find(std::string(name));
    if (it != map.end()) {
        return &it->second;
    }
    ReportOnce(group, name);
    return nullptr;
}

Color Theme::GetColor(std::string_view name) const {
    const Color* c = Find(_colors, "palette", name);
    // A mid grey keeps an element with an unknown colour name visible.
    return c ? *c : Color(0.6f, 0.6f, 0.6f, 1.0f);
}

float Theme::FontSize(std::string_view name) const {
    const float* v = Find(_fontSizes, "typeScale", name);
    // Falls back to a usable size, where the other number getters return 0, since text of size 0
    // would not show.
    return v ? *v : 36.0f;
}

float Theme::Radius(std::string_view name) const {
    const float* v = Find(_radii, "radii", name);
    return v ? *v : 0.0f;
}

float Theme::Spacing(std::string_view name) const {
    const float* v = Find(_spacing, "spacing", name);
    return v ? *v : 0.0f;
}

float Theme::Value(std::string_view name) const {
    const float* v = Find(_values, "values", name);
    // A stored 0 and a missing name give the same result; only the logged warning tells them
    // apart.
    return v ? *v : 0.0f;
}

ShadowStyle Theme::Shadow(std::string_view name) const {
    const ShadowStyle* v = Find(_shadows, "shadows", name);
    return v ? *v : ShadowStyle{};
}

bool Theme::HasColor(std::string_view name) const {
    // Searches the table directly instead of through Find, so asking about an optional colour logs
    // nothing.
    return _colors.count(std::string(name)) > 0;
}

}  // namespace vc::engine
