/*
 * Checks how balances behave in real storage: how damaged ones are repaired at start, and when
 * accrued income is written. The first group plants a bad value, restarts twice and expects the
 * repair to be logged only the first time. The second compares the balance in memory with the one
 * read through a separate database connection, so unwritten income shows up as a difference.
 */
#include <gtest/gtest.h>

#include "datamanager/DataManagerFixture.h"
#include "engine/log/Log.h"

namespace vc::test {
namespace {

// A stored balance as damage leaves it, with or without a good value before it.
struct BadBalance {
    const char* name;
    const char* stored;  // null: stored as an int, not as text
    // True means that 250 was stored before the damage, and the repair returns to it. Without it
    // the balance falls back to 0.
    bool hasPrevious;
    double expected;
};

class DamagedBalance : public ::testing::TestWithParam<BadBalance> {};

TEST_P(DamagedBalance, IsLoggedHealedAndWrittenBack) {
    DataManagerFixture f;
    auto& prefs = f.t.Prefs();
    if (GetParam().hasPrevious) {
        // Has to be written before the damaged value: the later write to the same key makes 250
        // the previous value.
        prefs.SetString(DataManager::kSoftCurrencyKey, "250");
    }
    if (GetParam().stored != nullptr) {
        prefs.SetString(DataManager::kSoftCurrencyKey, GetParam().stored);
    } else {
        prefs.SetInt(DataManager::kSoftCurrencyKey, 77);
    }
    // An intact neighbour, to show that repairing one balance leaves another alone.
    prefs.SetString(DataManager::kHardCurrencyKey, "12");
    engine::LogCapture log;
    f.Restart();

    EXPECT_EQ(f.Dm().SoftCurrency(), GetParam().expected);
    EXPECT_EQ(f.Dm().HardCurrency(), 12.0);
    EXPECT_TRUE(log.Contains("damaged balance")) << GetParam().name;
    log.Clear();
    // The second start finds nothing to repair, which proves that the healed value was written
    // back and not just used in memory.
    f.Restart();
    EXPECT_EQ(f.Dm().SoftCurrency(), GetParam().expected);
    EXPECT_FALSE(log.Contains("damaged balance"));
}

INSTANTIATE_TEST_SUITE_P(DataManager, DamagedBalance,
                         ::testing::Values(BadBalance{"NanWithPrevious", "nan", true, 250.0},
                                           BadBalance{"InfWithPrevious", "inf", true, 250.0},
                                           BadBalance{"NegativeWithPrevious", "-5", true, 250.0},
                                           BadBalance{"TextWithPrevious", "lots", true, 250.0},
                                           BadBalance{"IntWithPrevious", nullptr, true, 250.0},
                                           BadBalance{"NanAlone", "nan", false, 0.0},
                                           BadBalance{"MinusInfAlone", "-inf", false, 0.0},
                                           BadBalance{"NegativeAlone", "-5", false, 0.0}),
                         [](const auto& test) { return std::string(test.param.name); });

// What a restart after a hard kill finds: the manager is dropped without quitting.
double StoredSoft(DataManagerFixture& f) {
    // Opens the same data directory a second time, so it sees what has reached storage and not
    // what the manager holds. A key that was never written reads as 0.
    engine::Database db;
    db.Open(f.t.DataDir(), f.t.Clock().Now());
    engine::PreferenceStore prefs(db);
    return std::stod(prefs.GetString(DataManager::kSoftCurrencyKey, "0"));
}

TEST(DataManagerWriteBehind, AccruedIncomeIsWrittenEveryFiveSecondsOfFrameTime) {
    DataManagerFixture f;
    f.Boot();
    EventLog events;
    events.Attach(f.Dm());
    for (int second = 1; second <= 4; ++second) {
        // Moves the frame time by which the write interval is measured. After four frames 40 is in
        // memory and nothing is stored; the fifth reaches five seconds and writes 50.
        f.t.Clock().BeginFrame(1.0f);
        f.Dm().AccrueCurrency(10, CurrencyEnum::Soft);
    }
    EXPECT_EQ(f.Dm().SoftCurrency(), 40.0);
    EXPECT_EQ(f.Dm().TotalViews(), 40.0);
    EXPECT_EQ(StoredSoft(f), 0.0);
    EXPECT_EQ(events.events.size(), 4u);
    EXPECT_EQ(events.events.back(), "CurrencyUpdate:Soft");

    f.t.Clock().BeginFrame(1.0f);
    f.Dm().AccrueCurrency(10, CurrencyEnum::Soft);
    EXPECT_EQ(StoredSoft(f), 50.0);
}

// Every operation but the income tick writes the balances at once, the accrued ones with it.
struct ImmediateWrite {
    const char* name;
    void (*run)(DataManager& dm);
    double storedSoft;
};

class WriteBehindFlush : public ::testing::TestWithParam<ImmediateWrite> {};

TEST_P(WriteBehindFlush, WritesEveryAccruedBalance) {
    DataManagerFixture f;
    f.Boot();
    // No frame time passes in this test, so the interval cannot cause the write; it has to come
    // from the operation.
    f.Dm().AccrueCurrency(30, CurrencyEnum::Soft);
    f.Dm().AccrueCurrency(2, CurrencyEnum::Subcrisbers);
    GetParam().run(f.Dm());
    // Checked before the restart, because quitting writes the balances too and would hide a
    // missing write.
    EXPECT_EQ(StoredSoft(f), GetParam().storedSoft);
    f.Restart();
    EXPECT_EQ(f.Dm().SoftCurrency(), GetParam().storedSoft);
    // None of the operations touches subscribers, yet their accrued 2 is stored: a write covers
    // the other balances as well.
    EXPECT_EQ(f.Dm().SubscribersCurrency(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    DataManager, WriteBehindFlush,
    ::testing::Values(
        ImmediateWrite{"AddCurrecy", [](DataManager& dm) { dm.AddCurrecy(1, CurrencyEnum::Hard); },
                       30.0},
        ImmediateWrite{"SubstractCurrency",
                       [](DataManager& dm) { dm.SubstractCurrency(5, CurrencyEnum::Soft); }, 25.0},
        ImmediateWrite{"Pause", [](DataManager& dm) { dm.OnApplicationPause(true); }, 30.0},
        ImmediateWrite{"Quit", [](DataManager& dm) { dm.Destroy(); }, 30.0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vc::test
