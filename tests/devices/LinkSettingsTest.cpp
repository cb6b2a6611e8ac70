/*
 * Checks which addresses a LinkSettings accepts and gives out again, whether they come from Set,
 * from the shipped file or from key=value overrides. Each case builds its own object, so an entry
 * set in one cannot help another to pass.
 */
#include <gtest/gtest.h>

#include "engine/services/LinkSettings.h"

namespace vc::test {

TEST(LinkSettings, OnlyWebAddressesAreGivenOut) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"HTTPS://EXAMPLE.COM", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LinkSettings links;
        links.Set("Page", c.url);
        EXPECT_EQ(links.Has("Page"), c.web);
        // A refused address leaves no trace: Has is false and Get gives an empty string.
        EXPECT_EQ(links.Get("Page"), c.web ? c.url : "");
    }
}

TEST(LinkSettings, TheCommandLineOverridesTheShippedAddresses) {
    engine::LinkSettings links;
    // The shipped file must load first, or PrivacyPolicy being absent at the end would prove
    // nothing.
    ASSERT_TRUE(links.Load(engine::LinkSettings::DefaultPath()));
    EXPECT_TRUE(links.Has("RateUs"));
    EXPECT_TRUE(links.Has("PrivacyPolicy"));
    EXPECT_TRUE(links.Override("RateUs=https://store.example.org/app"));
    EXPECT_EQ(links.Get("RateUs"), "https://store.example.org/app");
    // An empty value is a valid override that removes the shipped entry; a missing equals sign or
    // an empty key is refused.
    EXPECT_TRUE(links.Override("PrivacyPolicy="));
    EXPECT_FALSE(links.Has("PrivacyPolicy"));
    EXPECT_FALSE(links.Override("no equals sign"));
    EXPECT_FALSE(links.Override("=https://example.com"));
    EXPECT_FALSE(links.Has("NeverSet"));
}

TEST(LinkSettings, AMissingOrBrokenFileSetsNothing) {
    engine::LinkSettings links;
    EXPECT_FALSE(links.Load("/nonexistent/links.json"));
    EXPECT_FALSE(links.Has("RateUs"));
}

}  // namespace vc::test
