#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/GlyphBitmap.h"

namespace vc::platform {

// Where a bitmap went in an atlas. page < 0: nothing stored (an empty glyph such as a space).
struct AtlasRegion {
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Square pages of bitmaps packed in shelves, kept on the CPU; the renderer uploads the changed
// rows of each page. One format per atlas: coverage bytes or premultiplied RGBA.
class GlyphAtlas {
public:
    struct Page {
        std::vector<std::uint8_t> pixels;
        // Rows changed since the renderer last uploaded this page ([dirtyTop, dirtyBottom)).
        int dirtyTop = 0;
        int dirtyBottom = 0;
        // Bumped when the page is cleared, so the renderer knows to re-upload it whole.
        std::uint32_t generation = 0;

        bool Dirty() const { return dirtyBottom > dirtyTop; }
    };

    GlyphAtlas(int pageSize, bool color, int maxPages);

    // Copies the bitmap in with a transparent gutter. False when every page is full.
    bool Insert(const GlyphBitmap& bitmap, AtlasRegion& out);
    // Forgets everything (pages stay allocated and are cleared).
    void Reset();

    int PageSize() const { return _pageSize; }
    bool Color() const { return _color; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    const Page& GetPage(int index) const { return _pages[static_cast<std::size_t>(index)]; }
    void MarkUploaded(int index);
    // Fraction of the page area used by shelves, for the stats overlay.
    float Occupancy() const;

private:
    struct Shelf {
        int y;
        int height;
        int x;
    };
    struct PageState {
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    bool Allocate(int page, int w, int h, int& x, int& y);
    void AddPage();

    int _pageSize;
    bool _color;
    int _maxPages;
    std::vector<Page> _pages;
    std::vector<PageState> _state;
};

}  // namespace vc::platform
