#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/gl/UiTessellator.h"

namespace vc::engine {
class World;
struct Mesh;
}  // namespace vc::engine

namespace vc::platform {

struct SceneRenderStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    int meshUploads = 0;
    double cpuMilliseconds = 0.0;
    bool reused = false;  // the world had not changed: the last picture was shown again
};

// Draws the 3D world into the 9:16 canvas before the interface: a soft gradient background
// from the sky colour, a shadow map of the directional light (PCF), stylised shading (wrapped
// diffuse with a soft ramp, hemisphere ambient, rim light, vertex-colour occlusion, a filmic
// tone curve), GPU skinning, outlines, a contact shadow under the diorama, then batched
// particles and trails; 4x MSAA where the driver has it. Needs a current GL context.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False (logged) when GL lacks what the pass needs; Render then does nothing.
    bool Initialize();
    // Draws the world into `canvas` (framebuffer pixels, origin bottom-left) of the framebuffer
    // set by SetOutputFramebuffer (0: the window's), which is bound again afterwards. A world that
    // has not changed since the last call is not drawn again: its last picture is copied.
    void Render(const engine::World& world, const PixelRect& canvas);

    // Whether the world changed since it was last drawn (a still frame need not be drawn).
    bool NeedsRedraw(const engine::World& world) const;
    // Draws the next frame from scratch even if nothing changed (benchmarks, a lost context).
    void Invalidate() { _drawnVersion = 0; }
    const SceneRenderStats& Stats() const { return _stats; }
    // Where the pass resolves to (0, the window, unless an off-screen picture is taken).
    void SetOutputFramebuffer(unsigned int framebuffer) { _outputFramebuffer = framebuffer; }
    int Samples() const;

private:
    struct Gl;
    struct GpuMesh;
    GpuMesh& Upload(const std::shared_ptr<const engine::Mesh>& mesh);
    void PurgeMeshes();

    std::unique_ptr<Gl> _gl;
    std::map<const engine::Mesh*, std::unique_ptr<GpuMesh>> _meshes;
    SceneRenderStats _stats;
    std::uint64_t _drawnVersion = 0;
    unsigned int _outputFramebuffer = 0;
};

}  // namespace vc::platform
