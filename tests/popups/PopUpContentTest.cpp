/*
 * Checks the shipped pop-ups against what their callers rely on. kShipped states for each one
 * whether it is queued, its buttons in order, which of them close it, its text keys and whether it
 * has a changeable image. Each test has BuildShipped create the pop-ups, then inspects them
 * through `popUps`, walks their elements for untranslated labels, or opens them and taps every
 * listed button.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "popups/PopUpFixture.h"

namespace vc::test {
namespace {

using B = ButtonEnum;
using T = PopUpTextEnum;

// buttons[i] and closes[i] describe the same button, so both lists need the same length and the
// order of the pop-up's own buckets. A key may appear twice, as Decline does in RateUs.
struct ShippedPopUp {
    PopUpEnum key;
    bool queued;
    std::vector<B> buttons;  // with their closing answer below
    std::vector<bool> closes;
    // A set, so several texts sharing a key are listed once.
    std::set<T> texts;
    bool image;
};

// What the callers of each pop-up need from it, and which buttons close it by themselves:
// every Accept whose callback never closes, and every button a callback ignores.
const std::vector<ShippedPopUp> kShipped = {
    {PopUpEnum::Default, true, {B::Accept}, {true}, {T::Label, T::MainInfo}, false},
    {PopUpEnum::PrivacyPolicy, true, {B::Accept}, {true}, {}, false},
    {PopUpEnum::RateUs, true, {B::Accept, B::Decline, B::Decline}, {true, true, true}, {}, false},
    {PopUpEnum::PushNotification, true, {B::Accept, B::Decline}, {true, true}, {}, false},
    {PopUpEnum::ReturnX2PopUp,
     true,
     {B::Accept, B::AcceptWithAdWatch},
     {true, false},
     {T::MainInfo, T::AdditiveInfo},
     false},
    {PopUpEnum::Pending, false, {}, {}, {}, false},
    {PopUpEnum::Booster,
     true,
     {B::AcceptWithAdWatch, B::Decline},
     {false, true},
     {T::Label, T::MainInfo},
     true},
    {PopUpEnum::CommentsX2PopUp,
     true,
     {B::Accept, B::AcceptWithAdWatch},
     {false, false},
     {T::AdditiveInfo},
     false},
    {PopUpEnum::YouTubeButton, true, {B::Accept}, {true}, {T::Label, T::MainInfo}, true},
    {PopUpEnum::RoomTaskPopUp,
     true,
     {B::Accept, B::AcceptWithAdWatch},
     {true, false},
     {T::MainInfo},
     false},
    {PopUpEnum::NewRoomPopUp, true, {B::Accept}, {true}, {}, true},
    {PopUpEnum::GetInTrends, true, {B::Accept, B::Decline}, {true, true}, {}, false},
    {PopUpEnum::NoCurrency,
     true,
     {B::Accept, B::AcceptWithAdWatch, B::AcceptWithHardPurchase, B::Decline},
     {true, false, true, true},
     {T::Label, T::MainInfo, T::AdditiveInfo},
     true},
    {PopUpEnum::Toaster, false, {}, {}, {T::MainInfo}, true},
};

class PopUpContentTest : public PopUpFixture {};

TEST_F(PopUpContentTest, EveryPopUpIsBuiltHiddenWithoutErrors) {
    // Created before the build, or the messages logged while building would be missed.
    engine::LogCapture log;
    BuildShipped();
    // Goes through the enum itself, so a new member without a pop-up fails here even if kShipped
    // has no row for it.
    for (const auto& m : EnumInfo<PopUpEnum>::kMembers) {
        EXPECT_TRUE(popUps.HasPopUp(m.value)) << m.name;
    }
    EXPECT_TRUE(popUps.OpenPopUps().empty());
    // Compared with an empty list instead of checking the size, so a failure prints the messages.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{});
}

TEST_F(PopUpContentTest, EachPopUpCarriesWhatItsCallersUse) {
    BuildShipped();
    // Covers only the rows of kShipped: a new pop-up needs a row to have its contents checked.
    for (const ShippedPopUp& expected : kShipped) {
        SCOPED_TRACE(EnumName(expected.key));
        PopUpBucket& popUp = popUps.GetPopUp(expected.key);
        EXPECT_EQ(popUp.AddToOpeningQueue, expected.queued);
        EXPECT_EQ(popUp.UseMutableImageComponent, expected.image);
        EXPECT_TRUE(popUp.UseAnimationsComponent);
        // Stops the test on a mismatch, since the loop indexes Buckets by the expected count.
        ASSERT_EQ(popUp.ButtonProps.Buckets.size(), expected.buttons.size());
        for (std::size_t i = 0; i < expected.buttons.size(); ++i) {
            const PopUpButtonBucket& button = popUp.ButtonProps.Buckets[i];
            EXPECT_EQ(button.Key(), expected.buttons[i]);
            EXPECT_EQ(button.CloseAutomatically(), expected.closes[i]) << EnumName(button.Key());
            EXPECT_NE(button.Button(), nullptr);
        }
        std::set<T> texts;
        for (const PopUpTextBucket& text : popUp.TextProps.TextsToChange) {
            EXPECT_NE(text.Text(), nullptr);
            texts.insert(text.Key());
        }
        EXPECT_EQ(texts, expected.texts);
    }
}

// A missing translation would show its key.
TEST_F(PopUpContentTest, FixedLabelsAreTranslated) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        localization.SetLanguage(language);
        // Builds on the first pass only, in English. On the second pass the pop-ups already exist,
        // so their labels must follow the change to Russian by themselves.
        if (!popUps.HasPopUp(PopUpEnum::Default)) {
            BuildShipped();
        }
        // A depth-first walk with its own stack. It takes children whether active or not, which
        // matters because the pop-ups are hidden.
        std::vector<engine::UIElement*> pending{ui.Find("PopUps")};
        ASSERT_NE(pending.front(), nullptr);
        int labels = 0;
        while (!pending.empty()) {
            engine::UIElement* e = pending.back();
            pending.pop_back();
            if (const engine::Text* text = e->Get<engine::Text>()) {
                // rfind with position 0 matches only at the very start, so it returns 0 for a text
                // beginning with "PopUp." and npos for others.
                EXPECT_NE(text->GetText().rfind("PopUp.", 0), 0u) << e->Path();
                labels += text->GetText().empty() ? 0 : 1;
            }
            for (std::size_t i = 0; i < e->ChildCount(); ++i) {
                pending.push_back(e->Child(i));
            }
        }
        // Guards against a walk that passes because it found next to nothing; empty texts are not
        // counted.
        EXPECT_GT(labels, 20);
    }
    // The language is still Russian here, the last one of the loop.
    EXPECT_EQ(ui.Find("PopUps/ReturnX2PopUp/Card/Title")->Get<engine::Text>()->GetText(),
              localization.Localize("PopUp.ReturnX2.Title"));
}

TEST_F(PopUpContentTest, EveryButtonClosesAsItsCallersExpect) {
    BuildShipped();
    for (const ShippedPopUp& expected : kShipped) {
        // Opens the pop-up anew for each button, so NoCurrency is opened four times. Pending and
        // Toaster have no buttons and are never opened here.
        for (std::size_t i = 0; i < expected.buttons.size(); ++i) {
            PopUpBucket& popUp = popUps.GetPopUp(expected.key);
            engine::UIElement* element = popUp.ButtonProps.Buckets[i].ButtonElement();
            SCOPED_TRACE(element->Path());
            std::vector<B> answers;
            popUps.OpenPopUp(expected.key, [&](B b) { answers.push_back(b); });
            // Gives the opening time to play before the tap, which goes through the UI's input and
            // must be accepted.
            Seconds(0.5f);
            const engine::InputOutcome tap = ui.Tap(element->Path());
            ASSERT_TRUE(tap.Ok()) << engine::ToString(tap.result) << " " << tap.detail;
            EXPECT_EQ(answers, std::vector<B>{expected.buttons[i]});
            // A button that does not close by itself must leave the pop-up open after its answer.
            EXPECT_EQ(popUp.IsOpen(), !expected.closes[i]);
            // Clears the callback and any pop-up left open, so the next button starts from a
            // closed one.
            popUp.Close();
        }
    }
}

}  // namespace
}  // namespace vc::test
