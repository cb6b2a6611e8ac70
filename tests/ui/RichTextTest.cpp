/*
 * Feeds marked-up strings to the parser and checks the styled runs that come out. Describe
 * flattens the runs to one line of text, so a table row needs just an input and an expected
 * string. Separate tests cover the unparsed path and the hex colours that the markup and
 * Describe's output use.
 */
#include <type_traits>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace vc::engine {
namespace {

// A compact description of parsed runs: text runs as their text, sprites as [name] or [#N],
// style changes as {size}, {#RRGGBB} and {b} before the run they apply to.
std::string Describe(const std::vector<TextRun>& runs, const RichTextStyle& base) {
    // Size and colour are written only where they differ from the base style, so unstyled text
    // reads as itself.
    std::string out;
    for (const TextRun& run : runs) {
        if (run.fontSize != base.fontSize) {
            out += "{" + std::to_string(static_cast<int>(run.fontSize)) + "}";
        }
        if (!(run.color == base.color)) {
            out += "{#" + run.color.ToHexRGBA() + "}";
        }
        if (run.bold) {
            out += "{b}";
        }
        if (run.kind == TextRunKind::Sprite) {
            // A sprite run carries either a name in its text or, with the text empty, an index.
            out += run.text.empty() ? "[#" + std::to_string(run.spriteIndex) + "]"
                                    : "[" + run.text + "]";
        } else {
            out += run.text;
        }
        // The bar closes each run, which makes the splitting part of the expectation: text broken
        // into two runs fails even if it reads the same.
        out += "|";
    }
    return out;
}

struct RichCase {
    const char* input;
    const char* expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RichCase. It makes a failing case print its input.
void PrintTo(const RichCase& c, std::ostream* os) {
    *os << c.input;
}

// Sizes start from the base of 36, so 50% gives 18. Relative sizes build on the enclosing one: +4
// gives 40, and -8 inside it gives 32, not 28. Closers needn't nest: ending the colour first
// leaves bold on for the next run. Empty input yields no runs at all.
const RichCase kCases[] = {
    {"plain", "plain|"},
    {"", ""},
    {"12<sprite name=Soft>", "12|[Soft]|"},
    {"<sprite name=\"Subcrisbers\">1.5K", "[Subcrisbers]|1.5K|"},
    {"<sprite=3> 1K", "[#3]| 1K|"},
    {"<sprite index=0>", "[#0]|"},
    {"<sprite name=Soft tint=1>", "[Soft]|"},
    {"a<size=25>b</size>c", "a|{25}b|c|"},
    {"<size=50%>half", "{18}half|"},
    {"<size=+4>big<size=-8>small</size></size>", "{40}big|{32}small|"},
    {"<color=#FF0000>red</color>", "{#FF0000FF}red|"},
    {"<color=#00FF0080>half</color>", "{#00FF0080}half|"},
    {"<color=\"#0000FF\">x", "{#0000FFFF}x|"},
    {"<color=red>x</color>", "{#FF0000FF}x|"},
    {"<b>bold</b> not", "{b}bold| not|"},
    {"<B>caps</B>", "{b}caps|"},
    {"a<br>b", "a\nb|"},
    {"<color=#FF0000><b>x</color>y</b>", "{#FF0000FF}{b}x|{b}y|"},
    // Unknown and malformed tags stay as text; stray closers vanish.
    {"<i>x</i>", "<i>x</i>|"},
    {"a < b > c", "a < b > c|"},
    {"<<b>x", "<|{b}x|"},
    {"<b", "<b|"},
    {"x<>y", "x<>y|"},
    {"<sprite name=>", "<sprite name=>|"},
    {"<sprite=abc>", "<sprite=abc>|"},
    {"<sprite=-1>", "<sprite=-1>|"},
    {"<sprite>", "<sprite>|"},
    {"<sprite name=\"Soft>", "<sprite name=\"Soft>|"},
    {"<size=>x", "<size=>x|"},
    {"<size=abc>x", "<size=abc>x|"},
    {"<size=-5%>x", "<size=-5%>x|"},
    {"<color=#12>x", "<color=#12>x|"},
    {"<color=#GGGGGG>x", "<color=#GGGGGG>x|"},
    {"<color=banana>x", "<color=banana>x|"},
    {"</size></color></b>x", "x|"},
    {"<size=10000000000000000000000000000000000000000000>x",
     "<size=10000000000000000000000000000000000000000000>x|"},
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, ProducesStyledRuns) {
    // The expected strings depend on these values; another base size would change the relative
    // results.
    RichTextStyle base{36.0f, Color::Black(), false};
    std::vector<TextRun> runs;
    RichText::Parse(GetParam().input, base, runs);
    EXPECT_EQ(Describe(runs, base), GetParam().expected) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(Cases, RichTextParse, ::testing::ValuesIn(kCases));

TEST(RichTextPlain, KeepsTagsAsText) {
    RichTextStyle base;
    std::vector<TextRun> runs;
    RichText::Plain("<b>x</b>", base, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].bold);
}

// Stops the build if one of these value types gains a member or copy operation that rules out
// copying it bytewise.
static_assert(std::is_trivially_copyable_v<Color> && std::is_trivially_copyable_v<Vector2> &&
              std::is_trivially_copyable_v<Vector3> && std::is_trivially_copyable_v<Rect> &&
              std::is_trivially_copyable_v<Affine2>);

TEST(ColorTest, HexParsingAndPrinting) {
    // The leading # is optional and letter case doesn't matter. Six digits give a colour, eight
    // add alpha, and other lengths or non-hex letters are rejected.
    EXPECT_EQ(Color::FromHex("#FF8000").ToHexRGB(), "FF8000");
    EXPECT_EQ(Color::FromHex("ff800040").ToHexRGBA(), "FF800040");
    EXPECT_FALSE(Color::TryFromHex("#FF80").has_value());
    EXPECT_FALSE(Color::TryFromHex("#FF80ZZ").has_value());
    // On bad input FromHex returns its second argument instead of an empty result.
    EXPECT_EQ(Color::FromHex("nope", Color::Red()), Color::Red());
}

}  // namespace
}  // namespace vc::engine
