// A tutorial whose step list cannot be used ends at once instead of leaving an overlay up.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/localization/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/Managers/TutorialManager.h"
#include "support/TestEngine.h"

namespace vc::test {
namespace {

TEST(TutorialContent, AnUnusableStepListMarksTheTutorialComplete) {
    // Three ways to have no usable step: text that is not JSON, a valid document with an empty
    // list, and a step naming an unknown event.
    const char* contents[] = {"", R"({"steps": []})", R"({"steps": [{"event": "NoSuchStep"}]})"};
    engine::Localization localization(engine::Localization::DefaultDirectory());
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        TestEngine engine;
        engine::UITree tree;
        engine::TweenManager tweens;
        engine.Engine().ui = &tree;
        engine.Engine().tweens = &tweens;
        engine.Engine().localization = &localization;
        const std::string path = (engine.DataDir() / "tutorial.json").string();
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before the tutorial can read it.
        std::ofstream(path) << content;
        GameScene game(engine.Engine());
        auto& tutorial = *game.Get<TutorialManager>();
        // The path and the subscription are both set before Begin, so start-up can neither read
        // another file nor complete the tutorial unnoticed.
        tutorial._contentFile = path;
        int completed = 0;
        tutorial.TutorialCompletedAction.Subscribe([&] { ++completed; });
        game.Begin();
        tutorial.StartMainTutorial();
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tutorial.IsRunning());
        EXPECT_FALSE(tutorial.IsHintVisible());
        // Completion is stored as well as announced.
        EXPECT_EQ(engine.Prefs().GetInt(TutorialManager::_tutorialCompleteKey), 1);
    }
}

}  // namespace
}  // namespace vc::test
