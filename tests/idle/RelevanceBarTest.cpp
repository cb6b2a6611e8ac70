/*
 * Covers the relevance bar at three levels: one controller driven directly, two controllers driven
 * by the idle manager, and the parser of the range list on its own. The fixture builds both bars
 * from the same template and hands them to the idle fixture through trendsBar and videoEndBar, so
 * Boot can reach them. The bars animate, so a test must advance the clock before it reads the
 * final text and fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "idle/IdleFixture.h"

namespace vc::test {
namespace {

// Two bars built from the shipped template: the trends bar and the video-end bar.
class RelevanceBarTest : public IdleFixture {
protected:
    RelevanceBarTest() {
        loader.SetLocalization(&localization);
        // The layouts in Build refer to the RelevanceBar template by name, so it has to be loaded
        // first.
        EXPECT_TRUE(loader.LoadTemplates("idle_relevance.json"));
        Build(trends, "TrendsBar", false);
        Build(videoEnd, "VideoEndBar", true);
        trendsBar = &trends;
        videoEndBar = &videoEnd;
    }
    ~RelevanceBarTest() override {
        trends.Destroy();
        videoEnd.Destroy();
    }

    // A separate void function, because ASSERT_TRUE returns from its caller and so cannot be used
    // in a constructor. The root takes the bar's name, which lets the helpers find parts by paths
    // such as "TrendsBar/XText".
    void Build(RelevanceUIController& bar, const std::string& name, bool inVideoRecord) {
        engine::UILayoutResult built = loader.LoadString(
            R"({"root": {"name": ")" + name + R"(", "template": "RelevanceBar"}})", ui.Root(),
            name);
        ASSERT_TRUE(built.Ok());
        bar.SetEngine(&t.Engine());
        // The flag, the engine and the bound elements are all set before Awake runs.
        bar._isInVideoRecord = inVideoRecord;
        bar.BindBar(*built.Root());
        bar.Awake();
    }

    std::string Part(const std::string& bar, const char* part) {
        return ui.Find(bar + "/" + part)->Get<engine::Text>()->GetText();
    }
    float Fill(const std::string& bar) {
        return ui.Find(bar + "/Track/Fill")->Get<engine::Image>()->FillAmount();
    }
    bool Fire(const std::string& bar) { return ui.Find(bar + "/Fire")->ActiveSelf(); }

    engine::UILayoutLoader loader;
    RelevanceUIController trends;
    RelevanceUIController videoEnd;
};

TEST_F(RelevanceBarTest, ShowsStepsFillAndFire) {
    ASSERT_EQ(trends._ranges.size(), 10u);
    struct Case {
        int relevance;
        bool videoEnd;
        const char* x;
        float fill;
        int level;  // the "Relevance.{0}" text shown
        bool fire;
    };
    // With ten ranges each step adds a tenth, so relevance 5 fills 0.5. The video-end bar adds
    // one, so 9 shows as x10, and 12 is capped at x10. The zero case has to run first on the
    // trends bar: the fill stays as it was, so after the case with 5 it would still be 0.5.
    const Case cases[] = {
        {0, false, "x0", 0.0f, 0, false},  // nothing recent: the fill stays
        {1, false, "x1", 0.1f, 1, false}, {5, false, "x5", 0.5f, 5, false},
        {0, true, "x1", 0.1f, 1, false},  // the video just finished counts
        {9, true, "x10", 1.0f, 10, true}, {12, false, "x10", 1.0f, 10, true},
    };
    for (const Case& c : cases) {
        RelevanceUIController& bar = c.videoEnd ? videoEnd : trends;
        const std::string name = c.videoEnd ? "VideoEndBar" : "TrendsBar";
        SCOPED_TRACE(name + " " + std::to_string(c.relevance));
        bar.UpdateRelevanceView(c.relevance);
        // A quarter of a second lands inside the punch, and the further second lets the scale
        // return to exactly 1.
        Advance(0.25);
        EXPECT_NE(ui.Find(name + "/AdditiveText")->Transform().LocalScale().x, 1.0f);  // punched
        Advance(1.0);
        EXPECT_EQ(Part(name, "XText"), c.x);
        EXPECT_FLOAT_EQ(Fill(name), c.fill);
        EXPECT_EQ(Part(name, "AdditiveText"),
                  localization.Localize("Relevance." + std::to_string(c.level)));
        EXPECT_EQ(ui.Find(name + "/AdditiveText")->Transform().LocalScale().x, 1.0f);
        EXPECT_EQ(Fire(name), c.fire);
    }
}

TEST_F(RelevanceBarTest, ManagerShowsRelevanceOnBothBars) {
    Play(3);
    Boot();
    Advance(1.25);
    EXPECT_EQ(Part("TrendsBar", "XText"), "x3");
    EXPECT_EQ(Part("VideoEndBar", "XText"), "x4");

    idle->SetTrendsOn();
    Advance(1.25);
    EXPECT_EQ(Part("TrendsBar", "XText"), "x10");
    EXPECT_TRUE(Fire("TrendsBar"));

    localization.SetLanguage("ru");  // the texts are localised again
    // No time is advanced here, so the text must change within SetLanguage. The expected level is
    // 3, the number of videos played, although the trends boost had put x10 on the bar.
    EXPECT_EQ(Part("TrendsBar", "AdditiveText"), localization.Localize("Relevance.3"));
}

TEST(RelevanceRanges, ProblemsNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // An empty list and a missing section give the same message. In the second case 0.2 is below
    // the 0.5 before it, so index 1 is named; in the third 1.5 is too large, so index 0 is.
    const Case cases[] = {
        {R"({"relevanceBar": {"ranges": []}})", "bar.json: relevanceBar: ranges: expected"},
        {R"({"relevanceBar": {"ranges": [0.5, 0.2]}})", "bar.json: relevanceBar: ranges[1]"},
        {R"({"relevanceBar": {"ranges": [1.5]}})", "bar.json: relevanceBar: ranges[0]"},
        {R"({"other": 1})", "bar.json: relevanceBar: ranges: expected"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier message from satisfying a later check.
        engine::LogCapture log;
        std::vector<float> ranges{0.5f};
        EXPECT_FALSE(RelevanceUIController::ParseRanges(c.json, "bar.json", ranges));
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_EQ(ranges, std::vector<float>{0.5f});  // left as it was
    }
}

}  // namespace
}  // namespace vc::test
