/*
 * Draws a world's meshes, shadows, outlines, particles and trails into an offscreen framebuffer,
 * then copies the picture into a rectangle of the output framebuffer. Initialize builds the GL
 * objects once; until it succeeds, Render returns without drawing. Render flattens the scene tree
 * into draw lists, refreshes the shadow map, paints the passes in a fixed order and finishes with
 * a blit. Results are kept between frames at three levels: uploaded meshes, the shadow map of
 * still objects, and the finished picture, which is shown again while the world's version and the
 * canvas size stay the same.
 */
#include "platform/gl/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Outline.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/scene/Trail.h"
#include "engine/scene/World.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/SceneShaders.h"

namespace vc::platform {
namespace {

// Side of both square shadow maps in texels. They must match, because the still map is copied one
// to one onto the other before moving casters are added.
constexpr int kShadowSize = 1024;
// Upper bound on joint matrices per draw. Collect cuts the matrix list to this length and Upload
// clamps vertex joint indices to 63, so raising it means checking the array size in the mesh
// shader too.
constexpr int kMaxJoints = 64;

// Layout of one vertex in the mesh buffers, read by the GPU through the offsets set in Upload.
// Changing a field's type or count means changing its attribute call there.
struct MeshVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
    std::uint16_t joints[4];
    float weights[4];
};

// Layout of one vertex of the streamed quads, matched by the attribute setup in Initialize. The
// corner runs from -1 to 1 across a quad, so the fragment shader can tell how far a pixel is from
// the middle.
struct QuadVertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 color;
};

// Undoes the display curve with a plain 2.2 power, so light can be added and multiplied in linear
// space. A channel of 0.5 becomes about 0.218, while 0 and 1 stay put.
glm::vec3 Linear(const engine::Color& c) {
    return glm::pow(glm::vec3(c.r, c.g, c.b), glm::vec3(2.2f));
}

// Drops alpha and leaves the channels as they are, for the background gradient, whose colours are
// mixed without the conversion that Linear does.
glm::vec3 Srgb(const engine::Color& c) {
    return {c.r, c.g, c.b};
}

// Uniform locations of the mesh program.
struct MeshUniforms {
    GLint model, normalMatrix, viewProjection, lightViewProjection, skinned, joints, extrude;
    GLint baseColor, emissive, lightDirection, lightColor, sky, ground, camera, shadowMap,
        shadowTexel, shadows, flat, flatColor, exposure, shadowOffset;
    void Find(const GlProgram& p) {
        model = p.Uniform("uModel");
        normalMatrix = p.Uniform("uNormalMatrix");
        viewProjection = p.Uniform("uViewProjection");
        lightViewProjection = p.Uniform("uLightViewProjection");
        skinned = p.Uniform("uSkinned");
        joints = p.Uniform("uJoints");
        extrude = p.Uniform("uExtrude");
        baseColor = p.Uniform("uBaseColor");
        emissive = p.Uniform("uEmissive");
        lightDirection = p.Uniform("uLightDirection");
        lightColor = p.Uniform("uLightColor");
        sky = p.Uniform("uSky");
        ground = p.Uniform("uGround");
        camera = p.Uniform("uCamera");
        shadowMap = p.Uniform("uShadowMap");
        shadowTexel = p.Uniform("uShadowTexel");
        shadows = p.Uniform("uShadows");
        flat = p.Uniform("uFlat");
        flatColor = p.Uniform("uFlatColor");
        exposure = p.Uniform("uExposure");
        shadowOffset = p.Uniform("uShadowOffset");
    }
};

// One mesh to draw this frame. The raw pointers refer into the world, so a Draw must not outlive
// the Render call that collected it.
struct Draw {
    const engine::MeshRenderer* renderer = nullptr;
    glm::mat4 model{1.0f};
    const engine::Outline* outline = nullptr;
    // Doubles as the still or moving flag: empty means the mesh is placed by the model matrix
    // alone. Bounds, the shadow signature and the choice of shadow map all branch on it.
    std::vector<glm::mat4> joints;
};

// Walks the tree depth first. An inactive object hides its whole subtree, while a disabled
// component only drops itself. The outline is passed down by value, so an object's own outline
// reaches its descendants but not its siblings, and a nested outline replaces the inherited one.
void Collect(const engine::SceneObject& object, const engine::Outline* outline,
             std::vector<Draw>& draws, std::vector<const engine::ParticleEmitter*>& emitters,
             std::vector<const engine::Trail*>& trails) {
    if (!object.ActiveSelf()) {
        return;
    }
    // Outlines are looked up in a pass of their own because the component may come after the
    // renderer in the list. With several enabled on one object, the last one wins.
    for (const auto& c : object.Components()) {
        if (!c->Enabled()) {
            continue;
        }
        if (auto* o = dynamic_cast<const engine::Outline*>(c.get())) {
            outline = o;
        }
    }
    for (const auto& c : object.Components()) {
        if (!c->Enabled()) {
            continue;
        }
        if (auto* r = dynamic_cast<const engine::MeshRenderer*>(c.get()); r && r->GetMesh()) {
            Draw d;
            d.renderer = r;
            d.model = object.WorldMatrix();
            d.outline = outline;
            // Both the renderer and the mesh must be skinned. A skinned renderer holding a plain
            // mesh keeps an empty joint list and is treated as a still object.
            if (auto* s = dynamic_cast<const engine::SkinnedMeshRenderer*>(r);
                s && r->GetMesh()->IsSkinned()) {
                s->JointMatrices(d.joints);
                if (d.joints.size() > static_cast<std::size_t>(kMaxJoints)) {
                    d.joints.resize(kMaxJoints);
                }
            }
            draws.push_back(std::move(d));
        } else if (auto* e = dynamic_cast<const engine::ParticleEmitter*>(c.get())) {
            emitters.push_back(e);
        } else if (auto* t = dynamic_cast<const engine::Trail*>(c.get())) {
            trails.push_back(t);
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, outline, draws, emitters, trails);
    }
}

// Grows lo and hi by the mesh's box in world space without resetting them, so one pair can gather
// many draws. Callers start with lo at a huge positive value and hi at a huge negative one. A
// skinned mesh is placed by its first joint matrix alone, which gives an estimate and not the
// exact extent of the pose.
void Bounds(const Draw& d, glm::vec3& lo, glm::vec3& hi) {
    const auto& mesh = *d.renderer->GetMesh();
    glm::mat4 m = d.joints.empty() ? d.model : d.joints.front();
    // The three low bits of i pick min or max per axis, which visits the eight corners. For i = 5,
    // binary 101, the corner is max x, min y, max z. Every corner has to be transformed, since a
    // rotation can make any of them the extreme one.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner((i & 1) ? mesh.boundsMax.x : mesh.boundsMin.x,
                         (i & 2) ? mesh.boundsMax.y : mesh.boundsMin.y,
                         (i & 4) ? mesh.boundsMax.z : mesh.boundsMin.z);
        glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
}

// A depth texture for the light's view, compared in lookups (hardware 2x2 filtering under the
// shader's 3x3 taps).
bool MakeShadowTarget(GLuint& fbo, GLuint& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // The framebuffer has depth and no colour attachment, so colour drawing and reading are
    // switched off. Without this some drivers report it as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

// FNV-1a over what decides the still shadows: which meshes, where, and the light's view.
std::uint64_t ShadowSignature(const std::vector<Draw>& draws, const glm::mat4& light) {
    // The hash depends on the order of the draws. It is taken before Render moves see-through
    // draws to the back, and the list is collected anew for each drawn frame, so an unchanged
    // scene gives the same value.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h = (h ^ bytes[i]) * 1099511628211ull;
        }
    };
    // The light's matrix goes in first: a new light direction or a changed box moves every texel,
    // even when no caster has moved.
    mix(&light, sizeof light);
    for (const Draw& d : draws) {
        if (d.joints.empty() && d.renderer->CastShadows()) {
            // The mesh's address is its identity here.
            const auto mesh = reinterpret_cast<std::uintptr_t>(d.renderer->GetMesh().get());
            mix(&mesh, sizeof mesh);
            mix(&d.model, sizeof d.model);
        }
    }
    return h;
}

}  // namespace

// The GL copy of one mesh, which owns its three GL names. The weak pointer lets the cache notice
// that the mesh is gone without keeping it alive. Destruction deletes GL objects, so the context
// must be current whenever an entry is replaced, purged or cleared.
struct SceneRenderer::GpuMesh {
    std::weak_ptr<const engine::Mesh> source;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    ~GpuMesh() {
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &vao);
    }
};

// Everything on the GL side except the meshes. Names start at 0, which the glDelete calls ignore,
// so the destructor also works on an object that Initialize abandoned halfway.
struct SceneRenderer::Gl {
    GlProgram mesh;
    GlProgram shadow;
    GlProgram quad;
    GlProgram background;
    MeshUniforms u{};
    // A location of -1 is silently ignored by the glUniform calls, so a uniform that the shader
    // compiler removed does no harm.
    GLint shadowModel = -1, shadowViewProjection = -1, shadowSkinned = -1, shadowJoints = -1;
    GLint quadViewProjection = -1, quadSoftness = -1;
    GLint backgroundTop = -1, backgroundBottom = -1;
    GLuint emptyVao = 0;
    GLuint quadVao = 0;
    GLuint quadVbo = 0;
    // Size in bytes of the storage last given to quadVbo. It only grows, see drawQuads.
    std::size_t quadBytes = 0;
    GLuint shadowFbo = 0;
    GLuint shadowTexture = 0;
    // The still part of the room's shadows, drawn again only when it changes; moving casters
    // (skinned characters) are added on a copy each frame.
    GLuint staticShadowFbo = 0;
    GLuint staticShadowTexture = 0;
    // Signature of the casters now in the still map. It must be updated together with that map, or
    // old shadows would stay on screen.
    std::uint64_t staticShadowSignature = 0;
    GLuint fbo = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
    int maxSamples = 0;

    ~Gl() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteRenderbuffers(1, &depthBuffer);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &staticShadowFbo);
        glDeleteTextures(1, &staticShadowTexture);
        glDeleteBuffers(1, &quadVbo);
        glDeleteVertexArrays(1, &quadVao);
        glDeleteVertexArrays(1, &emptyVao);
    }

    // Replaces the offscreen colour and depth buffers. Both get the same size and sample count,
    // which a complete framebuffer requires. A sample count of 0 asks for ordinary storage without
    // multisampling. Framebuffer 0 is bound on return, so the caller has to bind its own target
    // afterwards.
    bool MakeTarget(int w, int h, int wantSamples) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteRenderbuffers(1, &depthBuffer);
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, wantSamples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, wantSamples, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer);
        bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        width = w;
        height = h;
        samples = wantSamples;
        return ok;
    }
};

SceneRenderer::SceneRenderer() = default;

// Both steps delete GL objects, so the renderer must be destroyed while its context is still
// current.
SceneRenderer::~SceneRenderer() {
    _meshes.clear();
    _gl.reset();
}

// The number of samples requested for the current target, 0 before the first one is made. GL may
// allocate more than were asked for.
int SceneRenderer::Samples() const {
    return _gl ? _gl->samples : 0;
}

// Needs a current GL context. Everything is built in a local object that moves into _gl only at
// the very end, so a failure frees the partial work, leaves the renderer off and allows another
// attempt. Calling it again after success does nothing.
bool SceneRenderer::Initialize() {
    if (_gl) {
        return true;
    }
    auto gl = std::make_unique<Gl>();
    if (!gl->mesh.Build(SceneShaders::kMeshVertex, SceneShaders::kLitFragment) ||
        !gl->shadow.Build(SceneShaders::kMeshVertex, SceneShaders::kShadowFragment) ||
        !gl->quad.Build(SceneShaders::kQuadVertex, SceneShaders::kQuadFragment) ||
        !gl->background.Build(SceneShaders::kBackgroundVertex, SceneShaders::kBackgroundFragment)) {
        engine::Log::Error("Renderer: the 3D pass cannot start; the world is not drawn");
        return false;
    }
    gl->u.Find(gl->mesh);
    gl->shadowModel = gl->shadow.Uniform("uModel");
    gl->shadowViewProjection = gl->shadow.Uniform("uViewProjection");
    gl->shadowSkinned = gl->shadow.Uniform("uSkinned");
    gl->shadowJoints = gl->shadow.Uniform("uJoints");
    gl->quadViewProjection = gl->quad.Uniform("uViewProjection");
    gl->quadSoftness = gl->quad.Uniform("uSoftness");
    gl->backgroundTop = gl->background.Uniform("uTop");
    gl->backgroundBottom = gl->background.Uniform("uBottom");
    glGetIntegerv(GL_MAX_SAMPLES, &gl->maxSamples);

    glGenVertexArrays(1, &gl->emptyVao);
    glGenVertexArrays(1, &gl->quadVao);
    glGenBuffers(1, &gl->quadVbo);
    glBindVertexArray(gl->quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, gl->quadVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glBindVertexArray(0);

    bool shadowOk = MakeShadowTarget(gl->shadowFbo, gl->shadowTexture) &&
                    MakeShadowTarget(gl->staticShadowFbo, gl->staticShadowTexture);
    if (!shadowOk) {
        engine::Log::Error("Renderer: no shadow map framebuffer; the 3D pass is off");
        return false;
    }
    _gl = std::move(gl);
    return true;
}

// Compares with the version recorded by Render. It knows nothing about the canvas size, which
// Render checks for itself.
bool SceneRenderer::NeedsRedraw(const engine::World& world) const {
    return world.Version() != _drawnVersion;
}

// Returns the GL copy of a mesh, creating it on first use. The cache is keyed by address, and a
// new mesh can land on the address of a freed one, so an entry counts only while its weak pointer
// is alive. Vertex data is copied once: later edits to the same mesh object are not picked up.
SceneRenderer::GpuMesh& SceneRenderer::Upload(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto& slot = _meshes[mesh.get()];
    if (slot && !slot->source.expired()) {
        return *slot;
    }
    // Assigning here destroys any expired entry in the slot, which frees its buffers before the
    // new ones are made.
    slot = std::make_unique<GpuMesh>();
    slot->source = mesh;
    std::vector<MeshVertex> vertices(mesh->positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& v = vertices[i];
        const glm::vec3& p = mesh->positions[i];
        // Missing normals point up and missing colours are white, so a mesh with shorter arrays
        // still gives complete vertices.
        glm::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
        glm::vec4 c = i < mesh->colors.size() ? mesh->colors[i] : glm::vec4(1.0f);
        // Full weight on joint 0 is the default, and skinned meshes overwrite it below.
        v = MeshVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {}, {0, 0, 0, 0}, {1, 0, 0, 0}};
        for (int k = 0; k < 4; ++k) {
            // Clamping comes first because a value above 1 would wrap in a byte. A channel of 0.5
            // gives 127.5 and rounds to 128; the attribute is normalised, so the shader reads
            // about 0.502.
            v.color[k] =
                static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
        }
        if (mesh->IsSkinned()) {
            for (int k = 0; k < 4; ++k) {
                v.joints[k] = std::min<std::uint16_t>(mesh->joints[i][k], kMaxJoints - 1);
                v.weights[k] = mesh->weights[i][k];
            }
        }
    }
    glGenVertexArrays(1, &slot->vao);
    glGenBuffers(1, &slot->vbo);
    glGenBuffers(1, &slot->ebo);
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it must be made while that array
    // is bound. This is why drawMesh needs to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          at(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          at(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          at(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, sizeof(MeshVertex),
                           at(offsetof(MeshVertex, joints)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          at(offsetof(MeshVertex, weights)));
    glBindVertexArray(0);
    ++_stats.meshUploads;
    return *slot;
}

// Drops the GL copies of meshes that no longer exist. Render calls it on frames it really draws,
// so a reused picture leaves the cache alone.
void SceneRenderer::PurgeMeshes() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.second->source.expired(); });
}

void SceneRenderer::Render(const engine::World& world, const PixelRect& canvas) {
    const unsigned destination = _outputFramebuffer;
    auto start = std::chrono::steady_clock::now();
    int meshUploads = _stats.meshUploads;
    _stats = SceneRenderStats{};
    // The upload count runs on over the renderer's lifetime, while the other statistics start
    // again with each call.
    _stats.meshUploads = meshUploads;
    const engine::Camera* camera = world.MainCamera();
    if (!_gl || camera == nullptr || canvas.width <= 0 || canvas.height <= 0) {
        return;
    }
    Gl& gl = *_gl;
    GLint savedViewport[4];
    glGetIntegerv(GL_VIEWPORT, savedViewport);
    // The scissor rectangle would clip the clears and the blits below. The test is left off on
    // return, so a caller that needs it must enable it again.
    glDisable(GL_SCISSOR_TEST);
    // Copies the offscreen picture to the output and resolves its samples. Source and destination
    // have equal size, as GL demands for a multisampled source. It leaves the output framebuffer
    // bound and the caller's viewport restored. The canvas position matters only here, so moving
    // the canvas without resizing it can reuse the old picture.
    auto present = [&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        glBlitFramebuffer(0, 0, canvas.width, canvas.height, canvas.x, canvas.y,
                          canvas.x + canvas.width, canvas.y + canvas.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glBindVertexArray(0);
        glViewport(savedViewport[0], savedViewport[1], savedViewport[2], savedViewport[3]);
    };
    // A still world under a changing interface: the last picture is shown again.
    if (gl.fbo != 0 && gl.width == canvas.width && gl.height == canvas.height &&
        world.Version() == _drawnVersion) {
        present();
        _stats.reused = true;
        return;
    }
    _drawnVersion = world.Version();

    if (gl.width != canvas.width || gl.height != canvas.height || gl.fbo == 0) {
        // Four samples at most, fewer if the driver has a lower limit. If that target cannot be
        // made, a second try goes without multisampling.
        int want = std::min(4, gl.maxSamples);
        if (!gl.MakeTarget(canvas.width, canvas.height, want) && want > 0 &&
            !gl.MakeTarget(canvas.width, canvas.height, 0)) {
            engine::Log::Error("Renderer: no framebuffer for the 3D pass");
            glBindFramebuffer(GL_FRAMEBUFFER, destination);
            glViewport(savedViewport[0], savedViewport[1], savedViewport[2], savedViewport[3]);
            return;
        }
    }

    std::vector<Draw> draws;
    std::vector<const engine::ParticleEmitter*> emitters;
    std::vector<const engine::Trail*> trails;
    Collect(world.Root(), nullptr, draws, emitters, trails);
    PurgeMeshes();

    // The light's box around everything drawn.
    const engine::Light* light = world.MainLight();
    glm::vec3 lightDirection =
        light ? light->Direction() : glm::normalize(glm::vec3(-0.4f, -1.0f, -0.6f));
    glm::vec3 lo(1e9f);
    glm::vec3 hi(-1e9f);
    bool any = false;
    for (const Draw& d : draws) {
        if (d.joints.empty()) {  // the room, not who walks in it: the light's box stays put
            Bounds(d, lo, hi);
            any = true;
        }
    }
    glm::vec3 centre = any ? (lo + hi) * 0.5f : glm::vec3(0.0f);
    // Half the diagonal of the box, so a sphere of this radius holds the room from whatever side
    // the light comes. The floor of 0.5 keeps the projection from collapsing for a tiny or flat
    // scene.
    float radius = any ? std::max(0.5f, glm::length(hi - lo) * 0.5f) : 1.0f;
    // lookAt breaks down when the view direction is parallel to the up vector, so an almost
    // vertical light uses the z axis instead.
    glm::vec3 up = std::abs(lightDirection.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAt(centre - lightDirection * radius * 2.0f, centre, up);
    // With a unit light direction the eye sits two radii from the centre, so the sphere spans one
    // to three radii and the planes leave half a radius on both sides. A box of 6 by 2 by 3 has
    // diagonal 7 and radius 3.5: the eye is 7 away, the room lies between 3.5 and 10.5, the planes
    // at 1.75 and 12.25.
    glm::mat4 lightProjection =
        glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    glm::mat4 lightViewProjection = lightProjection * lightView;
    bool shadows = light != nullptr && light->Shadows() && any;

    // Shared by the shadow, lit and outline passes. The caller must have its program in use
    // already and passes that program's uniform locations. The lit flag covers uniforms that
    // belong to the mesh program; outline skips the material, because the flat colour replaces it.
    auto drawMesh = [&](const Draw& d, GLint modelU, GLint skinnedU, GLint jointsU, bool lit,
                        bool outline) {
        const auto& mesh = d.renderer->GetMesh();
        GpuMesh& gpu = Upload(mesh);
        glBindVertexArray(gpu.vao);
        glUniformMatrix4fv(modelU, 1, GL_FALSE, glm::value_ptr(d.model));
        glUniform1i(skinnedU, d.joints.empty() ? 0 : 1);
        if (!d.joints.empty()) {
            glUniformMatrix4fv(jointsU, static_cast<GLsizei>(d.joints.size()), GL_FALSE,
                               glm::value_ptr(d.joints[0]));
        }
        if (lit) {
            // The inverse transpose keeps normals perpendicular under uneven scaling. Stretching x
            // by 2 scales the x part of a normal by 0.5.
            glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
            glUniformMatrix3fv(gl.u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        for (const auto& sub : mesh->subMeshes) {
            if (sub.indexCount == 0) {
                continue;
            }
            if (lit && !outline) {
                glm::vec4 base = d.renderer->BaseColor(sub.material);
                glm::vec3 emissive = d.renderer->MaterialFor(sub.material).emissive;
                glUniform4f(gl.u.baseColor, base.r, base.g, base.b, base.a);
                glUniform3f(gl.u.emissive, emissive.r, emissive.g, emissive.b);
            }
            // The last argument is a byte offset into the bound index buffer, not a pointer to
            // memory: firstIndex 36 becomes 144.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(sub.firstIndex * sizeof(std::uint32_t)));
            ++_stats.drawCalls;
            _stats.triangles += sub.indexCount / 3;
        }
    };

    // 1. Shadow map.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    GLuint shadowMap = gl.staticShadowTexture;
    if (shadows) {
        // Draws the still or the skinned casters into one shadow map. The moving pass must not
        // clear, because it adds to a copy of the still depths.
        auto casters = [&](GLuint fbo, bool still, bool clear) {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glViewport(0, 0, kShadowSize, kShadowSize);
            if (clear) {
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pushes stored depths slightly away from the light, so that a lit surface does not
            // shadow itself through rounding.
            glPolygonOffset(1.5f, 2.0f);
            gl.shadow.Use();
            glUniformMatrix4fv(gl.shadowViewProjection, 1, GL_FALSE,
                               glm::value_ptr(lightViewProjection));
            for (const Draw& d : draws) {
                if (d.renderer->CastShadows() && d.joints.empty() == still) {
                    drawMesh(d, gl.shadowModel, gl.shadowSkinned, gl.shadowJoints, false, false);
                }
            }
            glDisable(GL_POLYGON_OFFSET_FILL);
        };
        std::uint64_t signature = ShadowSignature(draws, lightViewProjection);
        if (signature != gl.staticShadowSignature) {
            casters(gl.staticShadowFbo, true, true);
            gl.staticShadowSignature = signature;
        }
        bool moving = std::any_of(draws.begin(), draws.end(), [](const Draw& d) {
            return !d.joints.empty() && d.renderer->CastShadows();
        });
        // Without skinned casters the still map is sampled directly and the copy is saved.
        // Otherwise the copy keeps the still map free of characters, so it can serve the next
        // frame. A depth blit needs equal formats and nearest filtering, which MakeShadowTarget
        // and the call below provide.
        if (moving) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.staticShadowFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.shadowFbo);
            glBlitFramebuffer(0, 0, kShadowSize, kShadowSize, 0, 0, kShadowSize, kShadowSize,
                              GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            casters(gl.shadowFbo, false, false);
            shadowMap = gl.shadowTexture;
        }
    }

    // 2. Background, then the lit meshes.
    glBindFramebuffer(GL_FRAMEBUFFER, gl.fbo);
    glViewport(0, 0, canvas.width, canvas.height);
    // Must come before depth writes are turned off, since glClear obeys the depth mask. Colour is
    // not cleared; the background is painted there instead, without touching depth, so the meshes
    // can cover it.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    gl.background.Use();
    engine::Color sky = camera->BackgroundColor();
    // Mixes 35 percent white into the sky colour. A channel of 0.6 becomes 0.74 at the top and
    // 0.516 at the bottom.
    glm::vec3 top = glm::mix(Srgb(sky), glm::vec3(1.0f), 0.35f);
    // Darker below in the sky's own hue, so cool rooms do not turn muddy.
    glm::vec3 bottom = Srgb(sky) * 0.86f;
    glUniform3f(gl.backgroundTop, top.r, top.g, top.b);
    glUniform3f(gl.backgroundBottom, bottom.r, bottom.g, bottom.b);
    // The background triangle has no vertex attributes, but a core profile still refuses to draw
    // without a bound vertex array.
    glBindVertexArray(gl.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;

    glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    glm::vec3 eye = camera->Object().WorldPosition();
    std::vector<QuadVertex> quads;
    // Appends two triangles, 0-1-2 and 0-2-3. The axes are half extents, so a right vector of
    // length 2 gives a quad 4 wide.
    auto addQuad = [&quads](const glm::vec3& c, const glm::vec3& right, const glm::vec3& upv,
                            const glm::vec4& color) {
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i : order) {
            quads.push_back({c + right * corners[i].x + upv * corners[i].y, corners[i], color});
        }
    };
    // Sends the collected quads in one draw call and empties the list for the next batch. Blend
    // and depth state are the caller's business. It switches to the quad program, so the mesh
    // program has to be selected again before its uniforms are set.
    auto drawQuads = [&](float softness) {
        if (quads.empty()) {
            return;
        }
        gl.quad.Use();
        glUniformMatrix4fv(gl.quadViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform1f(gl.quadSoftness, softness);
        glBindVertexArray(gl.quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, gl.quadVbo);
        std::size_t bytes = quads.size() * sizeof(QuadVertex);
        // At least doubling keeps regrowth rare. A quad takes 216 bytes: if the store holds 432
        // and three quads need 648, it grows to 864.
        if (bytes > gl.quadBytes) {
            gl.quadBytes = std::max(bytes, gl.quadBytes * 2);
        }
        // Passing no data gives the buffer fresh storage, so the driver need not wait for an
        // earlier draw that still reads the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.quadBytes), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size()));
        ++_stats.drawCalls;
        quads.clear();
    };

    // The diorama floats: a soft shadow on an unseen ground below it.
    if (any) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A half extent, taken from the longer horizontal side. A room of 6 by 4 gives 3.72, a
        // square 7.44 wide. It is drawn before the meshes with the depth test off, so whatever
        // comes later paints over it.
        float extent = std::max(hi.x - lo.x, hi.z - lo.z) * 0.62f;
        glm::vec3 c(centre.x, lo.y - 0.9f, centre.z);
        addQuad(c, {extent, 0, 0}, {0, 0, extent}, {0.35f, 0.16f, 0.12f, 0.28f});
        drawQuads(0.8f);
        glDisable(GL_BLEND);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    gl.mesh.Use();
    glm::vec3 lightColor =
        light ? Linear(light->GetColor()) * light->Intensity() * 1.7f : glm::vec3(1.2f);
    glm::vec3 skyLinear = Linear(sky);
    glm::vec3 ground = skyLinear * glm::vec3(0.55f, 0.42f, 0.38f);
    glUniformMatrix4fv(gl.u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(
        gl.u.lightViewProjection, 1, GL_FALSE,
        glm::value_ptr(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f)) * lightViewProjection));
    glUniform3fv(gl.u.lightDirection, 1, glm::value_ptr(lightDirection));
    glUniform3fv(gl.u.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(gl.u.sky, 1, glm::value_ptr(skyLinear));
    glUniform3fv(gl.u.ground, 1, glm::value_ptr(ground));
    glUniform3fv(gl.u.camera, 1, glm::value_ptr(eye));
    glUniform1i(gl.u.shadows, shadows ? 1 : 0);
    glUniform1f(gl.u.shadowTexel, 1.0f / kShadowSize);
    // One shadow texel covers 2 * radius / 1024 world units, and the offset is two and a half of
    // them. With radius 3.5 that is about 0.017, so it follows the size of the scene.
    glUniform1f(gl.u.shadowOffset, 2.5f * 2.0f * radius / kShadowSize);
    glUniform1f(gl.u.exposure, 1.0f);
    glUniform1f(gl.u.extrude, 0.0f);
    glUniform1i(gl.u.flat, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glUniform1i(gl.u.shadowMap, 0);
    // Glass and other see-through parts go after the solid ones.
    std::stable_partition(draws.begin(), draws.end(),
                          [](const Draw& d) { return d.renderer->BaseColor(0).a >= 0.999f; });
    for (const Draw& d : draws) {
        // The first material decides for the whole mesh. The threshold must equal the one in the
        // partition above, or see-through meshes would mix with the solid ones. They are tested
        // against depth but do not write it, so they cannot hide what is drawn behind them later.
        bool translucent = d.renderer->BaseColor(0).a < 0.999f;
        if (translucent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        drawMesh(d, gl.u.model, gl.u.skinned, gl.u.joints, true, false);
        if (translucent) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    }

    // 3. Outlines: the back faces pushed out along the normals, in one flat colour.
    glCullFace(GL_FRONT);
    glUniform1i(gl.u.flat, 1);
    // The depth buffer already holds the meshes, so they hide the enlarged shell except where it
    // sticks out past their edges. The lit flag stays on because drawMesh must still set the
    // normal matrix.
    for (const Draw& d : draws) {
        if (d.outline == nullptr) {
            continue;
        }
        const engine::Color& c = d.outline->GetColor();
        glUniform4f(gl.u.flatColor, c.r, c.g, c.b, 1.0f);
        glUniform1f(gl.u.extrude, d.outline->Width());
        drawMesh(d, gl.u.model, gl.u.skinned, gl.u.joints, true, true);
    }
    glUniform1i(gl.u.flat, 0);
    glUniform1f(gl.u.extrude, 0.0f);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);

    // 4. Particles and trails, camera-facing, batched by blend mode.
    glm::mat4 view = camera->ViewMatrix();
    // The rows of the view rotation are the camera's axes in world space. glm indexes by column
    // first, so the first row is read across three columns.
    glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    glm::vec3 upAxis(view[0][1], view[1][1], view[2][1]);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Ordinary blending goes first and additive second, so that glow is added on top of smoke and
    // trails instead of being dimmed by them.
    for (int additive = 0; additive < 2; ++additive) {
        if (additive == 1) {
            // Glowing parts get a soft halo instead of a full-screen bloom pass, which would
            // cost a second pass over the room's geometry.
            for (const Draw& d : draws) {
                glm::vec3 glow(0.0f);
                for (const auto& sub : d.renderer->GetMesh()->subMeshes) {
                    glow = glm::max(glow, d.renderer->MaterialFor(sub.material).emissive);
                }
                // The brightest channel measures the glow. Stopping below 0.25 also keeps the
                // division by strength further down away from zero.
                float strength = std::max({glow.r, glow.g, glow.b});
                if (strength < 0.25f) {
                    continue;
                }
                glm::vec3 low(1e9f);
                glm::vec3 high(-1e9f);
                Bounds(d, low, high);
                float size = std::min(glm::length(high - low) * 0.7f, 1.0f);
                // Splits the glow into hue and brightness, so that very strong emitters do not
                // burn out. A glow of (3, 1.5, 0) has strength 3 and hue (1, 0.5, 0); brightness
                // is capped at 2, and the tint is (0.3, 0.15, 0).
                glm::vec3 tint = glow / strength * std::min(strength, 2.0f) * 0.15f;
                glm::vec3 middle = (low + high) * 0.5f;
                addQuad(middle + (eye - middle) * 0.02f, right * size, upAxis * size,
                        {tint.r, tint.g, tint.b, 1.0f});
            }
        }
        for (const auto* e : emitters) {
            if (e->GetSettings().additive != (additive == 1)) {
                continue;
            }
            for (const auto& p : e->Particles()) {
                engine::Color c = e->ColorOf(p);
                float s = e->SizeOf(p);
                addQuad(p.position, right * s, upAxis * s, {c.r, c.g, c.b, c.a});
            }
        }
        if (additive == 0) {
            for (const auto* t : trails) {
                const auto& points = t->Points();
                // Each pair of neighbouring points makes one quad. Writing i + 1 < size and not i
                // < size - 1 matters for an empty trail, where the unsigned subtraction would
                // wrap.
                for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                    glm::vec3 a = points[i].position;
                    glm::vec3 b = points[i + 1].position;
                    glm::vec3 mid = (a + b) * 0.5f;
                    glm::vec3 along = (b - a) * 0.5f;
                    // Perpendicular to both the segment and the line to the eye, so the ribbon
                    // turns its broad side to the camera. Width is applied to either side of the
                    // middle, making the ribbon twice that wide.
                    glm::vec3 side = glm::normalize(glm::cross(b - a, eye - mid)) * t->Width();
                    engine::Color c = t->GetColor();
                    // Opacity falls with the age of the segment's first point: age 0.5 in a trail
                    // of 2 seconds gives 0.75. The lower bound on the time avoids a division by
                    // zero.
                    float fade = 1.0f - points[i].age / std::max(0.01f, t->Time());
                    // Corners at distance zero keep the ribbon solid across its width.
                    for (int k : {0, 1, 2, 0, 2, 3}) {
                        // Corners 1 and 2 lie at the far end, corners 2 and 3 on the positive
                        // side, which gives the same triangle order as addQuad.
                        glm::vec3 pos = mid + along * ((k == 1 || k == 2) ? 1.f : -1.f) +
                                        side * (k >= 2 ? 1.f : -1.f);
                        quads.push_back({pos, {0, 0}, {c.r, c.g, c.b, c.a * fade}});
                    }
                }
            }
        }
        // The source is added unscaled in both passes. The first also fades what is behind it by
        // the source's alpha, the second leaves it at full strength.
        glBlendFunc(additive ? GL_ONE : GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        drawQuads(0.7f);
    }
    // Leaves blending and the depth test off for whoever draws next. Depth writes go back on,
    // because a later depth clear would otherwise have no effect.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);

    // 5. Resolve into the canvas of the window's framebuffer.
    present();
    // Measures the time spent preparing and issuing commands, not the GPU's work, which may finish
    // later. Frames that reuse the old picture return earlier and do not set it.
    _stats.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace vc::platform
