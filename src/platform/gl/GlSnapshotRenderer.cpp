/*
 * Renders a world through a given camera into a private framebuffer and returns the picture as
 * tightly packed RGB. Render has MakeTarget size the framebuffer, lends the camera to the world as
 * its main camera for one scene pass, then reads the pixels back and flips them. The target is
 * kept between calls and reallocated only when the size changes.
 */
#include "platform/gl/GlSnapshotRenderer.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/log/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace vc::platform {

GlSnapshotRenderer::GlSnapshotRenderer() : _renderer(std::make_unique<SceneRenderer>()) {
    _ready = _renderer->Initialize();
}

// The three names are generated together, so `_fbo` alone tells whether there is anything to
// delete.
GlSnapshotRenderer::~GlSnapshotRenderer() {
    if (_fbo != 0) {
        glDeleteFramebuffers(1, &_fbo);
        glDeleteRenderbuffers(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
    }
}

bool GlSnapshotRenderer::MakeTarget(int width, int height) {
    if (_fbo != 0 && width == _width && height == _height) {
        return true;
    }
    if (_fbo == 0) {
        glGenFramebuffers(1, &_fbo);
        glGenRenderbuffers(1, &_color);
        glGenRenderbuffers(1, &_depth);
    }
    // New storage replaces the old under the same names, so a change of size needs no new objects.
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _width = width;
    _height = height;
    return complete;
}

bool GlSnapshotRenderer::Render(engine::World& world, engine::Camera& camera, int width, int height,
                                std::vector<std::uint8_t>& rgb) {
    if (!_ready || width <= 0 || height <= 0 || !MakeTarget(width, height)) {
        return false;
    }
    engine::Camera* main = world.MainCamera();
    world.SetMainCamera(&camera);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _renderer->SetOutputFramebuffer(_fbo);
    _renderer->Render(world, PixelRect{0, 0, width, height});
    // Restored before anything below can return, so a failed read does not leave the world looking
    // through the snapshot's camera.
    world.SetMainCamera(main);

    std::vector<std::uint8_t> raw(std::size_t(width) * std::size_t(height) * 3);
    // Bound again so that the read does not depend on what the scene pass left bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    // RGB rows need this: at width 5 a row has 15 bytes, and the default alignment of 4 would pad
    // it to 16 and write past the end of `raw`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) {
        engine::Log::Warning("Snapshot: the picture could not be read back");
        return false;
    }
    // GL rows run bottom-up; pictures top-down.
    rgb.resize(raw.size());
    const std::size_t row = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        std::memcpy(&rgb[std::size_t(y) * row], &raw[std::size_t(height - 1 - y) * row], row);
    }
    return true;
}

}  // namespace vc::platform
