#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "game/Managers/DataManager.h"
#include "support/TestEngine.h"

namespace vc {
namespace {

constexpr int kKills = 200;
constexpr int kMaxKillDelayMicros = 15000;
// Idle income: 0.25 soft every 0.25 s of frame time, one soft per second.
constexpr float kTick = 0.25f;
constexpr int kTicksPerPurchase = 40;

// What the child last had in memory, shared with the parent across the fork.
struct Progress {
    std::atomic<double> soft{0.0};
};

// Runs in the forked child until it is killed: the idle income accrues every tick (written
// behind), and every ten seconds a reward writes the hard balance and the document is saved.
// The child continues from whatever the previous child left in storage.
[[noreturn]] void RunWriter(test::TestEngine& t, Progress& progress) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    t.OpenStorage();
    if (!t.Db().IsOpen()) {
        _exit(3);
    }
    DataManager dm;
    dm.SetEngine(&t.Engine());
    dm.Awake();
    dm.Start();
    for (int tick = 1;; ++tick) {
        t.Clock().BeginFrame(kTick);
        dm.AccrueCurrency(kTick, CurrencyEnum::Soft);
        if (tick % kTicksPerPurchase == 0) {
            dm.AddCurrecy(0.1, CurrencyEnum::Hard);
            dm.UpdateTopicUsability(TopicEnum::Music, 1);
            dm.SaveData();
        }
        progress.soft.store(dm.SoftCurrency());
    }
}

// The hard balance only ever takes values of h(0) = 0, h(n + 1) = h(n) + 0.1, in order; a
// torn or half-written value would not be one of them. Returns the index of `value` among
// h(from) .. h(to), or -1.
int HardIndex(std::vector<double>& h, double value, int from, int to) {
    // The table is built by the same repeated addition as the balance, so exact comparison works.
    // Multiplying would not match: ten additions of 0.1 give 0.9999999999999999, not 1.
    while (static_cast<int>(h.size()) <= to) {
        h.push_back(h.empty() ? 0.0 : h.back() + 0.1);
    }
    // Starting at `from` makes a balance older than the one seen last round return -1.
    for (int n = from; n <= to; ++n) {
        if (h[static_cast<std::size_t>(n)] == value) {
            return n;
        }
    }
    return -1;
}

TEST(CrashConsistency, KilledWritersLeaveOnlyValuesThatWereWrittenAndLoseAtMostFiveSeconds) {
    test::TestEngine t;
    t.CloseStorage();
    void* shared =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) Progress;
    engine::LogCapture log;
    std::vector<double> hardSequence;
    double lastSoft = 0.0;
    int lastHard = 0;
    std::int64_t lastTopicCount = 0;
    int roundsWithUnwrittenIncome = 0;

    for (int round = 0; round < kKills; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RunWriter(t, *progress);
        }
        usleep(static_cast<useconds_t>(t.Rng().Range(0, kMaxKillDelayMicros)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer stopped by itself, status " << status;

        t.OpenStorage();
        ASSERT_TRUE(t.Db().IsOpen());
        ASSERT_TRUE(t.Db().MovedAsidePath().empty()) << "round " << round;
        DataManager dm;
        dm.SetEngine(&t.Engine());
        dm.Awake();
        auto load = t.Saves().Load(DataManager::kPlayerDataId, [](const engine::StoredDocument&,
                                                                  std::string&) { return true; });
        dm.Start();

        const double soft = dm.SoftCurrency();
        const int ticks = static_cast<int>(soft / kTick);
        ASSERT_EQ(soft, ticks * kTick) << "round " << round;
        ASSERT_GE(soft, lastSoft) << "round " << round;
        // At most the income of the last five seconds is lost; the child may have written a
        // tick it had not reported yet.
        const double inMemory = progress->soft.load();
        ASSERT_GE(soft, inMemory - DataManager::kAccrualWriteInterval) << "round " << round;
        ASSERT_LE(soft, inMemory + kTick) << "round " << round;
        roundsWithUnwrittenIncome += soft < inMemory ? 1 : 0;
        const int hard = HardIndex(hardSequence, dm.HardCurrency(), lastHard, ticks);
        ASSERT_GE(hard, 0) << "round " << round << ": " << dm.HardCurrency();
        ASSERT_EQ(dm.TotalViews(), soft);

        ASSERT_NE(load.status, engine::SaveFile::LoadStatus::Recovered) << "round " << round;
        ASSERT_NE(load.status, engine::SaveFile::LoadStatus::NothingReadable);
        const auto& topics = dm.TopicUsabilityData();
        std::int64_t topicCount =
            topics.contains(TopicEnum::Music) ? topics.at(TopicEnum::Music) : 0;
        ASSERT_GE(topicCount, lastTopicCount) << "round " << round;
        ASSERT_LE(topicCount, ticks / kTicksPerPurchase);

        lastSoft = soft;
        lastHard = hard;
        lastTopicCount = topicCount;
        t.CloseStorage();
    }
    EXPECT_GT(lastSoft, 0.0);
    EXPECT_GT(lastTopicCount, 0);
    // The kills did land between writes behind, not only right after them.
    EXPECT_GT(roundsWithUnwrittenIncome, 0);
    munmap(shared, sizeof(Progress));
    EXPECT_FALSE(log.Contains("unreadable"));
    for (const auto& entry : std::filesystem::directory_iterator(t.DataDir())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
}

}  // namespace
}  // namespace vc
