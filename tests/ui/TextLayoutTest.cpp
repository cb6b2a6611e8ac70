/*
 * These tests break parsed text into lines inside a box and check wrapping, alignment and
 * overflow. The helper parses the text, lays it out with an approximate measurer and turns the
 * pieces back into strings, one per line. The runs and the layout result stay in the fixture, so a
 * test can go on to check sizes and positions. Fixed character widths let each expected value be
 * worked out by hand.
 */
#include <string>
#include <vector>

#include "engine/ui/ApproximateTextMeasurer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace vc::engine {
namespace {

// With size 20 every character is 11 units wide and lines are 24 apart.
class TextLayoutTest : public ::testing::Test {
protected:
    // Every call replaces the runs and the result, so measurements read afterwards belong to the
    // latest text.
    std::vector<std::string> Lines(const std::string& text, TextLayoutOptions options) {
        RichText::Parse(text, RichTextStyle{20.0f, Color::Black(), false}, runs);
        TextLayout::Layout(runs, options, ApproximateTextMeasurer::Instance(), result);
        std::vector<std::string> lines;
        for (const TextLine& line : result.lines) {
            std::string s;
            for (std::uint32_t i = 0; i < line.pieceCount; ++i) {
                // A line owns a stretch of consecutive pieces, and each piece names its run by
                // index and a range within that run's text. The runs must therefore stay unchanged
                // for as long as the result is read.
                const TextPiece& p = result.pieces[line.firstPiece + i];
                const TextRun& run = runs[p.run];
                if (p.ellipsis) {
                    s += "...";
                } else if (run.kind == TextRunKind::Sprite) {
                    s += "[" + run.text + "]";
                } else {
                    s += run.text.substr(p.begin, p.length);
                }
            }
            lines.push_back(s);
        }
        return lines;
    }
    std::vector<TextRun> runs;
    TextLayoutResult result;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndSplitsLongWords) {
    TextLayoutOptions options;
    // Seven characters take 77 units, and the extra unit keeps rounding from pushing the seventh
    // out. The space and both words of "aaa bbb" just fit, while a ten-letter word splits into
    // seven and three. The height of 0 cuts nothing off here.
    options.box = {11.0f * 7 + 1, 0.0f};
    EXPECT_EQ(Lines("aaa bbb ccc", options), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(Lines("abcdefghij", options), (std::vector<std::string>{"abcdefg", "hij"}));
    EXPECT_EQ(Lines("a\n\nb", options), (std::vector<std::string>{"a", "", "b"}));
    // The empty line between the two breaks keeps its full height: three lines of 24 make 72.
    EXPECT_FLOAT_EQ(result.size.y, 3 * 24.0f);
    options.wrap = false;
    EXPECT_EQ(Lines("aaa bbb ccc", options), (std::vector<std::string>{"aaa bbb ccc"}));
}

TEST_F(TextLayoutTest, SpritesTakeOneEm) {
    TextLayoutOptions options;
    Lines("12<sprite name=Soft>", options);
    // One em equals the font size, so two characters and a sprite take 22 + 20 = 42.
    EXPECT_FLOAT_EQ(result.size.x, 2 * 11.0f + 20.0f);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextLayoutOptions options;
    options.box = {200.0f, 100.0f};
    options.alignment = TextAnchor::MiddleCenter;
    Lines("abcd", options);  // 44 wide, 24 tall
    EXPECT_FLOAT_EQ(result.pieces[0].x, (200.0f - 44.0f) / 2);
    // The top is measured downwards from the box's upper edge: centred text starts at 38, and text
    // at the bottom starts at 76.
    EXPECT_FLOAT_EQ(result.lines[0].top, (100.0f - 24.0f) / 2);
    options.alignment = TextAnchor::LowerRight;
    Lines("abcd", options);
    EXPECT_FLOAT_EQ(result.pieces[0].x, 200.0f - 44.0f);
    EXPECT_FLOAT_EQ(result.lines[0].top, 100.0f - 24.0f);
}

TEST_F(TextLayoutTest, OverflowModes) {
    TextLayoutOptions options;
    // A second line would need 48 units of height, so only the first one fits.
    options.box = {11.0f * 7 + 1, 30.0f};  // room for one line
    options.overflow = TextOverflow::Truncate;
    EXPECT_EQ(Lines("aaa bbb ccc", options), (std::vector<std::string>{"aaa bbb"}));
    EXPECT_TRUE(result.truncated);
    options.overflow = TextOverflow::Ellipsis;
    // Six characters take 66 of the 78 units, which leaves 12 for the ellipsis, so the last b
    // gives way to it. It appears although the first line fits by itself, because later lines were
    // dropped.
    EXPECT_EQ(Lines("aaa bbb ccc", options), (std::vector<std::string>{"aaa bb..."}));
    options.wrap = false;
    EXPECT_EQ(Lines("abcdefghij", options), (std::vector<std::string>{"abcdef..."}));
    options.overflow = TextOverflow::Overflow;
    EXPECT_EQ(Lines("abcdefghij", options), (std::vector<std::string>{"abcdefghij"}));
    // The flag was set by the earlier layouts, so this also shows that each layout starts it
    // afresh.
    EXPECT_FALSE(result.truncated);
}

}  // namespace
}  // namespace vc::engine
