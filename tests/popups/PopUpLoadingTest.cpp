/*
 * Feeds the pop-up system missing and malformed layouts and checks that it logs the problem and
 * stays usable. The first two tests point popUps at the test's own directory and build from there;
 * the last one runs PopUpFactory directly on one file per row. A pop-up that could not be built,
 * or was only partly bound, must still accept the chained calls its users make.
 */
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Modules/PopUpSystem/PopUpFactory.h"
#include "popups/PopUpFixture.h"

namespace vc::test {
namespace {

using P = PopUpEnum;

class PopUpLoadingTest : public PopUpFixture {
protected:
    // Has to run before BuildShipped, because the directory is used when the pop-ups are built.
    void UseDirectory() { popUps._layoutDirectory = t.DataDir().string(); }
};

TEST_F(PopUpLoadingTest, AMissingLayoutFileIsLoggedAndItsPopUpIsInert) {
    // The list names two files but only pending.json is written, so one entry fails while the
    // other must still load.
    WriteFile("popups.json", R"({ "popUps": ["gone.json", "pending.json"] })");
    WriteFile("pending.json", R"({
      "popUp": { "key": "Pending" },
      "root": { "name": "Pending", "components": { "Canvas": {} } } })");
    UseDirectory();
    engine::LogCapture log;
    BuildShipped();
    EXPECT_TRUE(log.Contains("gone.json: cannot read the file"));
    EXPECT_TRUE(popUps.HasPopUp(P::Pending));
    EXPECT_FALSE(popUps.HasPopUp(P::ReturnX2PopUp));

    // Callers chain on a pop-up that is not there without harm.
    PopUpBucket& missing = popUps.OpenPopUp(
        P::ReturnX2PopUp, [](ButtonEnum) {}, {{PopUpTextEnum::MainInfo, "+1"}}, 1.0f, "Soft");
    // OpenPopUp returns a reference even for an absent pop-up, so the chain has something to act
    // on.
    missing.SetCallback(ButtonEnum::Accept, [] {}).Close();
    popUps.ClosePopUp(P::ReturnX2PopUp);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_TRUE(log.Contains("no pop-up ReturnX2PopUp"));
    EXPECT_EQ(popUps.OpenPopUps(), std::vector<P>{});
}

TEST_F(PopUpLoadingTest, AMissingListLeavesNoPopUps) {
    UseDirectory();
    engine::LogCapture log;
    BuildShipped();
    EXPECT_TRUE(log.Contains("popups.json: cannot read the file"));
    EXPECT_TRUE(popUps.OpenPopUps().empty());
    // No expectation follows: with nothing built, the call just has to return without crashing.
    popUps.GetPopUp(P::Pending).Open();
}

// Each row is a broken pop-up section: the problem is logged with the file and the field, and
// the pop-up keeps whatever could be bound.
TEST_F(PopUpLoadingTest, BrokenSectionsAreReportedByFileAndField) {
    struct Row {
        const char* section;
        const char* message;
        // False only for the unknown key, which leaves no PopUpEnum member to build for. A bad
        // button, text, image, canvas or extra field costs only that part.
        bool built;
    };
    const Row rows[] = {
        {R"({ "key": "Nope" })", "popUp.key: \"Nope\" is not a PopUpEnum member", false},
        {R"({ "key": "Booster", "buttons": [ { "key": "Accept", "path": "Nowhere" } ] })",
         "popUp.buttons[0].path: no element \"Nowhere\" in the layout", true},
        {R"({ "key": "Booster", "texts": [ { "key": "Body", "path": "." } ] })",
         "popUp.texts[0].key: \"Body\" is not a PopUpTextEnum member", true},
        {R"({ "key": "Booster", "image": "." })", "popUp.image: \".\" has no Image", true},
        {R"({ "key": "Booster", "canvas": 3 })", "popUp.canvas: expected the path", true},
        {R"({ "key": "Booster", "colour": 1 })", "popUp.colour: unknown field", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.section);
        // The same file is rewritten for each row, and its path is what the log message must
        // contain.
        const std::string path =
            WriteFile("broken.json",
                      std::string(R"({ "popUp": )") + row.section +
                          R"(, "root": { "name": "Broken", "components": { "Canvas": {} } } })");
        engine::UILayoutLoader loader;
        engine::UILayoutResult layout;
        engine::LogCapture log;
        auto popUp = PopUpFactory(loader, &tweens).Build(path, ui.Root(), layout);
        EXPECT_TRUE(log.Contains(path)) << ::testing::PrintToString(log.Messages());
        EXPECT_TRUE(log.Contains(row.message)) << ::testing::PrintToString(log.Messages());
        EXPECT_EQ(popUp != nullptr, row.built);
        if (popUp) {
            EXPECT_FALSE(popUp->IsOpen());
            // Runs the usual chain on a pop-up whose picture and text were not bound, so each call
            // has to cope with the missing part.
            popUp->Open().SetImage("Soft").SetText(PopUpTextEnum::MainInfo, "x").Close();
        }
        // Clears the Broken element so that the next row starts from an empty tree.
        ui.Root().DestroyChildren();
    }
}

}  // namespace
}  // namespace vc::test
