/*
 * Runs the render self-test off screen and reads the PNG it writes back from disk, so the checks
 * cover the saved picture as well as the result the run returns. Each test picks an output path,
 * runs the scene, skips when there is no OpenGL context, and then compares the image size and the
 * number of colours. The fixture prints the captured log lines after a failed or skipped test.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "engine/log/Log.h"
#include "platform/sdl/RenderSelfTest.h"

namespace {

namespace fs = std::filesystem;
using vc::platform::RunRenderSelfTest;
using vc::platform::SelfTestOptions;

std::string OutputPath(const char* name) {
    fs::path dir = fs::path(VC_TEST_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    return (dir / name).string();
}

struct Png {
    int width = 0;
    int height = 0;
    std::set<std::uint32_t> colors;
};

// An image that cannot be decoded comes back with no colours, which fails the colour-count checks
// in the tests instead of crashing them.
Png ReadPng(const std::string& path) {
    Png png;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (!pixels) {
        return png;
    }
    // Sampling one pixel in seven is enough to tell a drawn scene from a blank one. Alpha is left
    // out, so pixels that differ only there count as one colour.
    for (int i = 0; i < png.width * png.height; i += 7) {
        const unsigned char* p = pixels + static_cast<std::size_t>(i) * 4;
        png.colors.insert(p[0] | (p[1] << 8) | (p[2] << 16));
    }
    stbi_image_free(pixels);
    return png;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    void TearDown() override {
        if (HasFailure() || IsSkipped()) {
            for (const std::string& line : _log.Messages()) {
                std::cout << "  log: " << line << "\n";
            }
        }
    }
    vc::engine::LogCapture _log;
};

TEST_F(ScreenshotTest, SelfTestSceneIsWrittenAtTheWindowSize) {
    SelfTestOptions options;
    options.outputPath = OutputPath("selftest-540x960.png");
    // A picture left by an earlier run could otherwise satisfy the size and colour checks even if
    // this run wrote nothing.
    fs::remove(options.outputPath);
    auto result = RunRenderSelfTest(options);
    if (result.noContext) {
        GTEST_SKIP() << "no OpenGL context available: " << result.error;
    }
    ASSERT_TRUE(result.ok) << result.error;
    Png png = ReadPng(options.outputPath);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
    // A real picture: gradient, cards, text and emoji give many colours.
    EXPECT_GT(png.colors.size(), 200u);
    EXPECT_GT(result.stats.quads, 100);
    EXPECT_GE(result.stats.drawCalls, 1);
}

TEST_F(ScreenshotTest, WideWindowLetterboxesTheCanvas) {
    SelfTestOptions options;
    options.outputPath = OutputPath("selftest-800x600.png");
    options.width = 800;
    options.height = 600;
    auto result = RunRenderSelfTest(options);
    if (result.noContext) {
        GTEST_SKIP() << "no OpenGL context available: " << result.error;
    }
    ASSERT_TRUE(result.ok) << result.error;
    Png png = ReadPng(options.outputPath);
    EXPECT_EQ(png.width, 800);
    EXPECT_EQ(png.height, 600);
    EXPECT_GT(png.colors.size(), 100u);
}

}  // namespace
