/*
 * Feeds the game driver broken text, oversized numbers and extreme clock jumps, and checks that it
 * answers with an error, repairs the data or stops at a limit instead of failing. Refused commands
 * share one check on the shape of the answer. The last tests run short scripts to their end and
 * compare the stored exit time with the manual clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "DriverFixture.h"
#include "engine/format/ValidUtf8.h"
#include "engine/log/Log.h"
#include "engine/scene/EngineContext.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"

namespace vc::test {
namespace {

using Json = nlohmann::json;

// The answer to a refused command: exactly one JSON line with an error.
void ExpectOneErrorLine(const std::string& answer, const std::string& line) {
    // Searched before parsing, because a JSON parser accepts line breaks between tokens and would
    // not notice a second line.
    ASSERT_EQ(answer.find('\n'), std::string::npos) << line;
    // With these arguments a parse error gives a discarded value instead of an exception, so it
    // can be reported with the command that caused it.
    const Json parsed = Json::parse(answer, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << line;
    EXPECT_TRUE(parsed.contains("error")) << line;
}

TEST(HostileInput, CommandsWithBytesThatAreNotTextAreAnsweredNotFatal) {
    DriverFixture game;
    // Each sample breaks UTF-8 differently: a lone continuation byte, bytes that cannot occur in
    // it, characters cut off after one or two bytes, and the encoded surrogate U+D800.
    for (const std::string line : {"fly\x80", "tap Main/\xff\xfe", "type \xc3", "drag \xe2\x82 1 2",
                                   "advance \xff", "tap \xed\xa0\x80/Button"}) {
        ASSERT_NO_FATAL_FAILURE(ExpectOneErrorLine(game.Run(line), line));
    }
    // The state must still be readable JSON after all the refused commands.
    EXPECT_FALSE(Json::parse(game.Driver().State(), nullptr, false).is_discarded());
}

TEST(HostileInput, TypedAndStoredNamesAreRepairedToText) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount("Bad\xffName"));
    EXPECT_TRUE(engine::IsValidUtf8(game.State()["ChannelName"].get<std::string>()));

    // Damaged on disk since: shown, reported and stored again as text.
    game.Driver().Services().Context().prefs->SetString("channelNameKey", "Caf\xe9");
    // Has to exist before the restart, since the warning is logged while the stored name is
    // loaded.
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    // The stray byte E9 becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(game.State()["ChannelName"], "Caf\xEF\xBF\xBD");
    EXPECT_TRUE(log.Contains("channel name was not valid UTF-8"));
    EXPECT_EQ(game.Driver().Services().Context().prefs->GetString("channelNameKey"),
              "Caf\xEF\xBF\xBD");
}

TEST(HostileInput, ArgumentsBeyondTheirBoundsNameTheLimit) {
    DriverFixture game;
    const std::pair<const char*, const char*> cases[] = {
        {"advance 2147483648", "604800"}, {"advance 1e308", "604800"},
        {"away 9e15", "3155760000"},      {"restart 1e308", "3155760000"},
        {"drag X 1000000 0", "100000"},   {"drag X 0 -1e300", "100000"},
    };
    for (const auto& [line, limit] : cases) {
        const std::string answer = game.Run(line);
        ASSERT_NO_FATAL_FAILURE(ExpectOneErrorLine(answer, line));
        // The answer has to quote the bound itself: "drag X 0 -1e300" must mention 100000, so the
        // limit holds for negative values too.
        EXPECT_NE(answer.find(limit), std::string::npos) << answer;
    }
}

TEST(HostileInput, TheWallClockStopsAtTheEndOfTheCalendar) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    engine::LogCapture log;
    // A century at a time, past the year 9999.
    for (int i = 0; i < 80; ++i) {
        ASSERT_NO_FATAL_FAILURE(game.Do("away 3155760000"));
    }
    ASSERT_NO_FATAL_FAILURE(game.Do("restart 3155760000"));
    // The clock must rest exactly on its maximum, even after a further restart that asks for
    // another century.
    EXPECT_EQ(game.Driver().Services().Manual()->Now().unixMs, engine::WallTime::kMaxUnixMs);
    EXPECT_TRUE(log.Contains("after 9999-12-31"));
    const Json state = game.State();
    EXPECT_EQ(state["IsDataLoaded"], true);
    // Even such an absence must not leave the balance below zero.
    EXPECT_GE(state["SoftCurrency"].get<double>(), 0.0);
}

// Quitting, by command or at the end of the script, pauses first as a phone does, so the
// next start knows when the player left.
class QuitTest : public ::testing::TestWithParam<const char*> {};

TEST_P(QuitTest, WritesTheLastExit) {
    DriverFixture game;
    // The first script has a line after quit. If its five seconds still passed once the exit was
    // stored, the stored time would lag behind the clock.
    std::istringstream script(GetParam());
    std::ostringstream out;
    EXPECT_EQ(game.Driver().Run(script, out), 0);
    const std::string lastExit =
        game.Driver().Services().Context().prefs->GetString("lastExitKey", "");
    // The clock is manual and stands still after Run, so the two times can be compared as exact
    // text.
    EXPECT_EQ(lastExit, game.Driver().Services().Manual()->Now().ToIso8601());
}

INSTANTIATE_TEST_SUITE_P(HostileInput, QuitTest,
                         ::testing::Values("advance 1\nquit\nadvance 5\n", "advance 1\n"));

}  // namespace
}  // namespace vc::test
