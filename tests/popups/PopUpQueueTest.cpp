/*
 * Drives the shipped pop-ups through PopUpUniversal and checks who is showing, who waits and what
 * each one displays. Requests for queued pop-ups join OpeningQueue, whose head is the one on
 * screen; closing the head brings up the next. Pending and Toaster stay outside that queue and
 * show at once. The later tests cover what an opener hands over (callback, texts, picture) and the
 * order of close and callback on a press.
 */
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUpFixture.h"

namespace vc::test {
namespace {

using P = PopUpEnum;
using B = ButtonEnum;
using T = PopUpTextEnum;

class PopUpQueueTest : public PopUpFixture {
protected:
    // Runs before each test body, so the tests start with the pop-ups built and none of them
    // requested.
    void SetUp() override { BuildShipped(); }
    std::vector<P> Open() const { return popUps.OpenPopUps(); }
};

TEST_F(PopUpQueueTest, QueuedPopUpsShowOneAtATimeInRequestOrder) {
    popUps.OpenPopUp(P::ReturnX2PopUp);
    // Opening through the bucket joins the same queue as opening through popUps.
    popUps.GetPopUp(P::RoomTaskPopUp).Open();
    popUps.OpenPopUp(P::NoCurrency);
    EXPECT_EQ(Open(), std::vector<P>{P::ReturnX2PopUp});
    // The showing pop-up stays in the queue as its head until it closes; it is not taken out when
    // it appears.
    EXPECT_EQ(popUps.OpeningQueue(),
              (std::vector<P>{P::ReturnX2PopUp, P::RoomTaskPopUp, P::NoCurrency}));

    popUps.ClosePopUp(P::ReturnX2PopUp);
    EXPECT_EQ(Open(), std::vector<P>{P::RoomTaskPopUp});
    // The opening animation belongs to the moment of showing, not to the earlier request.
    EXPECT_TRUE(popUps.GetPopUp(P::RoomTaskPopUp).Animator.IsPlaying());
    popUps.ClosePopUp(P::RoomTaskPopUp);
    EXPECT_EQ(Open(), std::vector<P>{P::NoCurrency});
    popUps.ClosePopUp(P::NoCurrency);
    EXPECT_TRUE(Open().empty());
    EXPECT_TRUE(popUps.OpeningQueue().empty());

    // The queue is free again: the next request shows at once.
    popUps.OpenPopUp(P::GetInTrends);
    EXPECT_EQ(Open(), std::vector<P>{P::GetInTrends});
}

TEST_F(PopUpQueueTest, AWaitingPopUpKeepsWhatItsOpenerGaveIt) {
    popUps.OpenPopUp(P::ReturnX2PopUp);
    std::vector<B> answers;
    // ReturnX2PopUp is still showing, so the callback and the text have to be kept until this one
    // gets its turn.
    popUps.OpenPopUp(P::CommentsX2PopUp, [&](B b) { answers.push_back(b); },
                     {{T::AdditiveInfo, "50<sprite name=Soft>"}});
    // Pressing the first pop-up's Accept closes it and brings up the waiting one.
    Seconds(0.5f);
    ASSERT_TRUE(Tap(P::ReturnX2PopUp, "Card/Buttons/Accept").Ok());
    EXPECT_EQ(Open(), std::vector<P>{P::CommentsX2PopUp});
    EXPECT_EQ(ui.Find("PopUps/CommentsX2PopUp/Card/Reward/Amount")->Get<engine::Text>()->GetText(),
              "50<sprite name=Soft>");
    Seconds(0.5f);
    ASSERT_TRUE(Tap(P::CommentsX2PopUp, "Card/Buttons/AcceptWithAdWatch").Ok());
    EXPECT_EQ(answers, std::vector<B>{B::AcceptWithAdWatch});
}

TEST_F(PopUpQueueTest, AskingAgainWhileWaitingDoesNotQueueTwice) {
    popUps.OpenPopUp(P::ReturnX2PopUp);
    popUps.OpenPopUp(P::NewRoomPopUp);
    popUps.GetPopUp(P::NewRoomPopUp).Open();
    popUps.OpenPopUp(P::ReturnX2PopUp);  // the one showing: stays at the head
    EXPECT_EQ(popUps.OpeningQueue(), (std::vector<P>{P::ReturnX2PopUp, P::NewRoomPopUp}));
    popUps.ClosePopUp(P::ReturnX2PopUp);
    popUps.ClosePopUp(P::NewRoomPopUp);
    // A second queue entry for either pop-up would have brought it back after these two closes.
    EXPECT_TRUE(Open().empty());
}

TEST_F(PopUpQueueTest, ClosingAWaitingPopUpCancelsIt) {
    popUps.OpenPopUp(P::ReturnX2PopUp);
    popUps.OpenPopUp(P::YouTubeButton);
    popUps.OpenPopUp(P::NoCurrency);
    // Takes the entry out of the middle: ReturnX2PopUp, YouTubeButton, NoCurrency becomes
    // ReturnX2PopUp, NoCurrency, and the one on screen is not disturbed.
    popUps.ClosePopUp(P::YouTubeButton);
    EXPECT_EQ(popUps.OpeningQueue(), (std::vector<P>{P::ReturnX2PopUp, P::NoCurrency}));
    popUps.ClosePopUp(P::ReturnX2PopUp);
    EXPECT_EQ(Open(), std::vector<P>{P::NoCurrency});
}

TEST_F(PopUpQueueTest, PopUpsOutsideTheQueueShowAtOnce) {
    popUps.OpenPopUp(P::ReturnX2PopUp);
    popUps.OpenPopUp(P::Pending);
    popUps.GetPopUp(P::Toaster).Open();
    EXPECT_EQ(Open(), (std::vector<P>{P::ReturnX2PopUp, P::Pending, P::Toaster}));
    EXPECT_EQ(popUps.OpeningQueue(), std::vector<P>{P::ReturnX2PopUp});
    // Closing a pop-up that is outside the queue must not move the queue on.
    popUps.ClosePopUp(P::Pending);
    EXPECT_EQ(popUps.OpeningQueue(), std::vector<P>{P::ReturnX2PopUp});
}

TEST_F(PopUpQueueTest, ToasterFadesOutAndClosesItself) {
    popUps.GetPopUp(P::Toaster).Open().SetText(T::MainInfo, "no").SetImage("lock");
    // Still up after 60 frames and gone after 180, so it closes somewhere between one and three
    // seconds with no call to Close.
    Seconds(1.0f);
    EXPECT_EQ(Open(), std::vector<P>{P::Toaster});
    Seconds(2.0f);
    EXPECT_TRUE(Open().empty());
    // Lets touches through while it shows.
    popUps.GetPopUp(P::Toaster).Open();
    EXPECT_FALSE(ui.Find("PopUps/Toaster")->Get<engine::CanvasGroup>()->BlocksRaycasts());
}

TEST_F(PopUpQueueTest, OpenPopUpFillsInOrderAndClearsAMissingPicture) {
    // Label is given twice and the texts are applied in list order, so the second value stays.
    PopUpBucket& popUp = popUps.OpenPopUp(
        P::NoCurrency, [](B) {}, {{T::Label, "first"}, {T::MainInfo, "main"}, {T::Label, "second"}},
        1.0f, "Hard");
    EXPECT_EQ(ui.Find("PopUps/NoCurrency/Card/Title")->Get<engine::Text>()->GetText(), "second");
    EXPECT_EQ(ui.Find("PopUps/NoCurrency/Card/Picture")->Get<engine::Image>()->Sprite(), "Hard");
    popUp.Close();
    // Opened without a picture this time, which clears Hard from the earlier opening, while the
    // body text remains.
    popUps.OpenPopUp(P::NoCurrency);
    EXPECT_EQ(ui.Find("PopUps/NoCurrency/Card/Picture")->Get<engine::Image>()->Sprite(), "");
    // Texts keep their last values.
    EXPECT_EQ(ui.Find("PopUps/NoCurrency/Card/Body")->Get<engine::Text>()->GetText(), "main");
}

TEST_F(PopUpQueueTest, ButtonTransformAndUnknownKeys) {
    EXPECT_EQ(popUps.GetButtonTransform(P::NoCurrency, B::AcceptWithAdWatch),
              ui.Find("PopUps/NoCurrency/Card/Buttons/AcceptWithAdWatch"));
    engine::LogCapture log;
    // Pending has no buttons, so the lookup gives null and logs the pair that was asked for.
    EXPECT_EQ(popUps.GetButtonTransform(P::Pending, B::Accept), nullptr);
    EXPECT_TRUE(log.Contains("no Accept button on Pending"));
}

TEST_F(PopUpQueueTest, PressOrderWithPerButtonCallbackOnAShippedPopUp) {
    std::vector<std::string> events;
    PopUpBucket& popUp = popUps.GetPopUp(P::NewRoomPopUp);
    popUp.Open().SetCallback(B::Accept, [&] {
        // Records the state at the moment of the call: the self-closing Accept closes the pop-up
        // first and runs the callback second, so a callback can open another one.
        events.push_back(popUp.IsOpen() ? "callback while open" : "callback after close");
    });
    Seconds(0.5f);
    ASSERT_TRUE(Tap(P::NewRoomPopUp, "Card/Buttons/Accept").Ok());
    EXPECT_EQ(events, std::vector<std::string>{"callback after close"});
    // One press gives one click sound, even with a callback set on the button.
    EXPECT_EQ(Clicks(), 1);
}

}  // namespace
}  // namespace vc::test
