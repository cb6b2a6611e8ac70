/*
 * Runs good and broken byte strings through ValidUtf8 and IsValidUtf8 and expects one U+FFFD for
 * each byte outside a valid sequence.
 */
#include "engine/format/ValidUtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace vc::engine {
namespace {

// U+FFFD, the replacement character, as its three UTF-8 bytes.
constexpr const char* kFffd = "\xEF\xBF\xBD";

TEST(ValidUtf8, KeepsTextAndReplacesEachStrayByte) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // A cut sequence of two bytes gives two marks, not one. The "\x80" literal is split because
    // the hex escape would otherwise swallow the "a".
    const Case cases[] = {
        {"ascii", "Cozy Corner", "Cozy Corner"},
        {"cyrillic and emoji", "Уютный \xF0\x9F\x8E\xA5", "Уютный \xF0\x9F\x8E\xA5"},
        {"stray byte", "Caf\xE9!", std::string("Caf") + kFffd + "!"},
        {"lone continuation",
         "\x80"
         "a",
         std::string(kFffd) + "a"},
        {"cut sequence at the end", "a\xE2\x82", std::string("a") + kFffd + kFffd},
        {"overlong slash", "\xC0\xAF", std::string(kFffd) + kFffd},
        {"surrogate", "\xED\xA0\x80", std::string(kFffd) + kFffd + kFffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", std::string(kFffd) + kFffd + kFffd + kFffd},
        {"byte FF", "\xFF", kFffd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidUtf8(c.in), c.out) << c.name;
        // Text counts as valid exactly when the repair leaves it unchanged.
        EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out) << c.name;
        EXPECT_TRUE(IsValidUtf8(ValidUtf8(c.in))) << c.name;
    }
}

}  // namespace
}  // namespace vc::engine
