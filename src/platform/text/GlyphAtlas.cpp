/*
 * Packs bitmaps into square CPU-side pages, each split into horizontal shelves that fill from left
 * to right. Insert finds room through Allocate on the existing pages, adds a page if the limit
 * allows, converts the pixels to the atlas format and widens the page's dirty rows. The renderer
 * clears that range with MarkUploaded once it has sent the rows. Space is not given back one
 * bitmap at a time: only Reset frees it, for all pages together.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace vc::platform {
namespace {

constexpr int kGutter = 2;  // keeps bilinear sampling from picking up the neighbours

}  // namespace

// No page exists until the first bitmap with pixels arrives; a limit below 1 is raised to 1.
GlyphAtlas::GlyphAtlas(int pageSize, bool color, int maxPages)
    : _pageSize(pageSize), _color(color), _maxPages(std::max(1, maxPages)) {}

void GlyphAtlas::AddPage() {
    Page page;
    page.pixels.assign(static_cast<std::size_t>(_pageSize) * _pageSize * (_color ? 4 : 1), 0);
    // A new page is dirty from top to bottom, so its first upload covers the cleared pixels too.
    page.dirtyTop = 0;
    page.dirtyBottom = _pageSize;
    _pages.push_back(std::move(page));
    // _state runs parallel to _pages: the same index means the same page, so both must grow
    // together.
    _state.emplace_back();
}

bool GlyphAtlas::Allocate(int page, int w, int h, int& x, int& y) {
    PageState& state = _state[static_cast<std::size_t>(page)];
    // Best-fitting shelf: the lowest one tall enough, wasting at most a third of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : state.shelves) {
        // A height of 20 accepts shelves from 20 to 28 (20 + 6 + 2). A taller shelf is passed
        // over, so small glyphs don't use up the rows meant for large ones.
        if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.x + w <= _pageSize) {
            if (!best || shelf.height < best->height) {
                best = &shelf;
            }
        }
    }
    if (!best) {
        if (state.nextShelfY + h > _pageSize || w > _pageSize) {
            return false;
        }
        // A new shelf gets exactly the height asked for and keeps it until Reset.
        state.shelves.push_back(Shelf{state.nextShelfY, h, 0});
        state.nextShelfY += h;
        best = &state.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

// True with out.page at -1 means there was nothing to store; false means there was no room.
bool GlyphAtlas::Insert(const GlyphBitmap& bitmap, AtlasRegion& out) {
    out = AtlasRegion{};
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        return true;
    }
    // The gutter is added on the right and below only, as the neighbours to the left and above
    // bring their own. A 10 by 12 bitmap reserves 12 by 14, and the extra pixels keep the zeros of
    // the cleared page.
    int w = bitmap.width + kGutter;
    int h = bitmap.height + kGutter;
    int x = 0;
    int y = 0;
    int page = -1;
    // Older pages are tried first, so their gaps fill before another page is added.
    for (int p = 0; p < PageCount(); ++p) {
        if (Allocate(p, w, h, x, y)) {
            page = p;
            break;
        }
    }
    if (page < 0) {
        if (PageCount() >= _maxPages) {
            return false;
        }
        AddPage();
        page = PageCount() - 1;
        if (!Allocate(page, w, h, x, y)) {
            return false;
        }
    }
    Page& target = _pages[static_cast<std::size_t>(page)];
    int channels = _color ? 4 : 1;
    bool sameFormat = bitmap.color == _color;
    for (int row = 0; row < bitmap.height; ++row) {
        std::uint8_t* dst =
            target.pixels.data() + (static_cast<std::size_t>(y + row) * _pageSize + x) * channels;
        const std::uint8_t* src = bitmap.pixels.data() + static_cast<std::size_t>(row) *
                                                             bitmap.width * (bitmap.color ? 4 : 1);
        if (sameFormat) {
            std::memcpy(dst, src, static_cast<std::size_t>(bitmap.width) * channels);
        } else if (_color) {
            // Coverage into a colour page: white with that alpha.
            for (int i = 0; i < bitmap.width; ++i) {
                // Premultiplied white has all four channels equal to its alpha: coverage 128
                // becomes 128, 128, 128, 128.
                std::memset(dst + i * 4, src[i], 4);
            }
        } else {
            for (int i = 0; i < bitmap.width; ++i) {
                // Only the alpha of a colour bitmap survives in a coverage page.
                dst[i] = src[i * 4 + 3];
            }
        }
    }
    if (target.Dirty()) {
        // The range is one span: adding rows 40 to 50 to a pending 0 to 20 gives 0 to 50,
        // untouched rows included.
        target.dirtyTop = std::min(target.dirtyTop, y);
        target.dirtyBottom = std::max(target.dirtyBottom, y + bitmap.height);
    } else {
        target.dirtyTop = y;
        target.dirtyBottom = y + bitmap.height;
    }
    out.page = page;
    out.x = x;
    out.y = y;
    out.width = bitmap.width;
    out.height = bitmap.height;
    return true;
}

// Regions handed out earlier point at cleared pixels after this, so whoever holds them must drop
// them too.
void GlyphAtlas::Reset() {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        std::fill(_pages[i].pixels.begin(), _pages[i].pixels.end(), 0);
        _pages[i].dirtyTop = 0;
        _pages[i].dirtyBottom = _pageSize;
        ++_pages[i].generation;
        _state[i] = PageState{};
    }
}

void GlyphAtlas::MarkUploaded(int index) {
    Page& page = _pages[static_cast<std::size_t>(index)];
    page.dirtyTop = page.dirtyBottom = 0;
}

float GlyphAtlas::Occupancy() const {
    if (_pages.empty()) {
        return 0.0f;
    }
    double used = 0.0;
    for (const PageState& state : _state) {
        for (const Shelf& shelf : state.shelves) {
            // Counts the filled length of a shelf times its full height, gutters and the space
            // under shorter glyphs included. A shelf 20 high filled to 50 on a single page of 100
            // gives 0.1.
            used += static_cast<double>(shelf.x) * shelf.height;
        }
    }
    return static_cast<float>(
        used / (static_cast<double>(_pageSize) * _pageSize * static_cast<double>(_pages.size())));
}

}  // namespace vc::platform
