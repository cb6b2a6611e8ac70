/*
 * Feeds the driver 300 random command lines and checks that the game keeps answering in its own
 * format and ends in a sound state. LineMaker builds the lines from a seeded generator, using the
 * buttons the game last reported so that some of them hit real controls. The test refreshes that
 * list as it goes and finally looks at the balances and the channel name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "engine/format/ValidUtf8.h"

namespace vc::test {
namespace {

using Json = nlohmann::json;

// Random driver lines, seeded so a failure repeats: real and made-up paths, numbers in and far
// out of range, and bytes that are not text. Accepted time spans stay short so the run is quick.
class LineMaker {
public:
    explicit LineMaker(std::uint32_t seed) : _rng(seed) {}

    std::string Next(const Json& buttons) {
        // Taps hold three of the twelve cases, and the last two numbers fall to the default, a
        // command word followed by random bytes.
        switch (Pick(12)) {
            case 0:
                return "advance " + Seconds({"0", "0.5", "1", "3"});
            case 1:
                return "away " + Seconds({"0", "59", "3600", "100000", "3155760000"});
            case 2:
                return Pick(3) ? "state" : "restart " + Seconds({"0", "600"});
            case 3:
            case 4:
            case 5:
                return "tap " + Path(buttons);
            case 6:
                return "type " + Path(buttons) + " " + Bytes();
            case 7:
                return "drag " + Path(buttons) + " " + Number() + " " + Number();
            case 8:
                return Bytes();
            case 9:
                // Run drops the quit flag, so the test carries on after this line.
                return Pick(2) ? "quit" : "# " + Bytes();
            default:
                return Word() + " " + Bytes();
        }
    }

private:
    // Gives 0 to n - 1 with both ends included, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }

    std::string Number() {
        static const std::vector<std::string> kNumbers = {
            "0",   "1",    "-1", "12.5", "1e308", "-1e308", "9e15",   "2147483648", "nan",
            "inf", "-inf", "1e", "0x10", "",      "--1",    "1e-400", "100000",     "-100001"};
        return kNumbers[Pick(static_cast<int>(kNumbers.size()))];
    }

    // A short accepted span or one that is refused (a long accepted one would be slow).
    std::string Seconds(const std::vector<std::string>& accepted) {
        static const std::vector<std::string> kRefused = {
            "-1", "1e308", "9e15", "2147483648", "nan", "inf", "1e", "", "--1", "0x10", "-0.5"};
        // Two draws in three take an accepted span, the third a refused one.
        return Pick(3) ? accepted[Pick(static_cast<int>(accepted.size()))]
                       : kRefused[Pick(static_cast<int>(kRefused.size()))];
    }

    std::string Bytes() {
        std::string text;
        const int n = Pick(24);
        for (int i = 0; i < n; ++i) {
            // Two bytes in three are lower-case letters; the rest run from 1 to 255, so line
            // breaks and broken UTF-8 occur but a zero byte does not.
            text += static_cast<char>(Pick(3) ? 'a' + Pick(26) : 1 + Pick(255));
        }
        return text;
    }

    std::string Word() {
        static const char* kWords[] = {"advance", "away", "restart", "state", "tap",
                                       "type",    "drag", "exit",    "fly",   ""};
        // The bound must match the number of words above.
        return kWords[Pick(10)];
    }

    // A button the state offers, one with a damaged name, or something made up.
    std::string Path(const Json& buttons) {
        // The check for an empty list comes first because Pick(0) would have no valid range.
        if (!buttons.empty() && Pick(3) != 0) {
            std::string path =
                buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
            if (Pick(5) == 0) {
                // Adding one to the size lets the byte land at the end too. It lies between 0x80
                // and 0xFF, and alone among ASCII characters it is not valid UTF-8.
                path.insert(static_cast<std::size_t>(Pick(static_cast<int>(path.size()) + 1)), 1,
                            static_cast<char>(0x80 + Pick(128)));
            }
            return path;
        }
        return Pick(2) ? "Main/" + Bytes() : Bytes();
    }

    std::mt19937 _rng;
};

TEST(DriverFuzz, EveryLineIsAnsweredAndTheGameGoesOn) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    LineMaker maker(20270104);
    Json buttons = game.State()["Buttons"];
    for (int n = 0; n < 300; ++n) {
        const std::string line = maker.Next(buttons);
        const std::string answer = game.Run(line);
        ASSERT_EQ(answer.find('\n'), std::string::npos) << line;
        if (!answer.empty()) {
            // With exceptions turned off, a bad answer comes back as a discarded value, so the
            // failure can name the line that caused it.
            const Json parsed = Json::parse(answer, nullptr, false);
            ASSERT_FALSE(parsed.is_discarded()) << line;
            ASSERT_TRUE(parsed.is_object()) << line;
        }
        // Between refreshes the list may be out of date, so taps also aim at buttons that have
        // since gone.
        if (n % 10 == 0) {
            buttons = game.State()["Buttons"];
        }
    }
    const Json state = game.State();
    for (const char* balance : {"SoftCurrency", "HardCurrency", "SubscribersCurrency"}) {
        const double value = state[balance].get<double>();
        EXPECT_TRUE(std::isfinite(value) && value >= 0.0) << balance;
    }
    EXPECT_TRUE(engine::IsValidUtf8(state["ChannelName"].get<std::string>()));
}

}  // namespace
}  // namespace vc::test
