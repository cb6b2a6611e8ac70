/*
 * Turns styled runs into positioned lines by breaking, then handling overflow, then aligning. The
 * breaker holds back a word and the spaces before it until the word's end is known, so a word
 * spread over several runs wraps as one. All pieces sit in one array in line order and each line
 * names its slice by index, so code that removes or inserts pieces must correct the lines after
 * it. Alignment comes last because the earlier steps measure x from the line's start.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace vc::engine {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Serves a single Run call: the running state is not reset, so each layout needs a new instance.
// _spaces and _word hold pieces waiting to be placed, in that order; _line holds the placed ones
// and _lineWidth their total width.
class LineBreaker {
public:
    LineBreaker(std::span<const TextRun> runs, const TextLayoutOptions& options,
                const TextMeasurer& measurer, TextLayoutResult& out)
        : _runs(runs),
          _measurer(measurer),
          _out(out),
          _maxWidth(options.wrap && options.box.x > 0.0f ? options.box.x : 0.0f) {}

    void Run() {
        for (std::uint32_t r = 0; r < _runs.size(); ++r) {
            const TextRun& run = _runs[r];
            if (run.kind == TextRunKind::Sprite) {
                // A sprite joins the word it touches, so a line break can separate it from
                // adjoining text only when the whole word is too wide for a line.
                _word.push_back(MakePiece(r, 0, 0, _measurer.SpriteWidth(run.fontSize)));
                continue;
            }
            std::string_view text = run.text;
            std::size_t i = 0;
            while (i < text.size()) {
                char c = text[i];
                if (c == '\n') {
                    FlushWord();
                    EndLine(run.fontSize);
                    ++i;
                } else if (c == ' ') {
                    FlushWord();
                    std::size_t end = text.find_first_not_of(' ', i);
                    end = end == std::string_view::npos ? text.size() : end;
                    _spaces.push_back(MakePiece(r, i, end - i, Width(r, i, end - i)));
                    i = end;
                } else {
                    std::size_t end = text.find_first_of(" \n", i);
                    end = end == std::string_view::npos ? text.size() : end;
                    _word.push_back(MakePiece(r, i, end - i, Width(r, i, end - i)));
                    i = end;
                }
            }
        }
        FlushWord();
        // A pending break gives "a\n" a second, empty line. The last condition gives runs that
        // placed nothing, such as an empty string, one line with a height; no runs at all give no
        // line.
        if (!_line.empty() || _pendingBreak || (_out.lines.empty() && !_runs.empty())) {
            EndLine(_runs.empty() ? 0.0f : _runs.back().fontSize);
        }
    }

private:
    TextPiece MakePiece(std::uint32_t run, std::size_t begin, std::size_t length, float width) {
        TextPiece p;
        p.run = run;
        p.begin = static_cast<std::uint32_t>(begin);
        p.length = static_cast<std::uint32_t>(length);
        p.width = width;
        return p;
    }

    float Width(std::uint32_t run, std::size_t begin, std::size_t length) const {
        const TextRun& r = _runs[run];
        return _measurer.Measure(std::string_view(r.text).substr(begin, length), r.fontSize,
                                 r.bold);
    }

    static float Sum(const std::vector<TextPiece>& pieces) {
        float w = 0.0f;
        for (const TextPiece& p : pieces) {
            w += p.width;
        }
        return w;
    }

    void FlushWord() {
        // Returning here keeps _spaces, so spaces divided between two runs add up before the next
        // word.
        if (_word.empty()) {
            return;
        }
        float wordWidth = Sum(_word);
        float spaceWidth = Sum(_spaces);
        // With a limit of 100, a line at 60, a space of 5 and a word of 40 make 105, so the word
        // moves down and the space is dropped. The check for an empty line stops an overlong word
        // from leaving a blank line above it.
        if (_maxWidth > 0.0f && !_line.empty() && _lineWidth + spaceWidth + wordWidth > _maxWidth) {
            EndLine(0.0f);
            _spaces.clear();
            spaceWidth = 0.0f;
        }
        // Spaces are placed only between words on the same line; at the start of a line they are
        // discarded.
        if (!_line.empty()) {
            for (const TextPiece& s : _spaces) {
                Place(s);
            }
        }
        _spaces.clear();
        if (_maxWidth > 0.0f && wordWidth > _maxWidth) {
            SplitWord();
        } else {
            for (const TextPiece& p : _word) {
                Place(p);
            }
        }
        _word.clear();
    }

    // A word wider than the line goes on as many lines as it needs, split between characters.
    void SplitWord() {
        for (const TextPiece& piece : _word) {
            const TextRun& run = _runs[piece.run];
            if (run.kind == TextRunKind::Sprite || piece.length == 0) {
                if (!_line.empty() && _lineWidth + piece.width > _maxWidth) {
                    EndLine(0.0f);
                }
                Place(piece);
                continue;
            }
            std::string_view text = std::string_view(run.text).substr(piece.begin, piece.length);
            std::size_t start = 0;
            while (start < text.size()) {
                std::size_t end = start;
                float width = 0.0f;
                while (end < text.size()) {
                    // Advancing by at least one byte keeps the loop moving even if the sequence
                    // length comes back as 0.
                    std::size_t n = std::max<std::size_t>(1, Utf8::SequenceLength(text, end));
                    // The slice is measured whole each time instead of adding up characters, so
                    // the stored width is the measurer's own for that text.
                    float w = Width(piece.run, piece.begin + start, end + n - start);
                    // The first character on an empty line is accepted even if it is too wide.
                    // Otherwise end would stay at start, an empty line would be added and the
                    // outer loop would repeat forever.
                    if (_lineWidth + w > _maxWidth && (end > start || !_line.empty())) {
                        break;
                    }
                    width = w;
                    end += n;
                }
                // Not one character fitted beside what is already on the line, so the same start
                // is tried again on an empty one.
                if (end == start) {
                    EndLine(0.0f);
                    continue;
                }
                Place(MakePiece(piece.run, piece.begin + start, end - start, width));
                start = end;
                // The last part leaves its line open so that following text can join it. With a
                // limit of 25 and characters 10 wide, "abcde" gives "ab", "cd" and an open line
                // holding "e".
                if (start < text.size()) {
                    EndLine(0.0f);
                }
            }
        }
    }

    void Place(TextPiece piece) {
        piece.x = _lineWidth;
        _lineWidth += piece.width;
        _line.push_back(piece);
    }

    // fallbackSize gives an empty line its height and also tells breaks apart: wraps pass 0,
    // newlines the run's font size. A line with pieces uses the largest line height and ascent
    // among them, so runs of mixed sizes share one baseline.
    void EndLine(float fallbackSize) {
        TextLine line;
        float size = fallbackSize > 0.0f ? fallbackSize : _lastSize;
        float height = 0.0f;
        float ascent = 0.0f;
        for (const TextPiece& p : _line) {
            float s = _runs[p.run].fontSize;
            height = std::max(height, _measurer.LineHeight(s));
            ascent = std::max(ascent, _measurer.Ascent(s));
            size = s;
        }
        if (_line.empty()) {
            height = _measurer.LineHeight(size);
            ascent = _measurer.Ascent(size);
        }
        _lastSize = size;
        // Trailing spaces do not count towards the width used for alignment.
        float width = 0.0f;
        for (const TextPiece& p : _line) {
            bool space = _runs[p.run].kind == TextRunKind::Text &&
                         std::string_view(_runs[p.run].text)
                                 .substr(p.begin, p.length)
                                 .find_first_not_of(' ') == std::string_view::npos;
            if (!space) {
                width = p.x + p.width;
            }
        }
        line.top = _top;
        line.height = height;
        line.baseline = _top + ascent;
        line.width = width;
        // Read before the insert, while the array's size is still the index that the line's first
        // piece will get.
        line.firstPiece = static_cast<std::uint32_t>(_out.pieces.size());
        line.pieceCount = static_cast<std::uint32_t>(_line.size());
        _out.pieces.insert(_out.pieces.end(), _line.begin(), _line.end());
        _out.lines.push_back(line);
        _out.size.x = std::max(_out.size.x, width);
        _top += height;
        _out.size.y = _top;
        _line.clear();
        _lineWidth = 0.0f;
        // A wrap clears this, because the word that caused it follows at once and fills the new
        // line.
        _pendingBreak = fallbackSize > 0.0f;
    }

    std::span<const TextRun> _runs;
    const TextMeasurer& _measurer;
    TextLayoutResult& _out;
    float _maxWidth;
    std::vector<TextPiece> _word;
    std::vector<TextPiece> _spaces;
    std::vector<TextPiece> _line;
    float _lineWidth = 0.0f;
    float _top = 0.0f;
    float _lastSize = 36.0f;
    bool _pendingBreak = false;
};

// Cuts the line so that it and a trailing "…" fit in `maxWidth`.
void Ellipsize(std::span<const TextRun> runs, const TextMeasurer& measurer, float maxWidth,
               TextLine& line, TextLayoutResult& out) {
    if (line.pieceCount == 0) {
        return;
    }
    // The dots take the style of the line's last piece as it was before the cut, even if that
    // piece is then removed.
    std::uint32_t styleRun = out.pieces[line.firstPiece + line.pieceCount - 1].run;
    const TextRun& style = runs[styleRun];
    float dots = measurer.Measure(kEllipsis, style.fontSize, style.bold);
    float limit = std::max(0.0f, maxWidth - dots);
    // Counts the pieces that stay, including one that is shortened. With a limit of 88 and pieces
    // ending at 50 and 120, the first stays whole and the second keeps the characters that fit in
    // the remaining 38, giving 2. If none fit, or it is a sprite, the count is 1.
    std::uint32_t keep = 0;
    for (; keep < line.pieceCount; ++keep) {
        TextPiece& p = out.pieces[line.firstPiece + keep];
        if (p.x + p.width <= limit) {
            continue;
        }
        const TextRun& run = runs[p.run];
        if (run.kind == TextRunKind::Text) {
            std::string_view text = std::string_view(run.text).substr(p.begin, p.length);
            std::size_t bytes = 0;
            float width = 0.0f;
            while (bytes < text.size()) {
                std::size_t n = std::max<std::size_t>(1, Utf8::SequenceLength(text, bytes));
                float w = measurer.Measure(text.substr(0, bytes + n), run.fontSize, run.bold);
                if (p.x + w > limit) {
                    break;
                }
                width = w;
                bytes += n;
            }
            if (bytes > 0) {
                p.length = static_cast<std::uint32_t>(bytes);
                p.width = width;
                ++keep;
            }
        }
        break;
    }
    // Drop what did not fit; pieces after this line are moved down.
    std::uint32_t removed = line.pieceCount - keep;
    // The slice is addressed through the old pieceCount, so this has to come before that count is
    // updated below.
    out.pieces.erase(out.pieces.begin() + line.firstPiece + keep,
                     out.pieces.begin() + line.firstPiece + line.pieceCount);
    TextPiece ellipsis;
    ellipsis.run = styleRun;
    ellipsis.ellipsis = true;
    ellipsis.width = dots;
    ellipsis.x = keep > 0 ? out.pieces[line.firstPiece + keep - 1].x +
                                out.pieces[line.firstPiece + keep - 1].width
                          : 0.0f;
    out.pieces.insert(out.pieces.begin() + line.firstPiece + keep, ellipsis);
    line.pieceCount = keep + 1;
    line.width = ellipsis.x + dots;
    // One ellipsis replaces the removed pieces: cutting 5 pieces to 2 removes 3 and adds 1, so a
    // later line starting at 10 now starts at 8. The strict comparison leaves alone an empty line
    // above, which can share this line's firstPiece.
    for (TextLine& other : out.lines) {
        if (other.firstPiece > line.firstPiece) {
            other.firstPiece = other.firstPiece - removed + 1;
        }
    }
    out.truncated = true;
}

void ApplyOverflow(std::span<const TextRun> runs, const TextLayoutOptions& options,
                   const TextMeasurer& measurer, TextLayoutResult& out) {
    if (options.overflow == TextOverflow::Overflow || out.lines.empty()) {
        return;
    }
    if (options.box.y > 0.0f) {
        std::size_t fit = 1;  // the first line always shows
        // In a box 50 high, lines of 20 end at 20, 40 and 60, so two are kept. The small margin
        // absorbs rounding in the summed heights.
        while (fit < out.lines.size() &&
               out.lines[fit].top + out.lines[fit].height <= options.box.y + 0.01f) {
            ++fit;
        }
        if (fit < out.lines.size()) {
            // Pieces are in line order, so the first dropped line's start equals the number of
            // pieces to keep; it must be read before the lines are resized.
            out.pieces.resize(out.lines[fit].firstPiece);
            out.lines.resize(fit);
            out.truncated = true;
            if (options.overflow == TextOverflow::Ellipsis) {
                // The last kept line gets dots for the text lost below it, even if it fits by
                // itself. Without a box width the huge limit leaves its pieces whole and just
                // appends the dots.
                Ellipsize(runs, measurer, options.box.x > 0.0f ? options.box.x : 1e9f,
                          out.lines.back(), out);
            }
        }
    }
    if (options.overflow == TextOverflow::Ellipsis && options.box.x > 0.0f) {
        for (TextLine& line : out.lines) {
            // The pass above may already have ended the last line with dots, and a second cut
            // would add another set.
            bool done =
                line.pieceCount > 0 && out.pieces[line.firstPiece + line.pieceCount - 1].ellipsis;
            if (!done && line.width > options.box.x + 0.01f) {
                Ellipsize(runs, measurer, options.box.x, line, out);
            }
        }
    }
    // Lines may have been dropped or narrowed, so the size is rebuilt; tops still count from 0
    // here, which makes the last line's bottom the height.
    out.size = {};
    for (const TextLine& line : out.lines) {
        out.size.x = std::max(out.size.x, line.width);
        out.size.y = line.top + line.height;
    }
}

// Shifts lines by a share of the free space: a line of 60 in a box of 100 moves by 20 at a
// fraction of 0.5. A line wider than the box gets a negative shift and sticks out on both sides at
// that fraction. out.size is left as it was.
void Align(const TextLayoutOptions& options, TextLayoutResult& out) {
    float hx = HorizontalFraction(options.alignment);
    float vy = VerticalFraction(options.alignment);
    float dy = (options.box.y - out.size.y) * vy;
    for (TextLine& line : out.lines) {
        float dx = (options.box.x - line.width) * hx;
        for (std::uint32_t i = 0; i < line.pieceCount; ++i) {
            out.pieces[line.firstPiece + i].x += dx;
        }
        line.top += dy;
        line.baseline += dy;
    }
}

}  // namespace

// Pieces refer to runs by index and byte range, so the result can only be read together with the
// same runs. Clearing first lets a caller reuse one result object.
void TextLayout::Layout(std::span<const TextRun> runs, const TextLayoutOptions& options,
                        const TextMeasurer& measurer, TextLayoutResult& out) {
    out.Clear();
    LineBreaker(runs, options, measurer, out).Run();
    ApplyOverflow(runs, options, measurer, out);
    Align(options, out);
}

}  // namespace vc::engine
