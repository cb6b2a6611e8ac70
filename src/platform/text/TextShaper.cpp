/*
 * Lays out strings with HarfBuzz and keeps each result by its text, in separate caches for regular
 * and bold. A miss in Shape goes to ShapeInto, which cuts the string where it changes between text
 * and emoji, and ShapeRun appends each piece's glyphs and advance to the same result. The runs
 * share one HarfBuzz buffer, so shaping is not meant for several threads at once. Load drops the
 * old fonts and results before opening new ones.
 */
#include "platform/text/TextShaper.h"

#include <hb.h>

#include <functional>

#include "engine/log/Log.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8Decoder.h"

namespace vc::platform {
namespace {

// Enough for every label of a session; a flood of one-off strings (typed names) starts over.
constexpr std::size_t kMaxCachedStrings = 4096;

// Returns a font the caller must destroy, or null with upem left unchanged. HarfBuzz objects are
// reference counted: the face keeps the blob and the font keeps the face, so the local references
// can be dropped as soon as the next object exists.
hb_font_t* OpenFont(const std::string& path, float& upem) {
    if (path.empty()) {
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (blob == nullptr) {
        engine::Log::Warning("Text shaping: cannot read " + path);
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    upem = static_cast<float>(hb_face_get_upem(face));
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    return font;
}

// Parts of an emoji sequence that never start one.
bool IsEmojiJoiner(char32_t cp) {
    // In order: the zero-width joiner, the emoji variation selector, the enclosing keycap, the
    // skin tones and the tag characters used in some flags.
    return cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

bool IsKeycapBase(char32_t cp) {
    return (cp >= '0' && cp <= '9') || cp == '#' || cp == '*';
}

bool HasGlyph(hb_font_t* font, char32_t cp) {
    hb_codepoint_t glyph = 0;
    return font != nullptr && hb_font_get_nominal_glyph(font, cp, &glyph) && glyph != 0;
}

}  // namespace

TextShaper::~TextShaper() {
    Release();
    if (_buffer != nullptr) {
        hb_buffer_destroy(_buffer);
    }
}

void TextShaper::Release() {
    for (hb_font_t*& font : {std::ref(_regular), std::ref(_bold), std::ref(_emoji)}) {
        if (font != nullptr) {
            hb_font_destroy(font);
            font = nullptr;
        }
    }
    // Cached glyph indices belong to the fonts just released, so they must not outlive them.
    _cache[0].clear();
    _cache[1].clear();
}

bool TextShaper::Load(const std::string& regular, const std::string& bold,
                      const std::string& emoji) {
    Release();
    float emojiUpem = 0.0f;
    _regular = OpenFont(regular, _regularUpem);
    _bold = OpenFont(bold, _boldUpem);
    _emoji = OpenFont(emoji, emojiUpem);
    if (_regular == nullptr && _bold != nullptr) {
        _regular = _bold;
        _regularUpem = _boldUpem;
        // Clearing _bold leaves one owner for the font; otherwise Release would destroy it twice.
        _bold = nullptr;
    }
    if (_buffer == nullptr) {
        _buffer = hb_buffer_create();
    }
    return _regular != nullptr;
}

const ShapedText* TextShaper::Shape(std::string_view utf8, bool bold) const {
    if (_regular == nullptr) {
        return nullptr;
    }
    // Without a bold face both styles use the regular cache, so the same string is not shaped
    // twice.
    Cache& cache = _cache[bold && _bold != nullptr ? 1 : 0];
    if (auto hit = cache.find(utf8); hit != cache.end()) {
        return &hit->second;
    }
    if (cache.size() >= kMaxCachedStrings) {
        cache.clear();
    }
    // The reference stays good while the map grows, since unordered_map does not move its elements
    // on a rehash. Only erasing them, as the trim above does, ends their life.
    ShapedText& shaped = cache.emplace(std::string(utf8), ShapedText{}).first->second;
    ShapeInto(utf8, bold, shaped);
    return &shaped;
}

void TextShaper::ShapeInto(std::string_view utf8, bool bold, ShapedText& out) const {
    hb_font_t* text = bold && _bold != nullptr ? _bold : _regular;
    std::size_t runStart = 0;
    bool runEmoji = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t at = i;
        char32_t cp = Utf8Decoder::Next(utf8, i);
        bool emoji = runEmoji && IsEmojiJoiner(cp);
        if (!emoji && !IsEmojiJoiner(cp)) {
            // Looks up to two code points ahead without moving i, because the base decides the run
            // before its selector is reached. For '1', U+FE0F, U+20E3 the digit is already seen as
            // a keycap, and the other two then join its run.
            std::size_t peek = i;
            char32_t next = peek < utf8.size() ? Utf8Decoder::Next(utf8, peek) : 0;
            char32_t after = peek < utf8.size() ? Utf8Decoder::Next(utf8, peek) : 0;
            bool keycap =
                IsKeycapBase(cp) && (next == 0x20E3 || (next == 0xFE0F && after == 0x20E3));
            bool wantsEmoji = next == 0xFE0F && HasGlyph(_emoji, cp);
            emoji = keycap || wantsEmoji || (!HasGlyph(text, cp) && HasGlyph(_emoji, cp));
        } else if (!runEmoji) {
            emoji = false;  // a stray joiner in text: HarfBuzz hides it
        }
        // At offset 0 there is no earlier run to flush, so a string that opens with an emoji
        // merely sets the run's kind.
        if (at > 0 && emoji != runEmoji) {
            ShapeRun(utf8, runStart, at, runEmoji, bold, out);
            runStart = at;
        }
        runEmoji = emoji;
    }
    if (runStart < utf8.size()) {
        ShapeRun(utf8, runStart, utf8.size(), runEmoji, bold, out);
    }
}

void TextShaper::ShapeRun(std::string_view utf8, std::size_t begin, std::size_t end, bool emoji,
                          bool bold, ShapedText& out) const {
    bool useBold = bold && _bold != nullptr;
    hb_font_t* font = emoji ? _emoji : (useBold ? _bold : _regular);
    float upem = useBold ? _boldUpem : _regularUpem;
    hb_buffer_clear_contents(_buffer);
    // Passes the whole string with the run as a range, which lets HarfBuzz see the neighbouring
    // characters as context.
    hb_buffer_add_utf8(_buffer, utf8.data(), static_cast<int>(utf8.size()),
                       static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(font, _buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, nullptr);
    GlyphSource source = useBold ? GlyphSource::Bold : GlyphSource::Regular;
    for (unsigned g = 0; g < count; ++g) {
        ShapedGlyph glyph;
        if (emoji) {
            // Joiners left over from a sequence the font does not know take no room.
            if (infos[g].codepoint == 0 || positions[g].x_advance == 0) {
                continue;
            }
            // Emoji take the fixed icon advance instead of the font's own, matching what
            // FontLibrary::Resolve gives for them.
            glyph.glyph = {GlyphSource::Emoji, infos[g].codepoint, FontLibrary::kIconAdvanceEm};
        } else {
            // A new HarfBuzz font is scaled to its units per em, so dividing by upem gives em: 600
            // units of 1000 become 0.6.
            glyph.glyph = {source, infos[g].codepoint,
                           static_cast<float>(positions[g].x_advance) / upem};
            glyph.offsetXEm = static_cast<float>(positions[g].x_offset) / upem;
            glyph.offsetYEm = static_cast<float>(positions[g].y_offset) / upem;
        }
        out.advanceEm += glyph.glyph.advanceEm;
        out.glyphs.push_back(glyph);
    }
}

}  // namespace vc::platform
