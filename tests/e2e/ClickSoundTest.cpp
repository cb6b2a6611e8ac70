// Buttons name their click sound in the layouts; the press path plays it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DriverFixture.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Enums/EnumInfo.h"
#include "game/Enums/SoundEnum.h"
#include "game/GameScene.h"

namespace vc::test {
namespace {

// Walks the tree depth first, parent before children, and appends a path and sound name for each
// button that has one. The path is kept so that a failure can name the button.
void CollectSounds(const engine::UIElement& element,
                   std::vector<std::pair<std::string, std::string>>& sounds) {
    if (const auto* button = element.Get<engine::Button>();
        button != nullptr && !button->ClickSound().empty()) {
        sounds.emplace_back(element.Path(), button->ClickSound());
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        CollectSounds(*element.Child(i), sounds);
    }
}

TEST(ClickSound, EverySoundAButtonNamesExists) {
    DriverFixture game;
    engine::EngineContext& engine = game.Driver().Scene().Engine();
    std::vector<std::pair<std::string, std::string>> sounds;
    CollectSounds(engine.ui->Root(), sounds);
    // Without a lower bound, an empty list would skip the loop below and the test would pass
    // having checked nothing.
    EXPECT_GE(sounds.size(), 20u);  // the menus, the panels and every pop-up's buttons
    for (const auto& [path, sound] : sounds) {
        // Two separate conditions: the name must parse as a SoundEnum, and the mixer must have a
        // clip under it.
        EXPECT_TRUE(EnumParse<SoundEnum>(sound).has_value()) << path << ": " << sound;
        EXPECT_TRUE(engine.audio->HasClip(sound)) << path << ": " << sound;
    }
}

TEST(ClickSound, ATapPlaysTheClickOnce) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    auto* mixer = dynamic_cast<engine::NullAudioMixer*>(game.Driver().Scene().Engine().audio);
    ASSERT_NE(mixer, nullptr);
    // Setting up the account may already have clicked buttons, so the test compares with the count
    // so far instead of expecting exactly one.
    const int before = mixer->Count(engine::AudioCall::Kind::PlayEffect, "ButtonClick");
    ASSERT_NO_FATAL_FAILURE(game.Tap("BottomMenu/Bar/Record"));
    EXPECT_EQ(mixer->Count(engine::AudioCall::Kind::PlayEffect, "ButtonClick"), before + 1);
}

}  // namespace
}  // namespace vc::test
