/*
 * Drives the whole game headlessly and checks the host character: model, skin colour, idle clips,
 * the walk to a topic's spot and the wardrobe pose. The tests share one fixture, which reads
 * controllers and scene objects straight from the running game. They follow the same path: set up
 * an account, wait until the host idles, then record or open the wardrobe and advance time until
 * the expected state appears. The wait for idling has to come first, because the later checks take
 * a settled host as their starting point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

#include "e2e/DriverFixture.h"
#include "engine/assets/Model.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Controllers/CharacterAnimationController.h"
#include "game/Controllers/CharactersController.h"
#include "game/Managers/RoomsManager.h"
#include "game/UI/Panels/AccountSettingsPanel.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/Wardrobe/WardrobePanel.h"

using namespace vc;

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so the tests do not share a game or a
// save.
struct Host : ::testing::Test {
    test::DriverFixture game;

    // The accessors ask the game on each call instead of keeping a reference, so the same helpers
    // still work after Restart().
    CharactersController& Looks() { return game.Get<CharactersController>(); }
    CharacterAnimationController& Moves() { return game.Get<CharacterAnimationController>(); }
    engine::Animator& Animator() { return *Looks().GetAnimator(); }

    glm::vec3 Where() { return Looks().Character()->WorldPosition(); }
    // A missing room or object gives a point a million units out on each axis. A distance check
    // such as "< 0.06" then fails with a readable number instead of crashing on a null pointer.
    glm::vec3 Spot(const std::string& name) {
        auto* room = game.Get<RoomsManager>().CurrentRoomModel();
        auto* spot = room != nullptr ? room->RoomParent().FindDeep(name) : nullptr;
        return spot != nullptr ? spot->WorldPosition() : glm::vec3(1e6f);
    }
    // Height is left out: only x and z are compared, so a spot object placed above or below the
    // character's origin still matches.
    static float Flat(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
    // Takes the first material named "Skin" in renderer order. The fallback of -1 cannot be
    // mistaken for a real colour, so a model without that material fails the comparison.
    glm::vec4 SkinOnScreen() {
        std::vector<engine::SkinnedMeshRenderer*> renderers;
        Looks().Character()->GetComponentsInChildren(renderers);
        for (auto* r : renderers) {
            for (const auto& m : r->Materials()) {
                if (m.name == "Skin") {
                    return m.baseColor;
                }
            }
        }
        return glm::vec4(-1.0f);
    }
    // The "Topic" state also plays during a recording, with a clip such as "Music", so the state
    // alone is not enough. The rfind at position 0 is a prefix test: "Idle_" must start the clip
    // name.
    bool Idling() {
        return !Moves().IsMoving() && Animator().CurrentState() == "Topic" &&
               Moves().TopicClip().rfind("Idle_", 0) == 0;
    }
};

TEST_F(Host, StandsInTheLivingRoomWithTheChosenGenderAndSkin) {
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    // The null check must stay in front: Idling() dereferences the animator, and && stops before
    // it while there is none.
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return Looks().GetAnimator() != nullptr && Idling(); }, 20));

    EXPECT_EQ(Looks().SelectedCharacter(), GenderEnum::Female);
    EXPECT_EQ(Looks().CurrentModel()->address, "models/characters/Female.glb");
    EXPECT_LT(Flat(Where(), Spot("Spot_Idle")), 0.06f);
    // The skin is the wheel's colour, as a linear material colour, and it is kept.
    engine::Color chosen = game.Get<AccountSettingsPanel>().CurrentColor();
    glm::vec4 skin = SkinOnScreen();
    // A power of 2.2 turns the picked colour into a linear one: a channel of 0.5 becomes about
    // 0.218.
    EXPECT_NEAR(skin.r, std::pow(chosen.r, 2.2f), 1e-4f);
    EXPECT_NEAR(skin.g, std::pow(chosen.g, 2.2f), 1e-4f);
    EXPECT_NEAR(skin.b, std::pow(chosen.b, 2.2f), 1e-4f);
    EXPECT_EQ(game.Driver().Scene().Engine().prefs->GetString("skinColorHexKey"),
              chosen.ToHexRGB());

    game.Driver().Restart();
    ASSERT_TRUE(game.AdvanceUntil([&] { return Looks().CurrentModel() != nullptr; }, 5));
    EXPECT_EQ(Looks().CurrentModel()->address, "models/characters/Female.glb");
    // An exact comparison, with no tolerance: the colour rebuilt after the restart must give the
    // very same floats as the copy taken before it.
    EXPECT_EQ(SkinOnScreen(), skin);
}

TEST_F(Host, IdleClipsChangeWithoutRepeating) {
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return Looks().GetAnimator() != nullptr && Idling(); }, 20));
    std::string previous = Moves().TopicClip();
    for (int cycle = 0; cycle < 4; ++cycle) {
        ASSERT_TRUE(game.AdvanceUntil([&] { return Moves().TopicClip() != previous; }, 20));
        EXPECT_NE(Moves().TopicClip(), previous);
        // Only neighbours are compared, so the order A, B, A passes while A, A would run into the
        // time limit.
        previous = Moves().TopicClip();
    }
}

TEST_F(Host, RecordingWalksToTheTopicSpotAndTapsSpeedTheClipUp) {
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return Looks().GetAnimator() != nullptr && Idling(); }, 20));
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(game.AdvanceUntil(
        [&] {
            return !Moves().IsMoving() && Animator().CurrentState() == "Topic" &&
                   Moves().TopicClip() == "Music";
        },
        10));
    EXPECT_LT(Flat(Where(), Spot("Spot_Music")), 0.06f);
    EXPECT_EQ(Animator().GetClip("TopicAction")->name, "Music");
    EXPECT_FLOAT_EQ(Animator().GetFloat("TopicAnimationSpeed"), 1.0f);

    int accepted = 0;
    game.Get<MainUIController>().TapDoneAction.Subscribe([&](int) { ++accepted; });
    // The expected speed is built from the taps that TapDoneAction reports, not from the 30 sent.
    // With 20 reported, it would be 1 + 20 * 0.05 = 2.0.
    for (int tap = 1; tap <= 30; ++tap) {
        ASSERT_NO_FATAL_FAILURE(game.Tap(test::kTapButton));
    }
    ASSERT_GT(accepted, 1);
    EXPECT_NEAR(Animator().GetFloat("TopicAnimationSpeed"), 1.0f + accepted * 0.05f, 1e-3f);
    // More than 1.2 s without a tap: back to normal speed.
    game.Run("advance 1.5");
    EXPECT_FLOAT_EQ(Animator().GetFloat("TopicAnimationSpeed"), 1.0f);

    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }));
    ASSERT_TRUE(game.AdvanceUntil([&] { return Idling(); }, 20));
    EXPECT_LT(Flat(Where(), Spot("Spot_Idle")), 0.06f);
}

TEST_F(Host, TheWardrobeHoldsTheHostInItsPoseAndGivesThemBackToTheRecordingOrTheIdle) {
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return Looks().GetAnimator() != nullptr && Idling(); }, 20));
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    game.Run("advance 2");
    auto& wardrobe = game.Get<WardrobePanel>();
    wardrobe.OpenPanel();
    game.Run("advance 0.5");
    EXPECT_EQ(Moves().IdleIndex(), 30);
    EXPECT_EQ(Animator().CurrentState(), "Wardrobe");

    // Closed during the recording: back to the topic's place and its clip.
    wardrobe.ForceClosePanel();
    // The clip is left out of the wait and checked afterwards, so a return to the wrong clip shows
    // up as a mismatch and not as a timeout.
    ASSERT_TRUE(game.AdvanceUntil(
        [&] { return !Moves().IsMoving() && Animator().CurrentState() == "Topic"; }, 5));
    EXPECT_EQ(Moves().TopicClip(), "Music");
    EXPECT_LT(Flat(Where(), Spot("Spot_Music")), 0.06f);

    // The recording ends while the wardrobe is open: the pose stays until it closes.
    wardrobe.OpenPanel();
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }));
    game.Run("advance 1");
    // The same index as before the recording ended, a second after the end panel opened: the end
    // of the video did not move the host out of the pose.
    EXPECT_EQ(Moves().IdleIndex(), 30);
    wardrobe.ForceClosePanel();
    ASSERT_TRUE(game.AdvanceUntil([&] { return Idling(); }, 10));
}

}  // namespace
