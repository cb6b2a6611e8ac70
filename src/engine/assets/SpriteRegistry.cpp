/*
 * Builds a table of sprite definitions from JSON and answers lookups by name or index.
 * LoadFromString checks the document, clears the old table, then reads sprites, aliases and
 * indices in that order, because the later sections refer to names the earlier ones added. One
 * EntryReader serves the whole load and remembers whether anything went wrong, while good entries
 * are kept. Lookups return pointers, references or views into the registry's own storage, so those
 * into the table or the index list do not outlive the next successful parse.
 */
#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/TextFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/ui/Utf8.h"

namespace vc::engine {
namespace {

using Json = nlohmann::json;

// The spellings accepted in the JSON. A new SpriteShape needs a row here before an entry can name
// it.
constexpr std::pair<std::string_view, SpriteShape> kShapes[] = {
    {"rect", SpriteShape::Rect},
    {"circle", SpriteShape::Circle},
    {"pill", SpriteShape::Pill},
    {"star", SpriteShape::Star},
    {"heart", SpriteShape::Heart},
    {"lock", SpriteShape::Lock},
    {"check", SpriteShape::Check},
    {"cross", SpriteShape::Cross},
    {"plus", SpriteShape::Plus},
    {"play", SpriteShape::Play},
    {"chevron", SpriteShape::Chevron},
    {"person", SpriteShape::Person},
    {"placeholder", SpriteShape::Placeholder},
};

// Code points of well-formed UTF-8, without variation selectors (the emoji font draws the
// colour form anyway).
std::u32string DecodeEmoji(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = Utf8::SequenceLength(text, i);
        // No sequence starts at this byte; stepping over it keeps the loop moving and drops only
        // that byte.
        if (n == 0) {
            ++i;
            continue;
        }
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        // The lead byte gives the high bits and each following byte adds six. For E2 9D A4 that is
        // 0x2000 | 0x740 | 0x24 = 0x2764, a heart.
        char32_t cp = n == 1   ? byte(0)
                      : n == 2 ? ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu)
                      : n == 3
                          ? ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu)
                          : ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) |
                                ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
        if (cp != 0xFE0F && cp != 0xFE0E) {
            out.push_back(cp);
        }
        i += n;
    }
    return out;
}

// Leaves `out` untouched on failure, so the caller's default colour survives a bad value.
bool ReadColor(const Json& value, Color& out) {
    if (!value.is_string()) {
        return false;
    }
    auto c = Color::TryFromHex(value.get<std::string>());
    if (c) {
        out = *c;
    }
    return c.has_value();
}

SpriteDef MakePlaceholder() {
    SpriteDef def;
    def.kind = SpriteKind::Shape;
    def.shape = SpriteShape::Placeholder;
    def.top = Color(0.86f, 0.84f, 0.89f, 1.0f);
    def.bottom = Color(0.78f, 0.76f, 0.82f, 1.0f);
    def.mark = Color(0.6f, 0.57f, 0.65f, 1.0f);
    // Sets this definition apart from an entry that asks for the "placeholder" shape by name,
    // whose flag stays false.
    def.placeholder = true;
    return def;
}

// Turns one JSON entry at a time into a SpriteDef. Two results are kept apart: Read returns
// whether the sprite is usable, and Ok tells whether the whole load was free of errors. A bad
// colour, for example, clears Ok, but the sprite is kept with its default.
class EntryReader {
public:
    explicit EntryReader(std::string_view source) : _source(source) {}

    bool Ok() const { return _ok; }
    void Error(const std::string& where, std::string_view what) {
        Log::Error("Sprites: " + _source + ": " + where + ": " + std::string(what));
        _ok = false;
    }

    bool Read(const std::string& name, const Json& entry, SpriteDef& def) {
        std::string where = "sprites." + name;
        // An entry is either a bare emoji string, an object with "emoji", or an object with
        // "shape". When an object has both keys, "emoji" wins.
        if (entry.is_string()) {
            return ReadEmoji(where, entry, def);
        }
        if (!entry.is_object()) {
            Error(where, "expected an emoji string or an object");
            return false;
        }
        if (entry.contains("emoji")) {
            if (!ReadEmoji(where, entry["emoji"], def)) {
                return false;
            }
            if (entry.contains("color") && !ReadColor(entry["color"], def.top)) {
                Error(where + ".color", "expected \"#RRGGBB[AA]\"");
            }
            // An emoji has one flat colour, so both gradient ends are kept equal, also when
            // "color" is missing or bad and the default grey remains.
            def.bottom = def.top;
            return true;
        }
        if (!entry.contains("shape") || !entry["shape"].is_string()) {
            Error(where, "needs \"emoji\" or \"shape\"");
            return false;
        }
        def.kind = SpriteKind::Shape;
        std::string shape = entry["shape"].get<std::string>();
        if (!SpriteRegistry::ParseShape(shape, def.shape)) {
            Error(where + ".shape", "unknown shape \"" + shape + "\"");
            return false;
        }
        ReadColors(where, entry, def);
        if (entry.contains("mark") && !ReadColor(entry["mark"], def.mark)) {
            Error(where + ".mark", "expected \"#RRGGBB[AA]\"");
        }
        if (entry.contains("radius")) {
            if (entry["radius"].is_number()) {
                // A negative radius becomes 0.
                def.radius = std::max(0.0f, entry["radius"].get<float>());
            } else {
                Error(where + ".radius", "expected a number");
            }
        }
        return true;
    }

private:
    bool ReadEmoji(const std::string& where, const Json& value, SpriteDef& def) {
        if (!value.is_string()) {
            Error(where, "the emoji must be a string");
            return false;
        }
        def.kind = SpriteKind::Emoji;
        def.codePoints = DecodeEmoji(value.get<std::string>());
        // The default grey, set before Read looks at "color" so that a valid colour can replace
        // it.
        def.top = def.bottom = Color(0.85f, 0.85f, 0.88f, 1.0f);
        // Reached by an empty string, but also by text made up of nothing but variation selectors,
        // which DecodeEmoji drops.
        if (def.codePoints.empty()) {
            Error(where, "empty emoji");
            return false;
        }
        return true;
    }

    // "color": one colour, or "colors": [top, bottom].
    void ReadColors(const std::string& where, const Json& entry, SpriteDef& def) {
        if (entry.contains("color")) {
            if (ReadColor(entry["color"], def.top)) {
                def.bottom = def.top;
            } else {
                Error(where + ".color", "expected \"#RRGGBB[AA]\"");
            }
        }
        // Read after "color", so the pair wins when an entry has both.
        if (entry.contains("colors")) {
            const Json& c = entry["colors"];
            // The size is tested before the elements are indexed; the order of the tests matters.
            if (!(c.is_array() && c.size() == 2 && ReadColor(c[0], def.top) &&
                  ReadColor(c[1], def.bottom))) {
                Error(where + ".colors", "expected [\"#top\", \"#bottom\"]");
            }
        }
    }

    std::string _source;
    bool _ok = true;
};

}  // namespace

SpriteRegistry::SpriteRegistry() : _placeholder(MakePlaceholder()) {}

std::string SpriteRegistry::DefaultPath() {
    return std::string(VC_CONTENT_DIR) + "/sprites.json";
}

bool SpriteRegistry::ParseShape(std::string_view name, SpriteShape& out) {
    for (const auto& [key, shape] : kShapes) {
        if (key == name) {
            out = shape;
            return true;
        }
    }
    return false;
}

bool SpriteRegistry::Load(const std::string& path) {
    auto text = ReadTextFile(path, "Sprites");
    // A file that cannot be read stops here, before anything is cleared, so the previous table
    // stays in use.
    return text && LoadFromString(*text, path);
}

bool SpriteRegistry::LoadFromString(std::string_view json, std::string_view source) {
    EntryReader reader(source);
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // the next test catches.
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_object()) {
        reader.Error("document", "expected an object with a \"sprites\" object");
        return false;
    }
    // Cleared only once the document has passed the check above. The reported names go too, so a
    // name still missing from the new table is warned about again.
    _sprites.clear();
    _indexNames.clear();
    _reported.clear();
    for (const auto& [name, entry] : doc["sprites"].items()) {
        SpriteDef def;
        if (reader.Read(name, entry, def)) {
            _sprites.emplace(name, std::move(def));
        }
    }
    if (doc.contains("aliases")) {
        const Json& aliases = doc["aliases"];
        for (const auto& [name, target] : aliases.items()) {
            // Aliases are visited in key order and added as they are read, so an alias may name
            // another alias only if that one sorts before it.
            const SpriteDef* def = target.is_string() ? Find(target.get<std::string>()) : nullptr;
            if (!def) {
                reader.Error("aliases." + name, "names no sprite");
                continue;
            }
            SpriteDef copy = *def;
            // The alias owns a copy of the definition. emplace does not overwrite, so a sprite
            // that already has this name keeps its own.
            _sprites.emplace(name, std::move(copy));
        }
    }
    if (doc.contains("indices")) {
        const Json& indices = doc["indices"];
        if (!indices.is_array()) {
            reader.Error("indices", "expected an array of sprite names");
        } else {
            for (std::size_t i = 0; i < indices.size(); ++i) {
                const Json& n = indices[i];
                if (!n.is_string() || !Find(n.get<std::string>())) {
                    reader.Error("indices[" + std::to_string(i) + "]", "names no sprite");
                    // An empty name holds the place so that later indices do not shift: if only
                    // the second of three names is bad, index 1 gives "" and index 2 still gives
                    // the third.
                    _indexNames.emplace_back();
                    continue;
                }
                _indexNames.push_back(n.get<std::string>());
            }
        }
    }
    // False after any error, even though the valid entries are already in the table.
    return reader.Ok();
}

const SpriteDef* SpriteRegistry::Find(std::string_view name) const {
    // The table's transparent hash accepts a string_view, so no temporary string is built.
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

const SpriteDef& SpriteRegistry::Resolve(std::string_view name) const {
    if (const SpriteDef* def = Find(name)) {
        return *def;
    }
    if (_reported.find(name) == _reported.end()) {
        // Remembered in a mutable set, so this const lookup can log a name on its first miss and
        // stay quiet when it is asked for again.
        _reported.emplace(name);
        Log::Warning("Sprites: unknown sprite \"" + std::string(name) + "\"");
    }
    return _placeholder;
}

std::string_view SpriteRegistry::NameForIndex(int index) const {
    // Negative values are ruled out before the cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= _indexNames.size()) {
        return {};
    }
    return _indexNames[static_cast<std::size_t>(index)];
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const auto& [name, def] : _sprites) {
        names.push_back(name);
    }
    // The hash table has no fixed order; sorting makes the list the same for the same names.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vc::engine
