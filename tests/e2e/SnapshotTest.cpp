#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/DriverFixture.h"
#include "engine/scene/SnapshotRenderer.h"
#include "game/Utils/SnapshotUtils/SnapshotService.h"

using namespace vc;

namespace {

// Paints every picture one flat colour, counting the pictures taken.
struct FlatRenderer : engine::SnapshotRenderer {
    std::uint8_t shade = 90;
    int taken = 0;
    bool Render(engine::World&, engine::Camera&, int width, int height,
                std::vector<std::uint8_t>& rgb) override {
        // Three bytes a pixel; the sizes are widened before multiplying so the product is not
        // worked out in int.
        rgb.assign(std::size_t(width) * std::size_t(height) * 3, shade);
        ++taken;
        return true;
    }
};

TEST(Snapshots, TheVideoPictureIsTakenAtTheSpotAndKeptAcrossRestartsWithoutARenderer) {
    test::DriverFixture game;
    FlatRenderer renderer;
    // Set before the restart, so the new start already has a renderer for its first picture.
    game.Driver().SetSnapshotRenderer(&renderer);
    game.Driver().Restart();
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    game.Run("advance 2");
    auto& service = game.Get<SnapshotService>();
    // The first start has no profile picture: one is taken once the room stands.
    EXPECT_TRUE(service.IsShapshotFileExist(SnapshotEnum::Square));
    EXPECT_FALSE(service.IsShapshotFileExist(SnapshotEnum::Rectangle));

    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(game.AdvanceUntil(
        [&] { return service.IsShapshotFileExist(SnapshotEnum::Rectangle); }, 10));
    const engine::RgbImage* picture = service.GetSnapshotSprite(SnapshotEnum::Rectangle);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixels.front(), 90);
    auto written = std::filesystem::last_write_time(service.FilePath(SnapshotEnum::Rectangle));

    // A headless start has no renderer: the pictures on disk stay as they were.
    game.Driver().SetSnapshotRenderer(nullptr);
    game.Driver().Restart();
    game.Run("advance 2");
    // Fetched again, as the restart replaces the game the earlier reference came from.
    auto& again = game.Get<SnapshotService>();
    EXPECT_FALSE(again.TakeSnapshot(SnapshotEnum::Rectangle));
    // An unchanged write time shows that the refused snapshot did not touch the file.
    EXPECT_EQ(std::filesystem::last_write_time(again.FilePath(SnapshotEnum::Rectangle)), written);
    picture = again.GetSnapshotSprite(SnapshotEnum::Rectangle);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 480);
    EXPECT_EQ(picture->pixels.back(), 90);
}

}  // namespace
