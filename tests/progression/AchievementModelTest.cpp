// An achievement's ladder: counting, readiness, collection level by level, and what a stored
// record restores.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/localization/Localization.h"
#include "game/Enums/EnumInfo.h"
#include "game/SO/AchievementDataSO.h"
#include "game/UI/Achievments/AchievementModel.h"

namespace vc::test {
namespace {

using State = AchievementStateEnum;

// Three levels with targets 5, 20 and 50 paying 2, 5 and 10, so the whole ladder pays 17. The
// counter is cumulative across levels, and the numbers in the tests below are chosen around these
// targets.
AchievementDataSO Ladder() {
    return AchievementDataSO({{5, 2}, {20, 5}, {50, 10}});
}

// The subscribed lambdas hold `this`, so a recorder must not be copied or moved and has to exist
// for as long as the model may raise events. The tests create it before Prepare, so that an event
// raised while preparing would be counted too.
struct Recorder {
    explicit Recorder(AchievementModel& model) {
        model.AchievementRewardClaimAction.Subscribe([this](int r) { rewards += r; });
        model.AchievementReadyAction.Subscribe([this](AchievementEventEnum) { ++ready; });
        model.AchievementCollectAction.Subscribe(
            [this](AchievementEventEnum, int index) { collected.push_back(index); });
    }
    int rewards = 0;
    int ready = 0;
    // Kept as a list rather than a count, so that a level collected twice or out of order shows
    // up.
    std::vector<int> collected;
};

// Each call adds one to the counter, until the last target stops it.
void Notify(AchievementModel& model, int times) {
    for (int i = 0; i < times; ++i) {
        model.IncreaseCurrentValue();
    }
}

TEST(AchievementModel, LevelsBecomeReadyAndAreCollectedOneByOne) {
    AchievementModel model(AchievementEventEnum::AnswerComments, Ladder(), nullptr, nullptr);
    Recorder events(model);
    model.Prepare();
    // Four calls stop one short of the first target and the next call lands on it, which checks
    // both sides of the limit: a counter equal to the target is enough.
    Notify(model, 4);
    EXPECT_EQ(model.AchievementStateEnum(), State::Closed);
    Notify(model, 1);
    EXPECT_EQ(model.AchievementStateEnum(), State::Ready);
    EXPECT_EQ(events.ready, 1);

    model.CollectAchievement();
    EXPECT_EQ(events.rewards, 2);
    // The event names the level just collected, 0, although the model has already moved on to
    // level 1 by the time it is checked.
    EXPECT_EQ(events.collected, std::vector<int>{0});
    EXPECT_EQ(model.CurrentAchievementIndex(), 1);
    EXPECT_EQ(model.AchievementStateEnum(), State::Closed);
    // Collecting does not spend the counter. It stays at 5, so level 1 needs 15 more to reach its
    // target of 20.
    EXPECT_EQ(model.CurrentValue(), 5);
}

TEST(AchievementModel, ACounterPastTheNextTargetMakesTheNextLevelReadyAtOnce) {
    AchievementModel model(AchievementEventEnum::AnswerComments, Ladder(), nullptr, nullptr);
    Recorder events(model);
    // The second argument is the last collected level, and -1 stands for none. A counter of 25 is
    // past both 5 and 20, yet level 0 still has to be collected first.
    model.Prepare(25, -1);
    EXPECT_EQ(model.AchievementStateEnum(), State::Ready);
    EXPECT_EQ(events.ready, 0) << "a level found ready when prepared announces nothing";
    model.CollectAchievement();
    EXPECT_EQ(model.CurrentAchievementIndex(), 1);
    // Collecting level 0 compares 25 with the next target, 20, in the same call. This readiness
    // comes after Prepare, so unlike the first one it is announced.
    EXPECT_EQ(model.AchievementStateEnum(), State::Ready);
    EXPECT_EQ(events.ready, 1);
}

TEST(AchievementModel, AfterTheLastLevelNotificationsChangeNothing) {
    AchievementModel model(AchievementEventEnum::AnswerComments, Ladder(), nullptr, nullptr);
    Recorder events(model);
    model.Prepare();
    // The counter keeps climbing past 5 and 20 while level 0 is still uncollected; the last 10 of
    // the 60 calls are absorbed at 50.
    Notify(model, 60);
    EXPECT_EQ(model.CurrentValue(), 50) << "the counter stops at the last target";
    // No notification comes between the collections: at 50 every level has been reached, so each
    // call opens the next one, paying 2 + 5 + 10 = 17.
    for (int i = 0; i < 3; ++i) {
        model.CollectAchievement();
    }
    EXPECT_EQ(events.rewards, 17);
    EXPECT_EQ(events.collected, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(model.AchievementStateEnum(), State::Collected);
    Notify(model, 5);
    EXPECT_EQ(model.CurrentValue(), 50);
    EXPECT_EQ(model.AchievementStateEnum(), State::Collected);
}

TEST(AchievementModel, AStoredRecordRestoresLevelAndState) {
    // `index` is the expected current level: one after `collectedIndex`, but no higher than the
    // last level, 2.
    struct Case {
        int value;
        int collectedIndex;
        int index;
        State state;
    };
    // With 7 and level 0 collected, level 1 is current and 7 is below 20, so it is Closed. With 50
    // and level 1 collected, level 2 is Ready. The record 3/9 is held to level 2 and counts as
    // Collected, even though 3 is below every target.
    const Case cases[] = {
        {0, -1, 0, State::Closed},   {1, -1, 0, State::Closed}, {5, -1, 0, State::Ready},
        {7, 0, 1, State::Closed},    {50, 1, 2, State::Ready},  {60, 2, 2, State::Collected},
        {3, 9, 2, State::Collected},  // a ladder shortened since
    };
    for (const Case& c : cases) {
        AchievementModel model(AchievementEventEnum::AnswerComments, Ladder(), nullptr, nullptr);
        model.Prepare(c.value, c.collectedIndex);
        EXPECT_EQ(model.CurrentAchievementIndex(), c.index) << c.value << "/" << c.collectedIndex;
        EXPECT_EQ(model.AchievementStateEnum(), c.state) << c.value << "/" << c.collectedIndex;
        // Levels before the current one must carry the Collected state themselves; with an index
        // of 0 there are none to check.
        for (int i = 0; i < c.index; ++i) {
            EXPECT_EQ(model.SettingDatas()[i].AchievementStateEnum, State::Collected);
        }
    }
}

TEST(AchievementContent, BrokenEntriesAreLeftOutAndTheRestKept) {
    const char* json = R"({"achievements": [
        {"event": "AnswerComments", "levels": [{"target": 1, "reward": 2}]},
        {"event": "NoSuchEvent", "levels": [{"target": 1, "reward": 2}]},
        {"event": "AnswerComments", "levels": [{"target": 3, "reward": 2}]},
        {"event": "SpendSoft", "levels": [{"target": 3, "reward": 2}, {"target": 3, "reward": 4}]},
        {"event": "SpendHard", "levels": []},
        {"event": "CollectDailyGifts", "levels": [{"target": 1, "reward": -1}]},
        {"event": "RecordMusic", "levels": [{"target": 2, "reward": 1}, {"target": 5, "reward": 3}]}
    ]})";
    auto entries = AchievementDataSO::ParseContent(json, "test");
    // Dropped are the unknown event, the repeated AnswerComments entry, the ladder whose targets
    // do not rise (3, 3), the one without levels and the one with a negative reward. The assertion
    // stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].event, AchievementEventEnum::AnswerComments);
    EXPECT_EQ(entries[1].event, AchievementEventEnum::RecordMusic);
    EXPECT_EQ(entries[1].data.AchievementDatas()[1].TargetValue(), 5);
}

// Every shipped achievement can be earned and is titled in every language.
TEST(AchievementContent, ShippedLaddersHaveAnAnnouncerAndATitle) {
    // Events that shipped content must not use. The set is kept by hand, so an event that gains an
    // announcer has to be taken out here before a ladder can be shipped for it.
    const std::set<AchievementEventEnum> unannounced = {
        AchievementEventEnum::RecordKitchenRoomTopic,     AchievementEventEnum::RecordGameRoomTopic,
        AchievementEventEnum::RecordTricksJokesRoomTopic, AchievementEventEnum::GainSubscribers,
        AchievementEventEnum::UpgradeImageTotal,          AchievementEventEnum::UpgradeImageTop,
        AchievementEventEnum::UpgradeImageBottom,         AchievementEventEnum::UpgradeImageGlasses,
        AchievementEventEnum::UpgradeImageShoes,          AchievementEventEnum::UpgradeImageHair};
    auto entries = AchievementDataSO::LoadContent(AchievementDataSO::DefaultContentPath());
    // Without a lower bound, content that failed to load would give an empty list and the loop
    // would pass without checking anything.
    ASSERT_GT(entries.size(), 40u);
    engine::Localization localization(engine::Localization::DefaultDirectory());
    for (const auto& entry : entries) {
        EXPECT_FALSE(unannounced.contains(entry.event)) << EnumName(entry.event);
        for (const char* language : {"en", "ru"}) {
            localization.SetLanguage(language);
            EXPECT_TRUE(localization.HasKey("Achievement." + EnumName(entry.event)))
                << language << " " << EnumName(entry.event);
        }
    }
}

}  // namespace
}  // namespace vc::test
