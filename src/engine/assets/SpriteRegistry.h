#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"

namespace vc::engine {

// How a sprite is drawn. Rect, Circle and Pill scale to any size (the renderer draws them as
// rounded rectangles); the others are small icons drawn into a texture once.
enum class SpriteShape : std::uint8_t {
    Rect,
    Circle,
    Pill,
    Star,
    Heart,
    Lock,
    Check,
    Cross,
    Plus,
    Play,
    Chevron,
    Person,
    Placeholder
};

enum class SpriteKind : std::uint8_t { Emoji, Shape };

struct SpriteDef {
    SpriteKind kind = SpriteKind::Shape;
    // Emoji: the code points (variation selectors removed) and the colour to draw a plain disc
    // in when no emoji font is available.
    std::u32string codePoints;
    // Shape: top and bottom of a vertical gradient (equal for a flat colour), the colour of
    // the icon's inner mark (check, lock body, person), and the corner radius of a Rect in
    // reference units (the image's own radius wins when it sets one).
    SpriteShape shape = SpriteShape::Rect;
    Color top = Color::White();
    Color bottom = Color::White();
    Color mark = Color::White();
    float radius = 0.0f;
    bool placeholder = false;

    bool IsEmoji() const { return kind == SpriteKind::Emoji; }
};

// Sprite names ("Soft", "Topic_Music", "panel") resolved to an emoji or a generated shape,
// from content/sprites.json. The engine never draws; the platform renderer reads the result.
class SpriteRegistry {
public:
    SpriteRegistry();

    // VC_CONTENT_DIR/sprites.json.
    static std::string DefaultPath();

    // Replaces the table. Errors name the file and entry; bad entries are skipped.
    bool Load(const std::string& path);
    bool LoadFromString(std::string_view json, std::string_view source = "sprites");

    // The sprite of a name; an unknown name is logged once and gives the placeholder.
    const SpriteDef& Resolve(std::string_view name) const;
    // Null when the name is unknown (not logged).
    const SpriteDef* Find(std::string_view name) const;
    const SpriteDef& Placeholder() const { return _placeholder; }

    // Names for <sprite=N>; an index out of range gives "".
    std::string_view NameForIndex(int index) const;
    const std::vector<std::string>& IndexNames() const { return _indexNames; }

    std::size_t Size() const { return _sprites.size(); }
    std::vector<std::string> Names() const;

    static bool ParseShape(std::string_view name, SpriteShape& out);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Table = std::unordered_map<std::string, SpriteDef, Hash, std::equal_to<>>;

    Table _sprites;
    std::vector<std::string> _indexNames;
    SpriteDef _placeholder;
    mutable std::unordered_set<std::string, Hash, std::equal_to<>> _reported;
};

}  // namespace vc::engine
