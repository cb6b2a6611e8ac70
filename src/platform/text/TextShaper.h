#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/ShapedText.h"

struct hb_font_t;
struct hb_buffer_t;

namespace vc::platform {

// Shapes strings with HarfBuzz over the game's font files and remembers the results: the same
// labels are measured and drawn every frame. Strings are split into text runs (Noto Sans) and
// emoji runs (Noto Color Emoji); a text font missing means no shaping (Shape returns null).
class TextShaper {
public:
    TextShaper() = default;
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Opens the faces from their files; paths may be empty. False when no text face opened.
    bool Load(const std::string& regular, const std::string& bold, const std::string& emoji);
    bool Loaded() const { return _regular != nullptr; }

    // Null when there is no text face. The result lives until the cache is next trimmed, which
    // only happens inside Shape: use it before shaping anything else.
    const ShapedText* Shape(std::string_view utf8, bool bold) const;

    std::size_t CachedStrings() const { return _cache[0].size() + _cache[1].size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Cache = std::unordered_map<std::string, ShapedText, Hash, std::equal_to<>>;

    void Release();
    void ShapeInto(std::string_view utf8, bool bold, ShapedText& out) const;
    void ShapeRun(std::string_view utf8, std::size_t begin, std::size_t end, bool emoji, bool bold,
                  ShapedText& out) const;

    hb_font_t* _regular = nullptr;
    hb_font_t* _bold = nullptr;
    hb_font_t* _emoji = nullptr;
    float _regularUpem = 1000.0f;
    float _boldUpem = 1000.0f;
    hb_buffer_t* _buffer = nullptr;
    mutable Cache _cache[2];  // regular, bold
};

}  // namespace vc::platform
