#pragma once

#include <cstdint>
#include <vector>

namespace vc::platform {

// The offscreen picture the UI is drawn into. It keeps its pixels from frame to frame, which is
// what lets a frame repaint only what changed; each frame is then copied to the window's back
// buffer. Needs a current GL context for its whole life.
class CanvasTarget {
public:
    CanvasTarget() = default;
    ~CanvasTarget();
    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;

    // Makes it `width` x `height` and draws into it from now on. False when it had to be made
    // anew (its pixels are undefined) or cannot be made at all (then the window is drawn into).
    bool Bind(int width, int height);
    bool Usable() const { return _framebuffer != 0; }
    unsigned Framebuffer() const { return _framebuffer; }
    // Copies the picture to the window's back buffer.
    void Blit() const;
    // The picture as RGBA rows from the bottom up.
    bool Read(std::vector<std::uint8_t>& rgba) const;

private:
    void Release();

    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    int _width = 0;
    int _height = 0;
    bool _failed = false;
};

}  // namespace vc::platform
