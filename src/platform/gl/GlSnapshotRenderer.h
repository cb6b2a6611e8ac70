#pragma once

#include <memory>

#include "engine/scene/SnapshotRenderer.h"
#include "platform/gl/SceneRenderer.h"

namespace vc::platform {

// The scene pass into a framebuffer of its own, read back as RGB: the profile and video
// pictures. Has its own renderer, so the window's targets keep their size. Needs a current GL
// context.
class GlSnapshotRenderer final : public engine::SnapshotRenderer {
public:
    GlSnapshotRenderer();
    ~GlSnapshotRenderer() override;
    GlSnapshotRenderer(const GlSnapshotRenderer&) = delete;
    GlSnapshotRenderer& operator=(const GlSnapshotRenderer&) = delete;

    bool Render(engine::World& world, engine::Camera& camera, int width, int height,
                std::vector<std::uint8_t>& rgb) override;

private:
    bool MakeTarget(int width, int height);

    std::unique_ptr<SceneRenderer> _renderer;
    bool _ready = false;
    unsigned int _fbo = 0;
    unsigned int _color = 0;
    unsigned int _depth = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace vc::platform
