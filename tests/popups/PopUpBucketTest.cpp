/*
 * Tests one pop-up on its own: opening, closing, button callbacks, texts, slider, image and
 * animation. The fixture writes kProbe to a file and lets PopUpFactory build a fresh `probe` from
 * it for each test. Open puts a close handler on every button, SetCallback adds handlers beside
 * it, and Close strips them all, so callbacks from one opening do not reach the next. Most
 * operations return the pop-up itself, which is what allows the chained calls.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Modules/PopUpSystem/PopUpFactory.h"
#include "popups/PopUpFixture.h"

namespace vc::test {
namespace {

using B = ButtonEnum;
using T = PopUpTextEnum;

// A pop-up with every component: two texts sharing MainInfo, a slider, an image, a closing
// Accept and a staying AcceptWithAdWatch.
constexpr const char* kProbe = R"({
  "popUp": {
    "key": "Default",
    "buttons": [
      { "key": "Accept", "path": "Accept", "closeAutomatically": true },
      { "key": "AcceptWithAdWatch", "path": "Watch" }
    ],
    "texts": [
      { "key": "MainInfo", "path": "First" },
      { "key": "MainInfo", "path": "Second" },
      { "key": "Label", "path": "Title" }
    ],
    "animation": { "scale": "Card", "fade": "." },
    "slider": "Progress",
    "image": "Picture"
  },
  "root": {
    "name": "Probe",
    "rect": { "stretch": true },
    "components": { "Canvas": {}, "CanvasGroup": {} },
    "children": [
      { "name": "Card", "rect": { "size": [800, 800] }, "components": { "Image": {} } },
      { "name": "Accept", "rect": { "position": [-200, -300], "size": [300, 120] },
        "components": { "Image": {}, "Button": { "clickSound": "ButtonClick" } } },
      { "name": "Watch", "rect": { "position": [200, -300], "size": [300, 120] },
        "components": { "Image": {}, "Button": { "clickSound": "ButtonClick" } } },
      { "name": "First", "components": { "Text": { "text": "a" } } },
      { "name": "Second", "components": { "Text": { "text": "b" } } },
      { "name": "Title", "components": { "Text": { "text": "t" } } },
      { "name": "Progress", "components": { "Slider": {} } },
      { "name": "Picture", "components": { "Image": { "sprite": "Soft" } } }
    ]
  }
})";

class PopUpBucketTest : public PopUpFixture {
protected:
    PopUpBucketTest() {
        WriteFile("probe.json", kProbe);
        // Build is given a bare file name, so the loader needs its directory first.
        loader.SetDirectory(t.DataDir().string());
        engine::UILayoutResult layout;
        probe = PopUpFactory(loader, &tweens).Build("probe.json", ui.Root(), layout);
    }

    // Dereferenced unchecked: the key must be one of the two buttons in kProbe.
    engine::Button& Button(B key) { return *probe->FindButton(key)->Button(); }
    // Presses the component itself instead of tapping the screen, so it also works on a closed
    // pop-up.
    void Press(B key) { Button(key).Press(); }
    std::string TextOf(const char* name) {
        return ui.Find(std::string("Probe/") + name)->Get<engine::Text>()->GetText();
    }
    engine::Image& Picture() { return *ui.Find("Probe/Picture")->Get<engine::Image>(); }
    engine::Slider& Progress() { return *ui.Find("Probe/Progress")->Get<engine::Slider>(); }

    engine::UILayoutLoader loader;
    // Declared last and so destroyed first, before the loader and before the inherited UI tree
    // that holds its elements.
    std::unique_ptr<PopUpBucket> probe;
};

TEST_F(PopUpBucketTest, StartsHiddenAndShowsWhileOpen) {
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->IsOpen());
    probe->Open();
    EXPECT_TRUE(probe->IsOpen());
    probe->Close();
    EXPECT_FALSE(probe->IsOpen());
}

TEST_F(PopUpBucketTest, PopUpWideCallbackHearsTheKeyBeforeTheCloseRequest) {
    std::vector<std::pair<B, bool>> heard;  // key, still open
    probe->Open().SetCallback([&](B b) { heard.emplace_back(b, probe->IsOpen()); });
    Press(B::AcceptWithAdWatch);
    // AcceptWithAdWatch does not close automatically, so the pop-up is still open for this second
    // press. Both entries record `true` because the pop-up-wide callback runs ahead of the close,
    // even for Accept.
    Press(B::Accept);
    EXPECT_EQ(heard,
              (std::vector<std::pair<B, bool>>{{B::AcceptWithAdWatch, true}, {B::Accept, true}}));
    EXPECT_FALSE(probe->IsOpen());
}

TEST_F(PopUpBucketTest, PerButtonCallbackRunsAfterTheCloseItsPressCaused) {
    std::vector<bool> openWhenCalled;
    // The reverse of the pop-up-wide form: a callback tied to one key finds the pop-up already
    // closed, so it may open something else without the old one in the way.
    probe->Open().SetCallback(B::Accept, [&] { openWhenCalled.push_back(probe->IsOpen()); });
    Press(B::Accept);
    EXPECT_EQ(openWhenCalled, std::vector<bool>{false});
    // The close also released the key, though the callback still ran for this press.
    EXPECT_FALSE(probe->HasCallback(B::Accept));
}

TEST_F(PopUpBucketTest, FirstPerButtonCallbackWinsUntilClose) {
    std::vector<int> calls;
    probe->Open()
        .SetCallback(B::AcceptWithAdWatch, [&] { calls.push_back(1); })
        .SetCallback(B::AcceptWithAdWatch, [&] { calls.push_back(2); });
    // The second SetCallback found the key taken and was dropped, so only 1 is recorded. Close
    // frees the key, and the third callback can then register.
    Press(B::AcceptWithAdWatch);
    EXPECT_EQ(calls, std::vector<int>{1});
    probe->Close().Open().SetCallback(B::AcceptWithAdWatch, [&] { calls.push_back(3); });
    Press(B::AcceptWithAdWatch);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(PopUpBucketTest, OpeningTwiceKeepsOneCloseHandlerAndTheFirstCallback) {
    std::vector<int> calls;
    probe->Open().SetCallback(B::Accept, [&] { calls.push_back(1); });
    // Opening an open pop-up must not start afresh: a second close handler would raise the counts
    // below, and a released key would let callback 2 in.
    probe->Open().SetCallback(B::Accept, [&] { calls.push_back(2); });
    EXPECT_EQ(Button(B::Accept).onClick.SubscriberCount(), 2u);             // close + callback
    EXPECT_EQ(Button(B::AcceptWithAdWatch).onClick.SubscriberCount(), 1u);  // close
    Press(B::Accept);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(PopUpBucketTest, AfterCloseButtonsCarryNothing) {
    int calls = 0;
    probe->Open().SetCallback([&](B) { ++calls; }).SetCallback(B::Accept, [&] { ++calls; });
    // Has to remove the close handlers as well as both kinds of callback; the presses below then
    // reach nobody.
    probe->Close();
    for (B key : {B::Accept, B::AcceptWithAdWatch}) {
        EXPECT_FALSE(Button(key).onClick.HasSubscribers()) << EnumName(key);
        Press(key);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(probe->IsOpen());
}

TEST_F(PopUpBucketTest, APressPlaysTheButtonsClickSoundOnce) {
    probe->Open().SetCallback([](B) {});
    Press(B::AcceptWithAdWatch);  // a callback handler and a close handler, one sound
    EXPECT_EQ(Clicks(), 1);
}

// The flag decides what happens to the key. With false the handler is detached but the key stays
// taken; with true the key is released and can be given a new callback.
TEST_F(PopUpBucketTest, RemoveCallbackDetachesAndOptionallyForgets) {
    int calls = 0;
    probe->Open().SetCallback(B::AcceptWithAdWatch, [&] { ++calls; });
    probe->RemoveCallback(B::AcceptWithAdWatch, false).SetCallback(B::AcceptWithAdWatch, [&] {
        calls += 10;
    });
    Press(B::AcceptWithAdWatch);
    EXPECT_EQ(calls, 0);  // detached, and the key still blocks a new one
    probe->RemoveCallback(B::AcceptWithAdWatch, true).SetCallback(B::AcceptWithAdWatch, [&] {
        calls += 10;
    });
    Press(B::AcceptWithAdWatch);
    // Exactly one handler ran: the first callback would have made it 11, and the refused one 20.
    EXPECT_EQ(calls, 10);
}

TEST_F(PopUpBucketTest, TextsSharingAKeyChangeTogether) {
    // Works without Open: texts can be filled in while the pop-up is still hidden. Title has the
    // key Label and so keeps its text.
    probe->SetText(T::MainInfo, "both").SetTextColor(T::MainInfo, engine::Color::Red());
    EXPECT_EQ(TextOf("First"), "both");
    EXPECT_EQ(TextOf("Second"), "both");
    EXPECT_EQ(TextOf("Title"), "t");
    EXPECT_EQ(ui.Find("Probe/Second")->Get<engine::Text>()->Color(), engine::Color::Red());
}

TEST_F(PopUpBucketTest, SliderAndImage) {
    // The slider starts with a maximum of 1, so the maximum is raised to 10 before 4 is set.
    probe->SetMaxSliderProgress(10.0f).SetSliderProgress(4.0f);
    EXPECT_FLOAT_EQ(Progress().MaxValue(), 10.0f);
    EXPECT_FLOAT_EQ(Progress().Value(), 4.0f);
    probe->SetImage("Hard");
    EXPECT_EQ(Picture().Sprite(), "Hard");
    EXPECT_TRUE(Picture().Enabled());
    probe->SetImage("");
    EXPECT_EQ(Picture().Sprite(), "");
    EXPECT_FALSE(Picture().Enabled());  // no picture is drawn rather than a blank box
}

// Each row switches one component off; its operations then change nothing.
TEST_F(PopUpBucketTest, ComponentsSwitchedOffIgnoreTheirOperations) {
    // `flag` points to the switch to turn off, and `operate` is a lambda without captures, so it
    // converts to a plain function pointer. Each operation also checks that the call still returns
    // the same pop-up, so that chains keep working with a component off.
    struct Row {
        const char* name;
        bool PopUpBucket::*flag;
        void (*operate)(PopUpBucket&);
    };
    const Row rows[] = {
        {"image", &PopUpBucket::UseMutableImageComponent,
         [](PopUpBucket& p) { EXPECT_EQ(&p.SetImage("Hard"), &p); }},
        {"texts", &PopUpBucket::UseMutableTextsComponent,
         [](PopUpBucket& p) {
             EXPECT_EQ(&p.SetText(T::MainInfo, "x").SetTextColor(T::Label, {}), &p);
         }},
        {"slider", &PopUpBucket::UseProgressSlider,
         [](PopUpBucket& p) { EXPECT_EQ(&p.SetMaxSliderProgress(5).SetSliderProgress(3), &p); }},
        {"buttons", &PopUpBucket::UseButtonsComponent,
         [](PopUpBucket& p) {
             EXPECT_EQ(&p.SetCallback([](B) {}).SetCallback(B::Accept, [] {}), &p);
         }},
        {"animation", &PopUpBucket::UseAnimationsComponent,
         [](PopUpBucket& p) {
             EXPECT_EQ(&p.Open().SetAnimation(PopUpAnimator::StringToHash("OpenAnim")), &p);
         }},
    };
    for (const Row& row : rows) {
        // Every switch is turned back on after its row, so just one component is off at a time.
        SCOPED_TRACE(row.name);
        (*probe).*row.flag = false;
        row.operate(*probe);
        (*probe).*row.flag = true;
    }
    // Still the values from kProbe, and the slider's own defaults of 1 and 0.
    EXPECT_EQ(Picture().Sprite(), "Soft");
    EXPECT_EQ(TextOf("First"), "a");
    EXPECT_FLOAT_EQ(Progress().MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(Progress().Value(), 0.0f);
    // That Open is in the animation row, which runs after the buttons were switched on again. Had
    // the buttons row registered its callbacks, there would be more than one subscriber.
    EXPECT_EQ(Button(B::Accept).onClick.SubscriberCount(), 1u);  // Open's close handler only
    EXPECT_FALSE(probe->HasCallback(B::Accept));
    EXPECT_FALSE(probe->Animator.IsPlaying());
}

TEST_F(PopUpBucketTest, OpenAnimationScalesAndFadesIn) {
    // The fade acts on the root, since its path in kProbe is ".", while the scale acts on Card
    // alone.
    auto* group = ui.Find("Probe")->Get<engine::CanvasGroup>();
    engine::UIElement* card = ui.Find("Probe/Card");
    probe->Open().SetAnimation(PopUpAnimator::StringToHash("OpenAnim"));
    // One frame is enough to leave both values below 1, which shows that the animation starts from
    // a reduced state.
    Frames(1);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_LT(card->Transform().LocalScale().x, 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(card->Transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(probe->Animator.IsPlaying());
}

}  // namespace
}  // namespace vc::test
