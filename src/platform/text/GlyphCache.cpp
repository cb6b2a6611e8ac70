/*
 * Maps keys to stored bitmaps, with the pixels in one of two atlases chosen by the bitmap's
 * format. A caller tries Find and, on a miss, rasterises and calls Store. If Store finds no room
 * it only sets a flag, and the next BeginFrame empties the map and both atlases together.
 */
#include "platform/text/GlyphCache.h"

#include "engine/log/Log.h"

namespace vc::platform {

GlyphCache::GlyphCache(int pageSize, int maxPages)
    : _alpha(pageSize, false, maxPages), _color(pageSize, true, maxPages) {
    _entries.reserve(1024);
}

const GlyphEntry* GlyphCache::Find(std::uint64_t key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        ++_misses;
        return nullptr;
    }
    ++_hits;
    return &it->second;
}

const GlyphEntry* GlyphCache::Store(std::uint64_t key, const GlyphBitmap& bitmap) {
    GlyphEntry entry;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    entry.color = bitmap.color;
    GlyphAtlas& atlas = bitmap.color ? _color : _alpha;
    if (!atlas.Insert(bitmap, entry.region)) {
        _full = true;
        return nullptr;
    }
    // The map is node based, so this pointer survives later insertions but not Clear.
    return &(_entries[key] = entry);
}

void GlyphCache::BeginFrame() {
    if (_full) {
        engine::Log::Info("Text: glyph atlas full, starting it afresh");
        Clear();
        ++_resets;
    }
}

// Entries and atlases must go together, or a hit would return a region whose pixels are gone.
void GlyphCache::Clear() {
    _entries.clear();
    _alpha.Reset();
    _color.Reset();
    _full = false;
}

double GlyphCache::HitRate() const {
    std::uint64_t total = _hits + _misses;
    return total == 0 ? 1.0 : static_cast<double>(_hits) / static_cast<double>(total);
}

void GlyphCache::ResetStats() {
    _hits = 0;
    _misses = 0;
}

}  // namespace vc::platform
