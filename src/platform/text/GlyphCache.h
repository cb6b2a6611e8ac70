#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/GlyphBitmap.h"

namespace vc::platform {

struct GlyphEntry {
    AtlasRegion region;  // page < 0: nothing to draw
    int left = 0;        // bearing in pixels (see GlyphBitmap)
    int top = 0;
    bool color = false;  // in the colour atlas
};

// Rasterised glyphs and icons by key, in two atlases (coverage and colour). Counts look-ups so
// the text cache's hit rate can be shown. When an atlas fills up, the cache is emptied at the
// start of the next frame rather than mid-frame (quads already queued point into it).
class GlyphCache {
public:
    enum class Space : std::uint8_t { Glyph = 1, Emoji = 2, Icon = 3 };

    explicit GlyphCache(int pageSize = 1024, int maxPages = 4);

    static std::uint64_t MakeKey(Space space, std::uint32_t id, std::uint32_t variant) {
        return (static_cast<std::uint64_t>(space) << 56) |
               (static_cast<std::uint64_t>(variant & 0xFFFFFFu) << 32) | id;
    }

    // The entry for a key, or null (a miss: rasterise and Store).
    const GlyphEntry* Find(std::uint64_t key);
    // Null when the atlas is full this frame.
    const GlyphEntry* Store(std::uint64_t key, const GlyphBitmap& bitmap);
    // Called at the start of a frame.
    void BeginFrame();
    void Clear();

    GlyphAtlas& AlphaAtlas() { return _alpha; }
    GlyphAtlas& ColorAtlas() { return _color; }
    const GlyphAtlas& AlphaAtlas() const { return _alpha; }
    const GlyphAtlas& ColorAtlas() const { return _color; }

    std::uint64_t Hits() const { return _hits; }
    std::uint64_t Misses() const { return _misses; }
    // Hits / look-ups since the last ResetStats (1 when nothing was looked up).
    double HitRate() const;
    void ResetStats();
    std::size_t Size() const { return _entries.size(); }
    int Resets() const { return _resets; }
    // Something did not fit this frame: what was drawn misses a glyph or icon.
    bool Overflowed() const { return _full; }

private:
    GlyphAtlas _alpha;
    GlyphAtlas _color;
    std::unordered_map<std::uint64_t, GlyphEntry> _entries;
    std::uint64_t _hits = 0;
    std::uint64_t _misses = 0;
    bool _full = false;
    int _resets = 0;
};

}  // namespace vc::platform
