/*
 * Checks how Culture supplies number separators and how it is looked up: by culture name, by POSIX
 * locale name, or from the environment. Named reports an unknown name with an empty optional,
 * while the locale lookups fall back to the invariant culture. The tests that touch process-wide
 * state, the environment and the current culture, put it back.
 */
#include "engine/format/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using vc::engine::Culture;

TEST(Culture, InvariantUsesPointAndComma) {
    const Culture& c = Culture::Invariant();
    EXPECT_TRUE(c.IsInvariant());
    EXPECT_EQ(c.DecimalSeparator(), ".");
    EXPECT_EQ(c.GroupSeparator(), ",");
    EXPECT_EQ(c.GroupSize(), 3);
    EXPECT_EQ(Culture(), c);
}

TEST(Culture, NamedCultures) {
    struct Row {
        const char* name;
        const char* decimal;
        const char* group;
    };
    const Row rows[] = {
        {"en-US", ".", ","},
        {"ru-RU", ",", "\u00A0"},
        {"de-DE", ",", "."},
        {"fr-FR", ",", "\u202F"},
    };
    for (const Row& row : rows) {
        std::optional<Culture> c = Culture::Named(row.name);
        ASSERT_TRUE(c.has_value()) << row.name;
        EXPECT_EQ(c->Name(), row.name);
        EXPECT_EQ(c->DecimalSeparator(), row.decimal) << row.name;
        EXPECT_EQ(c->GroupSeparator(), row.group) << row.name;
        EXPECT_EQ(c->GroupSize(), 3);
        EXPECT_FALSE(c->IsInvariant());
    }
    // Lookup ignores case, and a bare language or an unlisted region resolves to the listed
    // culture of that language, so "en-GB" gives en-US. Only an unknown language fails.
    EXPECT_EQ(Culture::Named("RU-ru")->Name(), "ru-RU");
    EXPECT_EQ(Culture::Named("ru")->Name(), "ru-RU");
    EXPECT_EQ(Culture::Named("en-GB")->Name(), "en-US");
    EXPECT_FALSE(Culture::Named("xx-YY").has_value());
    EXPECT_FALSE(Culture::Named("").has_value());
}

// The encoding after the dot and the modifier after the at sign play no part, alone or together:
// "fr_FR.UTF-8@euro" is matched as fr-FR.
TEST(Culture, FromLocaleName) {
    EXPECT_EQ(Culture::FromLocaleName("ru_RU.UTF-8").Name(), "ru-RU");
    EXPECT_EQ(Culture::FromLocaleName("de_DE@euro").Name(), "de-DE");
    EXPECT_EQ(Culture::FromLocaleName("fr_FR.UTF-8@euro").Name(), "fr-FR");
    EXPECT_EQ(Culture::FromLocaleName("en_US").Name(), "en-US");
    EXPECT_EQ(Culture::FromLocaleName("ru_UA.UTF-8").Name(), "ru-RU");
    EXPECT_TRUE(Culture::FromLocaleName("C").IsInvariant());
    EXPECT_TRUE(Culture::FromLocaleName("C.UTF-8").IsInvariant());
    EXPECT_TRUE(Culture::FromLocaleName("POSIX").IsInvariant());
    EXPECT_TRUE(Culture::FromLocaleName("xx_YY.UTF-8").IsInvariant());
    EXPECT_TRUE(Culture::FromLocaleName("").IsInvariant());
}

// Sets the locale variables for one test and puts them back afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // Copied into a string before unsetenv, which may invalidate the pointer from getenv.
            // nullopt keeps "was not set" apart from "was set but empty".
            _saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kNames[i]);
        }
    }
    ~LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (_saved[i]) {
                setenv(kNames[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // Only the names in kNames are restored, so pass one of those.
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    // _saved uses the same indexes, so the two arrays must keep the same length and order.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::optional<std::string> _saved[3];
};

// Variables are added from weakest to strongest, so each step shows the new one overriding those
// already set: LANG, then LC_NUMERIC, then LC_ALL.
TEST(Culture, FromEnvironmentFollowsThePosixPrecedence) {
    LocaleEnvironment env;
    EXPECT_TRUE(Culture::FromEnvironment().IsInvariant());
    env.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment().Name(), "de-DE");
    env.Set("LC_NUMERIC", "ru_RU.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment().Name(), "ru-RU");
    env.Set("LC_ALL", "C");
    EXPECT_TRUE(Culture::FromEnvironment().IsInvariant());
    env.Set("LC_ALL", "");  // empty does not count
    EXPECT_EQ(Culture::FromEnvironment().Name(), "ru-RU");
}

TEST(Culture, CurrentIsSetOnce) {
    // A copy, so it still holds the old culture after SetCurrent.
    Culture saved = Culture::Current();
    Culture::SetCurrent(*Culture::Named("fr-FR"));
    EXPECT_EQ(Culture::Current().Name(), "fr-FR");
    Culture::SetCurrent(saved);
    EXPECT_EQ(Culture::Current(), saved);
}

TEST(Culture, CustomCulture) {
    Culture c("xx", "'", "_", 4);
    EXPECT_EQ(c.DecimalSeparator(), "'");
    EXPECT_EQ(c.GroupSeparator(), "_");
    EXPECT_EQ(c.GroupSize(), 4);
    // A group size of 0 is replaced by the usual 3.
    EXPECT_EQ(Culture("yy", ".", ",", 0).GroupSize(), 3);
}

}  // namespace
