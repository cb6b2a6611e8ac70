/*
 * Builds two hidden UI subtrees, one for frame statistics and one for log lines, and keeps raw
 * pointers into them for later updates. Frame is meant to be called once per frame: it records the
 * time even while both are hidden, so the graph has its history ready when it opens, and refreshes
 * only what is visible. The elements belong to the UI tree, which must stay alive as long as the
 * overlay is used.
 */
#include "app/DevOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace vc::app {
namespace {
constexpr float kGraphHeight = 160.0f;
// Distance from one bar to the next; each bar is drawn one unit narrower to leave a gap. 90 bars
// take 540 units, which with the left offset of 10 fits the panel's 560.
constexpr float kBarWidth = 6.0f;
// A frame of 1/30 s fills the graph; the 60 fps line sits at half height.
constexpr float kGraphFullSeconds = 1.0f / 30.0f;

// Creates a stretched layer directly under the root. Its own canvas overrides sorting, so it draws
// above canvases of lower order, and it starts inactive until toggled.
engine::UIElement& Overlay(engine::UITree& ui, const char* name) {
    engine::UIElement& root = ui.Root().CreateChild(name);
    root.Transform().Stretch();
    auto& canvas = root.Add<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(10000);
    root.SetActive(false);
    return root;
}
}  // namespace

DevOverlay::DevOverlay(engine::UITree& ui) {
    BuildFrameStats(Overlay(ui, "DevFrameStats"));
    BuildLog(Overlay(ui, "DevLog"));
}

void DevOverlay::BuildFrameStats(engine::UIElement& root) {
    _stats = &root;
    auto& panel = root.CreateChild("Panel");
    panel.Transform().Place({0.0f, 1.0f}, {290.0f, -130.0f}, {560.0f, 240.0f});
    auto& back = panel.Add<engine::Image>();
    back.SetColor(engine::Color{0.05f, 0.05f, 0.1f, 0.78f});
    back.SetCornerRadius(18.0f);
    // Pointer hits pass through the panel, so the game beneath it can still be used.
    back.SetRaycastTarget(false);
    auto& text = panel.CreateChild("Fps");
    text.Transform().Place({0.5f, 1.0f}, {0.0f, -30.0f}, {520.0f, 50.0f});
    _fpsText = &text.Add<engine::Text>();
    _fpsText->SetFontSize(34.0f);
    _fpsText->SetColor(engine::Color{0.6f, 1.0f, 0.6f, 1.0f});
    for (std::size_t i = 0; i < kGraphBars; ++i) {
        auto& bar = panel.CreateChild("Bar" + std::to_string(i));
        // With the pivot in the bottom left corner, a later change of height makes the bar grow
        // upwards from a fixed base.
        bar.Transform().SetPivot({0.0f, 0.0f});
        bar.Transform().Place({0.0f, 0.0f}, {10.0f + static_cast<float>(i) * kBarWidth, 14.0f},
                              {kBarWidth - 1.0f, 1.0f});
        _bars[i] = &bar.Add<engine::Image>();
        _bars[i]->SetRaycastTarget(false);
    }
}

void DevOverlay::BuildLog(engine::UIElement& root) {
    _log = &root;
    auto& panel = root.CreateChild("Panel");
    panel.Transform().Place({0.5f, 0.0f}, {0.0f, 330.0f}, {1040.0f, 620.0f});
    auto& back = panel.Add<engine::Image>();
    back.SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.8f});
    back.SetCornerRadius(16.0f);
    back.SetRaycastTarget(false);
    auto& text = panel.CreateChild("Lines");
    text.Transform().Stretch(16.0f, 12.0f, 16.0f, 12.0f);
    _logText = &text.Add<engine::Text>();
    _logText->SetFontSize(24.0f);
    // Log messages are shown literally, so markup characters in them do not change how they look.
    _logText->SetRichText(false);
    _logText->SetColor(engine::Color{0.85f, 0.9f, 1.0f, 1.0f});
}

void DevOverlay::ToggleFrameStats() {
    _stats->SetActive(!_stats->ActiveSelf());
}

void DevOverlay::ToggleLog() {
    _log->SetActive(!_log->ActiveSelf());
    RefreshLog();
}

void DevOverlay::Frame(float frameSeconds) {
    _frameTimes[_next] = frameSeconds;
    _next = (_next + 1) % kGraphBars;
    _accumulated += frameSeconds;
    ++_framesSinceText;
    if (_stats->ActiveSelf()) {
        RefreshFrameStats();
    }
    if (_log->ActiveSelf()) {
        RefreshLog();
    }
}

void DevOverlay::RefreshFrameStats() {
    for (std::size_t i = 0; i < kGraphBars; ++i) {
        // _next is the slot to be overwritten next and so holds the oldest sample; starting there
        // puts the newest at the right end. With _next at 5, bar 0 reads slot 5 and bar 89 reads
        // slot 4.
        float t = _frameTimes[(_next + i) % kGraphBars];
        float h = std::clamp(t / kGraphFullSeconds, 0.0f, 1.0f) * kGraphHeight;
        _bars[i]->Element().Transform().SetHeight(std::max(1.0f, h));
        // 1/55 s is about 18.2 ms, so small jitter around the 16.7 ms of a 60 fps frame stays
        // green.
        bool slow = t > 1.0f / 55.0f;
        _bars[i]->SetColor(slow ? engine::Color{1.0f, 0.4f, 0.3f, 1.0f}
                                : engine::Color{0.4f, 0.9f, 0.5f, 1.0f});
    }
    // The text changes twice a second so it can be read.
    if (_accumulated >= 0.5f) {
        // Averages over the whole interval: 30 frames in 0.5 s read as 60 fps and 16.67 ms.
        float fps = static_cast<float>(_framesSinceText) / _accumulated;
        float ms = 1000.0f * _accumulated / static_cast<float>(_framesSinceText);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f fps  %.2f ms", fps, ms);
        _fpsText->SetText(buf);
        _accumulated = 0.0f;
        _framesSinceText = 0;
    }
}

void DevOverlay::RefreshLog() {
    std::string joined;
    for (const auto& line : engine::Log::Recent(kLogLines)) {
        joined += line.substr(0, 110);
        joined += '\n';
    }
    _logText->SetText(joined);
}

}  // namespace vc::app
