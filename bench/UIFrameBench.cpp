/*
 * Measures the CPU cost of a UI frame on a filled main screen, once with the content left alone
 * and once with text, a progress bar and the list moving. Screen builds the element tree and keeps
 * pointers to the three parts that the busy benchmark changes. Both benchmarks hand it to UIFrame,
 * which updates the tree, hit-tests one point and builds into a draw list object that is reused
 * from frame to frame.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace vc::engine;

// Counts the element itself and everything below it, so a leaf gives 1 and hidden elements count
// as well.
std::size_t CountElements(const UIElement& e) {
    std::size_t n = 1;
    for (const auto& child : e.Children()) {
        n += CountElements(*child);
    }
    return n;
}

// A main screen of about 300 elements: a currency header, a bottom menu, a scrolling list of
// achievement-like rows (icon, title, progress bar, collect button) and a hidden pop-up.
struct Screen {
    UITree tree;
    // These point into the tree above and are set by the constructor, so use them only while this
    // Screen lives.
    ScrollRect* list = nullptr;
    Text* softText = nullptr;
    Slider* firstProgress = nullptr;

    Screen() {
        UIElement& main = tree.Root().CreateChild("Main");
        main.Transform().Stretch();
        main.Add<Canvas>();
        UIFactory::Panel(main, "Background", {0.5f, 0.5f}, {0, 0}, {1080, 1920},
                         Color::FromHex("#F4F1EA"));

        UIElement& header = UIFactory::Panel(main, "CurrencyPanel", {0.5f, 1.0f}, {0, -80},
                                             {1040, 140}, Color::White());
        // The strip places the buttons, hence their zero positions. It is exactly full: three
        // buttons of 320, two gaps of 20 and 20 at each end make 1040.
        auto& strip = header.Add<HorizontalLayoutGroup>();
        strip.SetSpacing(20);
        strip.SetPadding({20, 20, 20, 20});
        strip.SetChildAlignment(TextAnchor::MiddleCenter);
        for (const char* name : {"Subscribers", "Soft", "Hard"}) {
            UIElement& b = UIFactory::Button(header, std::string(name) + "Button", "", {0, 0},
                                             {0, 0}, {320, 100});
            UIFactory::Panel(b, "Icon", {0.0f, 0.5f}, {60, 0}, {72, 72})
                .Get<Image>()
                ->SetSprite(name);
            b.FindChild("Label")->Get<Text>()->SetText(std::string("12.5K <sprite name=") + name +
                                                       ">");
        }
        // Looked up by element names joined with slashes, so renaming the header or the button
        // must be matched here.
        softText = tree.Find("Main/CurrencyPanel/SoftButton/Label")->Get<Text>();

        UIElement& menu = UIFactory::Panel(main, "BottomMenuPanel", {0.5f, 0.0f}, {0, 95},
                                           {1080, 190}, Color::FromHex("#2D2A32"));
        auto& bar = menu.Add<HorizontalLayoutGroup>();
        // The bar sizes its buttons, which is why they are created 1 by 1: 1080 less 20 padding
        // and 50 spacing leaves 1010 for six, about 168 each.
        bar.SetChildControlSize(true, true);
        bar.SetChildForceExpand(true, true);
        bar.SetSpacing(10);
        bar.SetPadding({10, 10, 10, 10});
        for (const char* name :
             {"Record", "Locations", "Wardrobe", "Store", "Achievements", "Boost"}) {
            UIElement& b =
                UIFactory::Button(menu, std::string(name) + "Button", name, {0, 0}, {0, 0}, {1, 1});
            UIFactory::Panel(b, "Icon", {0.5f, 0.65f}, {0, 0}, {80, 80})
                .Get<Image>()
                ->SetSprite(name);
            b.FindChild("Label")->Get<Text>()->SetFontSize(24);
        }

        UIElement& view =
            UIFactory::ScrollView(main, "Achievements", {0.5f, 0.5f}, {0, 0}, {1000, 1400});
        list = view.Get<ScrollRect>();
        UIElement& content = *list->Content();
        auto& column = content.Add<VerticalLayoutGroup>();
        column.SetSpacing(16);
        column.SetPadding({0, 0, 16, 16});
        column.SetChildAlignment(TextAnchor::UpperCenter);
        // Only the height follows the rows: 26 of 200 with 25 gaps of 16 come to 5600 before
        // padding, four times the 1400 view, which leaves room to glide.
        column.SetFitToContent(false, true);
        for (int i = 0; i < 26; ++i) {
            UIElement& row = UIFactory::Panel(content, "Row" + std::to_string(i), {0, 0}, {0, 0},
                                              {960, 200}, Color::White());
            row.Get<Image>()->SetCornerRadius(28);
            row.Get<Image>()->SetShadow(ShadowStyle{true});
            UIFactory::Panel(row, "Icon", {0.0f, 0.5f}, {100, 0}, {140, 140})
                .Get<Image>()
                ->SetSprite("Trophy");
            UIFactory::Label(row, "Title", "Record <b>" + std::to_string(i + 1) + "</b> videos",
                             {0.0f, 1.0f}, {420, -50}, {460, 60}, 36);
            UIElement& progress =
                UIFactory::Slider(row, "Progress", {0.0f, 0.0f}, {420, 60}, {460, 36});
            // Values step from 0.0 to 0.9 and start again, so row 13 shows 0.3.
            progress.Get<Slider>()->SetValue(static_cast<float>(i % 10) / 10.0f);
            UIFactory::Button(row, "Collect", "<sprite name=Hard> 5", {1.0f, 0.5f}, {-110, 0},
                              {180, 100});
        }
        firstProgress = tree.Find("Main/Achievements/Content/Row0/Progress")->Get<Slider>();

        UIElement& popup = main.CreateChild("NoCurrency");
        popup.Transform().Stretch();
        // Its own canvas lets the pop-up be sorted and switched off apart from the main screen,
        // while its elements stay in the tree.
        popup.Add<Canvas>().SetOverrideSorting(true);
        popup.Get<Canvas>()->SetSortOrder(10);
        popup.Get<Canvas>()->SetEnabled(false);
        popup.Add<CanvasGroup>();
        UIElement& window =
            UIFactory::Panel(popup, "Window", {0.5f, 0.5f}, {0, 0}, {900, 700}, Color::White());
        UIFactory::Label(window, "Label", "Not enough", {0.5f, 1.0f}, {0, -80}, {800, 80}, 48);
        UIFactory::Button(window, "Accept", "OK", {0.5f, 0.0f}, {-200, 100}, {300, 120});
        UIFactory::Button(window, "AcceptWithAdWatch", "Watch", {0.5f, 0.0f}, {200, 100},
                          {300, 120});

        // Does the first layout here, outside the timed loops.
        tree.Update(1.0f / 60.0f);
    }
};

// The UI's share of one frame: update (layout, scrolling), one hit test, the draw list.
void UIFrame(Screen& screen, DrawList& list, int frame) {
    // Update goes first so that the hit test and the draw list see this frame's positions.
    screen.tree.Update(1.0f / 60.0f);
    // Moves the pointer about: frame 30 gives x = 100 + 1110 % 900 = 310 and y = 400 + 2 * 150 =
    // 700.
    Vector2 pointer{static_cast<float>(100 + (frame * 37) % 900), 400.0f + (frame % 7) * 150};
    benchmark::DoNotOptimize(screen.tree.HitTest(pointer));
    screen.tree.BuildDrawList(list);
    benchmark::DoNotOptimize(list.Size());
}

// A frame in which nothing changes: the cached transforms are reused and layout is skipped.
void BM_UIFrameSteady(benchmark::State& state) {
    Screen screen;
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        UIFrame(screen, list, frame++);
    }
    state.counters["elements"] = static_cast<double>(CountElements(screen.tree.Root()));
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_UIFrameSteady);

// A busy frame: a counting balance, a growing progress bar and a gliding list, so transforms are
// recomputed, text re-parsed and the layout pass runs.
void BM_UIFrameChanging(benchmark::State& state) {
    Screen screen;
    DrawList list;
    int frame = 0;
    // Starts the glide before the first frame; the loop renews it whenever it stops.
    screen.list->SetVelocity({0.0f, 400.0f});
    for (auto _ : state) {
        screen.softText->SetText(std::to_string(10000 + frame) + " <sprite name=Soft>");
        screen.firstProgress->SetValue(static_cast<float>(frame % 100) / 100.0f);
        // A list that has come to rest is pushed again, one way or the other by frame parity;
        // without this, later frames would be measured on a still list.
        if (screen.list->Velocity().y == 0.0f) {
            screen.list->SetVelocity({0.0f, frame % 2 == 0 ? 800.0f : -800.0f});
        }
        UIFrame(screen, list, frame++);
    }
    state.counters["elements"] = static_cast<double>(CountElements(screen.tree.Root()));
}
BENCHMARK(BM_UIFrameChanging);

}  // namespace
