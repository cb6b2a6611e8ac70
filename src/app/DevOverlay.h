#pragma once

#include <array>
#include <cstddef>

namespace vc::engine {
class UITree;
class UIElement;
class Text;
class Image;
}  // namespace vc::engine

namespace vc::app {

// Developer overlays drawn on top of the game: a frame-rate counter with a frame-time graph
// (F1) and a scrolling view of the log (F2). Built from ordinary UI elements so the renderer
// needs nothing special.
class DevOverlay {
public:
    static constexpr std::size_t kGraphBars = 90;
    static constexpr std::size_t kLogLines = 18;

    explicit DevOverlay(engine::UITree& ui);

    void ToggleFrameStats();
    void ToggleLog();
    // Records one frame's time; refreshes whatever is visible.
    void Frame(float frameSeconds);

private:
    void BuildFrameStats(engine::UIElement& root);
    void BuildLog(engine::UIElement& root);
    void RefreshFrameStats();
    void RefreshLog();

    engine::UIElement* _stats = nullptr;
    engine::Text* _fpsText = nullptr;
    std::array<engine::Image*, kGraphBars> _bars{};
    std::array<float, kGraphBars> _frameTimes{};
    std::size_t _next = 0;
    float _accumulated = 0.0f;
    int _framesSinceText = 0;
    engine::UIElement* _log = nullptr;
    engine::Text* _logText = nullptr;
};

}  // namespace vc::app
