/*
 * Renders a small 3D world to a hidden window and checks it by sampled pixels and renderer
 * statistics. Camera, light and box are created under the world's root, and the camera and light
 * are then registered as the main ones. The first frame checks colours and the triangle count, the
 * second that an unchanged world is reused, and the third that enabling the outline forces a
 * redraw.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Outline.h"
#include "engine/scene/PrimitiveMesh.h"
#include "engine/scene/World.h"
#include "platform/sdl/Display.h"

using namespace vc;

namespace {

// The pixel at a point of the 540 x 960 window (origin top-left, as read back).
glm::ivec3 Pixel(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    // Four bytes per pixel, row by row: with width 540, point (20, 20) starts at byte (20 * 540 +
    // 20) * 4 = 43280.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(SceneRender, ARedBoxIsDrawnLitOnTheSkyAndAStillWorldIsNotDrawnAgain) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SpriteRegistry sprites;
    platform::DisplayOptions options;
    options.window.width = 540;
    options.window.height = 960;
    options.window.hidden = true;
    auto display = platform::Display::Create(options, &sprites);
    if (!display) {
        GTEST_SKIP() << "no OpenGL context";
    }
    engine::World world;
    auto& eye = world.Root().CreateChild("Camera");
    eye.SetLocalPosition({0.0f, 3.0f, 6.0f});
    // Aims from (0, 3, 6) at (0, 0.5, 0), a direction of (0, -2.5, -6) before normalising. The
    // same target is projected below to find the pixel to sample.
    eye.SetLocalRotation(
        glm::quatLookAt(glm::normalize(glm::vec3(0, 0.5f, 0) - eye.LocalPosition()), {0, 1, 0}));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.6f, 0.8f, 1.0f, 1.0f});
    world.SetMainCamera(&camera);
    auto& sun = world.Root().CreateChild("Light").AddComponent<engine::Light>();
    sun.SetEulerAngles({-55.0f, 30.0f, 0.0f});
    world.SetMainLight(&sun);
    auto& box = world.Root().CreateChild("Box");
    engine::Material red;
    red.baseColor = {0.8f, 0.05f, 0.05f, 1.0f};
    box.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box(glm::vec3(1.0f)),
                                           std::vector<engine::Material>{red});
    box.AddComponent<engine::Outline>();

    auto frame = [&] {
        display->BeginFrame({0, 0, 0, 1}, {1, 1, 1, 1});
        display->RenderWorld(world);
        std::vector<std::uint8_t> rgba;
        int w = 0;
        int h = 0;
        EXPECT_TRUE(display->Renderer().ReadPixels(rgba, w, h));
        display->Present();
        return std::make_pair(rgba, w);
    };
    auto [pixels, width] = frame();
    // The camera's screen coordinates are twice the window's and grow upwards, while the pixels
    // read back start at the top. Hence the halving and the subtraction from 960.
    glm::vec3 centre = camera.WorldToScreen({0.0f, 0.5f, 0.0f});
    glm::ivec3 middle = Pixel(pixels, width, static_cast<int>(centre.x / 2.0f),
                              static_cast<int>(960 - centre.y / 2.0f));
    EXPECT_GT(middle.r, middle.g + 60) << middle.r << " " << middle.g << " " << middle.b;
    glm::ivec3 corner = Pixel(pixels, width, 20, 20);
    // BeginFrame was given black and white, which mix to greys with equal channels, so more blue
    // than red must come from the world's own background.
    EXPECT_GT(corner.b, corner.r) << "the sky's gradient";
    const auto& stats = display->WorldRenderer().Stats();
    EXPECT_EQ(stats.triangles, 12u * 2u);  // the box, lit and in the shadow map
    EXPECT_FALSE(display->WorldRenderer().NeedsRedraw(world));

    frame();
    EXPECT_TRUE(display->WorldRenderer().Stats().reused);
    // The outline was attached before the first frame, but that frame's 24 triangles did not
    // include it; enabling it is the change that makes the still world stale.
    box.GetComponent<engine::Outline>()->SetEnabled(true);
    EXPECT_TRUE(display->WorldRenderer().NeedsRedraw(world));
    frame();
    EXPECT_FALSE(display->WorldRenderer().Stats().reused);
    // The shadow map is not drawn again here: with it the total would be 36.
    EXPECT_EQ(display->WorldRenderer().Stats().triangles, 12u * 2u);  // lit and outlined
}
