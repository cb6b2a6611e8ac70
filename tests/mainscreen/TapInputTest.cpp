/*
 * Exercises the main screen's tap input: how quickly taps may follow each other, what each one is
 * worth, when the hint or the record panel shows, and when the tap area is open. The tests stand
 * in for the game by invoking the game manager's recording actions themselves, and they move time
 * with Advance or Step. Counts raised through TapDoneAction collect in `taps`, which the tests
 * then compare.
 */
#include <vector>

#include "mainscreen/MainScreenFixture.h"

namespace vc {
namespace {

constexpr std::string_view kTap = "MainScreen/TapArea/TapButton";
constexpr std::string_view kHint = "MainScreen/TapArea/TapHint";
constexpr std::string_view kRecordPanel = "MainScreen/TapArea/RecordPanel";

class TapInputTest : public ::testing::Test, public test::MainScreenFixture {
protected:
    TapInputTest() {
        // Subscribed once for each test, as gtest builds a new fixture every time. A loop inside
        // one test has to clear `taps` itself.
        main.TapDoneAction.Subscribe([this](int count) { taps.push_back(count); });
    }
    void StartRecording() {
        gameManager.StartRecordAction.Invoke();
        Advance(0.1f);
    }

    std::vector<int> taps;
};

TEST_F(TapInputTest, TapsCloserThanTheTapDelayAreIgnored) {
    StartRecording();
    ASSERT_TRUE(Tap(kTap));
    EXPECT_TRUE(Tap(kTap));  // same frame
    Step(0.03f);
    EXPECT_TRUE(Tap(kTap));  // 0.03 s after the accepted one
    Step(0.03f);
    EXPECT_TRUE(Tap(kTap));  // 0.06 s
    // The taps fall at 0, 0, 0.03 and 0.06 s. All four reach the button, but only the first and
    // last count. The delay runs from the accepted tap: had the ignored one at 0.03 s restarted
    // it, the tap at 0.06 s would be dropped too.
    EXPECT_EQ(taps, (std::vector<int>{1, 1}));
    EXPECT_EQ(haptics.PulseCount(), 2);
}

TEST_F(TapInputTest, ForceMultiplierSetsTheSecondsPerTap) {
    struct Case {
        int force;
        int perTap;
    };
    StartRecording();
    // Anything below 1 is raised to 1, so 0 and -3 both give one second per tap, while 2 and 3 are
    // kept.
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{0, 1}, Case{-3, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.force);
        main.SetTapForceMultiplier(c.force);
        EXPECT_EQ(main.TapForceMultiplier(), c.perTap);
        taps.clear();
        ASSERT_TRUE(Tap(kTap));
        // Longer than the tap delay, so the next case's tap is not ignored.
        Step(0.1f);
        EXPECT_EQ(taps, std::vector<int>{c.perTap});
    }
}

// "Tap to speed up!" until the first tap; "Speeding up!" only while taps come in.
TEST_F(TapInputTest, HintShowsUntilATapAndThreeSecondsAfterTheLast) {
    EXPECT_FALSE(Active(kHint));
    StartRecording();
    EXPECT_TRUE(Active(kHint));
    EXPECT_FALSE(Active(kRecordPanel));
    // Longer than the three-second wait: before the first tap the hint does not time out.
    Advance(4.0f);
    EXPECT_TRUE(Active(kHint));
    EXPECT_FALSE(Active(kRecordPanel));

    ASSERT_TRUE(Tap(kTap));
    EXPECT_FALSE(Active(kHint));
    EXPECT_TRUE(Active(kRecordPanel));
    Advance(2.8f);
    EXPECT_FALSE(Active(kHint));
    // 2.8 s + 0.2 s reaches the three seconds at which the hint replaces the panel.
    Advance(0.2f);
    EXPECT_TRUE(Active(kHint));
    EXPECT_FALSE(Active(kRecordPanel));

    ASSERT_TRUE(Tap(kTap));
    EXPECT_FALSE(Active(kHint));
    EXPECT_TRUE(Active(kRecordPanel));
    Advance(2.5f);
    EXPECT_FALSE(Active(kHint));  // the tap started the wait again

    gameManager.PauseRecordAction.Invoke();
    // Enough time for the hint to return if the wait still ran during a pause.
    Advance(4.0f);
    EXPECT_FALSE(Active(kHint));
    EXPECT_FALSE(Active(kRecordPanel));
}

// Taps, the operator's included, count only from a start or continue to a pause or finish.
TEST_F(TapInputTest, TapAreaFollowsTheRecording) {
    // Hides the fixture's Step inside this test, so time moves through Advance here.
    struct Step {
        engine::Action<>* event;
        bool open;
    };
    // With 3 seconds per tap, the 1 expected below shows that an operator's tap ignores the
    // multiplier.
    main.SetTapForceMultiplier(3);
    for (const Step& s : {Step{nullptr, false}, Step{&gameManager.StartRecordAction, true},
                          Step{&gameManager.PauseRecordAction, false},
                          Step{&gameManager.ContinueRecordAction, true},
                          Step{&gameManager.FinishRecordAction, false}}) {
        // The null row checks the state before any recording has started.
        if (s.event != nullptr) {
            s.event->Invoke();
        }
        Advance(0.1f);
        taps.clear();
        main.OperatorTap();
        EXPECT_EQ(taps, s.open ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(main.IsTapInteractable(), s.open);
        EXPECT_EQ(Tap(kTap), s.open);
        // RaycastArea is the opposite of the open state: active just while the button refuses
        // taps.
        EXPECT_EQ(Active("MainScreen/TapArea/RaycastArea"), !s.open);
    }
}

TEST_F(TapInputTest, RoundButtonsRaiseTheirEvents) {
    struct Case {
        std::string_view path;
        engine::Action<>* event;
    };
    for (const Case& c :
         {Case{"MainScreen/LeftButtons/Calendar", &main.OpenCalendarAction},
          Case{"MainScreen/LeftButtons/Achievements", &main.OpenAchievmentAction},
          Case{"MainScreen/LeftButtons/Image", &main.OpenImagePanelAction},
          Case{"MainScreen/RightButtons/Equipment", &main.OpenEquipmentAction},
          Case{"MainScreen/RightButtons/Collaboration", &main.CollaborationAction}}) {
        SCOPED_TRACE(c.path);
        int raised = 0;
        const auto token = c.event->Subscribe([&raised] { ++raised; });
        ASSERT_TRUE(Tap(c.path));
        EXPECT_EQ(raised, 1);
        // The handler refers to this pass's `raised`, so it must go before that variable does.
        c.event->Unsubscribe(token);
    }
}

// No assertion follows the single header calls; they pass by returning without a header to work
// on.
TEST_F(TapInputTest, EmptyHeaderSlotsDoNothing) {
    main.OpenRoomInfoHeader();
    main.CloseRoomInfoHeader();
    main.OpenCompositeRoomTasksHeader(true);
    main.CloseCompositeRoomTasksHeader();
    EXPECT_TRUE(main.IsAllCompositeTaskDisabled());
}

}  // namespace
}  // namespace vc
