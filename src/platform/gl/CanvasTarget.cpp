/*
 * Keeps an offscreen colour buffer whose pixels last from one frame to the next. Bind directs
 * drawing into it and tells the caller whether the earlier pixels are still there, Blit copies it
 * to the window, and Read fetches it into memory. The calls need a current GL context.
 */
#include "platform/gl/CanvasTarget.h"

#include <epoxy/gl.h>

#include "engine/log/Log.h"

namespace vc::platform {

CanvasTarget::~CanvasTarget() {
    Release();
}

// Zeroing the names makes a second call harmless and tells the other methods there is no canvas.
void CanvasTarget::Release() {
    if (_framebuffer != 0) {
        glDeleteFramebuffers(1, &_framebuffer);
        _framebuffer = 0;
    }
    if (_texture != 0) {
        glDeleteTextures(1, &_texture);
        _texture = 0;
    }
    _width = _height = 0;
}

// True means the previous contents can be built upon; false means the whole frame must be drawn,
// either into a new canvas or straight to the window.
bool CanvasTarget::Bind(int width, int height) {
    if (_failed) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if (_framebuffer != 0 && width == _width && height == _height) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return true;
    }
    Release();
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::Warning("Renderer: no offscreen canvas; every frame is drawn whole");
        Release();
        // Remembered so that later frames do not try to create the canvas again.
        _failed = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    _width = width;
    _height = height;
    // The canvas is bound and usable, but its new texture has undefined contents.
    return false;
}

void CanvasTarget::Blit() const {
    if (_framebuffer == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // An enabled scissor test would clip the copy to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool CanvasTarget::Read(std::vector<std::uint8_t>& rgba) const {
    if (_framebuffer == 0) {
        return false;
    }
    // Four bytes per pixel, so a 2 by 3 canvas needs 24.
    rgba.resize(static_cast<std::size_t>(_width) * _height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace vc::platform
