/*
 * Draws a fixed main-screen scene through the real display stack and reports how the renderer did.
 * BuildSelfTestScene fills a DrawList by way of SceneWriter, whose calls append commands in
 * painting order, so later ones cover earlier ones. RunRenderSelfTest loads sprites and theme,
 * creates a Display, then for each frame polls, rebuilds the list, begins, renders and presents.
 * The last frame also yields the statistics and, if a path is given, the screenshot. Failures come
 * back in SelfTestResult, with ok left false.
 */
#include "platform/sdl/RenderSelfTest.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/ui/ReferenceViewport.h"
#include "engine/ui/RichText.h"
#include "platform/sdl/Display.h"

namespace vc::platform {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawCommandType;
using engine::DrawList;
using engine::ImageFillMethod;
using engine::Rect;
using engine::ShadowStyle;
using engine::TextAnchor;
using engine::Theme;

// Writes draw commands with rectangles given from the top of the canvas, as designers think.
class SceneWriter {
public:
    // Keeps references only, so the list and the theme must outlive the writer.
    SceneWriter(DrawList& list, const Theme& theme) : _list(list), _theme(theme) {}

    // Rects store their lower edge with y growing upwards, so the distance from the top is turned
    // round. A box with top 44 and height 100 gets y = kReferenceHeight - 144.
    static Rect Top(float x, float top, float w, float h) {
        return {x, engine::kReferenceHeight - top - h, w, h};
    }

    // Without a shadow name the command keeps its default shadow. The returned command lets the
    // caller set further fields; callers here finish with it before adding the next one.
    DrawCommand& Box(const Rect& r, const Color& c, float radius, const char* shadow = nullptr) {
        DrawCommand& d = _list.Add(DrawCommandType::RoundedRect);
        d.rect = r;
        d.color = c;
        d.cornerRadius = radius;
        if (shadow) {
            d.shadow = _theme.Shadow(shadow);
        }
        return d;
    }

    // Turns preserveAspect on, so callers that want the image stretched over the whole rect, such
    // as bars and buttons, must switch it off on the returned command.
    DrawCommand& Sprite(const Rect& r, std::string_view sprite, const Color& tint = Color::White(),
                        const char* shadow = nullptr) {
        DrawCommand& d = _list.Add(DrawCommandType::Image);
        d.rect = r;
        d.color = tint;
        d.sprite = _list.AddString(sprite);
        d.preserveAspect = true;
        if (shadow) {
            d.shadow = _theme.Shadow(shadow);
        }
        return d;
    }

    // Parses the markup into _runs, then copies those runs into the list and points the command at
    // them. The whole of _runs is counted, so this relies on Parse replacing what the previous
    // label left there. Text that gives no runs leaves firstRun and runCount at 0.
    DrawCommand& Label(const Rect& r, std::string_view rich, float size, const Color& color,
                       TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = false) {
        engine::RichTextStyle style{size, color, bold};
        engine::RichText::Parse(rich, style, _runs);
        DrawCommand& d = _list.Add(DrawCommandType::Text);
        d.rect = r;
        d.color = color;
        d.fontSize = size;
        d.bold = bold;
        d.alignment = anchor;
        d.firstRun = 0;
        d.runCount = static_cast<std::uint32_t>(_runs.size());
        // Only the first index is kept, so the runs of one label must lie next to each other in
        // the list. Three runs starting at index 7 give firstRun 7 and runCount 3, covering 7 to
        // 9.
        for (std::size_t i = 0; i < _runs.size(); ++i) {
            std::uint32_t index = _list.AddRun(_runs[i]);
            if (i == 0) {
                d.firstRun = index;
            }
        }
        return d;
    }

    // Each PushClip needs a matching PopClip, or the commands that follow stay clipped.
    void PushClip(const Rect& r) { _list.Add(DrawCommandType::PushClip).rect = r; }
    void PopClip() { _list.Add(DrawCommandType::PopClip); }

    Color C(const char* name) const { return _theme.GetColor(name); }
    float Size(const char* name) const { return _theme.FontSize(name); }

private:
    DrawList& _list;
    const Theme& _theme;
    // Scratch space shared by all Label calls; it holds the runs of the label being written.
    std::vector<engine::TextRun> _runs;
};

// The label starts 96 units in, past the icon, and its width depends on the plus sign. With width
// 306 and a plus, it is 306 - 170 = 136 wide and ends at x + 232, just where the plus begins.
// Without one, a width of 272 gives 162, ending 14 units before the edge. A radius of half the
// height makes the ends round.
void CurrencyPill(SceneWriter& w, float x, float width, std::string_view icon,
                  std::string_view amount, bool plus) {
    const float top = 44.0f;
    const float h = 100.0f;
    w.Box(SceneWriter::Top(x, top, width, h), Color::White().WithAlpha(0.94f), h * 0.5f, "button");
    w.Sprite(SceneWriter::Top(x + 10, top + 10, 80, 80), icon);
    w.Label(SceneWriter::Top(x + 96, top, width - (plus ? 170 : 110), h), amount, 46, w.C("text"),
            TextAnchor::MiddleLeft, true);
    if (plus) {
        w.Sprite(SceneWriter::Top(x + width - 74, top + 18, 64, 64), "plus");
    }
}

// The card is 228 wide and 258 tall, and its parts are centred by hand: 44 + 140 + 44 for the
// icon, 78 + 72 + 78 for the lock. Changing the size means changing these offsets too. A locked
// card fades the icon to 35% and adds the lock last, so that it lies on top.
void TopicCard(SceneWriter& w, float x, float top, std::string_view icon, std::string_view label,
               bool locked) {
    const float size = 228.0f;
    Rect card = SceneWriter::Top(x, top, size, size + 30);
    w.Sprite(card, "card", Color::White(), "card").cornerRadius = 40;
    w.Sprite(SceneWriter::Top(x + 44, top + 24, 140, 140), icon,
             locked ? Color(1, 1, 1, 0.35f) : Color::White());
    w.Label(SceneWriter::Top(x + 10, top + 172, size - 20, 60), label, 36,
            locked ? w.C("text_muted") : w.C("text"), TextAnchor::MiddleCenter, true);
    if (locked) {
        w.Sprite(SceneWriter::Top(x + 78, top + 58, 72, 72), "lock");
    }
}

}  // namespace

// Whatever the list held before is dropped. The scene depends only on the theme and the options,
// so equal input gives an equal list.
void BuildSelfTestScene(DrawList& list, const Theme& theme, const SelfTestSceneOptions& options) {
    list.Clear();
    SceneWriter w(list, theme);
    const float W = engine::kReferenceWidth;
    // Maps the sine from -1..1 to 0..1, so the fills below stay in range for any time. Time 0
    // gives 0.5; time 0.9 gives about 0.96.
    float phase = 0.5f + 0.5f * std::sin(options.time * 1.3f);

    // Added first so that everything else lies over it, and stretched to cover the canvas whatever
    // shape the image has.
    w.Sprite(Rect{0, 0, W, engine::kReferenceHeight}, "background").preserveAspect = false;
    // Soft light blobs give the flat gradient some depth.
    w.Sprite(SceneWriter::Top(-260, 260, 760, 760), "circle", Color::White().WithAlpha(0.10f));
    w.Sprite(SceneWriter::Top(620, 1040, 700, 700), "circle", Color::White().WithAlpha(0.08f));

    // Currencies and settings.
    CurrencyPill(w, 36, 306, "Soft", "12.5K", true);
    // Pills are spaced 16 apart: 36 + 306 + 16 = 358, and 358 + 272 + 16 = 646. A new width moves
    // every pill after it.
    CurrencyPill(w, 358, 272, "Hard", "340", true);
    CurrencyPill(w, 646, 272, "Subcrisbers", "1.2M", false);
    w.Sprite(SceneWriter::Top(936, 40, 108, 108), "circle", Color::White(), "button");
    w.Sprite(SceneWriter::Top(956, 60, 68, 68), "settings");
    // Sticks out 10 units past the top and right of the round button, which ends at x 1044 and
    // starts at top 40.
    w.Sprite(SceneWriter::Top(1004, 30, 50, 50), "badge");
    w.Label(SceneWriter::Top(1004, 30, 50, 50), "3", 32, Color::White(), TextAnchor::MiddleCenter,
            true);

    // Channel card.
    w.Box(SceneWriter::Top(36, 176, 1008, 240), w.C("surface"), theme.Radius("card"), "card");
    // Centred in the 240-unit card with 25 units above and below: 176 + 25 = 201.
    w.Sprite(SceneWriter::Top(62, 201, 190, 190), "person", Color::White(), "icon");
    w.Label(SceneWriter::Top(282, 196, 560, 80), "Viewcount TV", w.Size("title"), w.C("text"),
            TextAnchor::MiddleLeft, true);
    // One string mixes an inline sprite, Cyrillic text and a span with its own colour, so layout
    // has to switch between them within a line.
    w.Label(SceneWriter::Top(282, 272, 700, 56),
            "<sprite name=Subcrisbers> 1.2M подписчиков  <color=#8C7E9E>· 48 videos</color>", 38,
            w.C("text"), TextAnchor::MiddleLeft);
    w.Sprite(SceneWriter::Top(282, 346, 560, 40), "progress_track").preserveAspect = false;
    // Uses the same rect as the track and lies over it, so the unfilled part shows the track.
    DrawCommand& level = w.Sprite(SceneWriter::Top(282, 346, 560, 40), "progress_fill");
    level.preserveAspect = false;
    // The amount runs from 0.35 to 0.85; a phase of 0.96 gives about 0.83.
    level.fill = {ImageFillMethod::Horizontal, 0, true, 0.35f + 0.5f * phase};
    w.Label(SceneWriter::Top(858, 334, 160, 64), "<b>Lv 7</b>", 40, w.C("secondary"),
            TextAnchor::MiddleCenter);
    // Stars start at x 858, 910 and 962; the first two are full and the last is empty.
    for (int i = 0; i < 3; ++i) {
        w.Sprite(SceneWriter::Top(858 + i * 52.0f, 210, 52, 52), i < 2 ? "star" : "star_empty");
    }

    // Recording ring with a radial fill.
    const float ring = 480.0f;
    const float ringTop = 446.0f;
    float ringX = (W - ring) * 0.5f;
    w.Sprite(SceneWriter::Top(ringX, ringTop, ring, ring), "circle", Color::White(), "floating");
    // The ring is built from stacked discs with one centre: white base, track, sweep and a white
    // middle. Each inset is taken off twice, so 22 on each side leaves 480 - 44 = 436.
    w.Sprite(SceneWriter::Top(ringX + 22, ringTop + 22, ring - 44, ring - 44), "circle",
             w.C("progress_track"));
    DrawCommand& sweep = w.Sprite(SceneWriter::Top(ringX + 22, ringTop + 22, ring - 44, ring - 44),
                                  "circle", w.C("primary"));
    // The amount runs from 0.2 to 0.9, so the ring is never quite empty or full.
    sweep.fill = {ImageFillMethod::Radial360, 2, true, 0.2f + 0.7f * phase};
    // Covers the middle of the sweep, leaving a band 66 - 22 = 44 units wide. It must come after
    // the sweep, or a full pie would show.
    w.Sprite(SceneWriter::Top(ringX + 66, ringTop + 66, ring - 132, ring - 132), "circle");
    w.Sprite(SceneWriter::Top(ringX + 170, ringTop + 96, 140, 140), "Topic_Music_Guitar");
    w.Label(SceneWriter::Top(ringX, ringTop + 244, ring, 70), "00:42 / 01:00", 54, w.C("text"),
            TextAnchor::MiddleCenter, true);
    w.Label(SceneWriter::Top(ringX, ringTop + 308, ring, 44), "Tap to speed up!", 32,
            w.C("text_muted"));
    DrawCommand& ribbon = w.Sprite(SceneWriter::Top(ringX + 340, ringTop + 16, 210, 74),
                                   "button_gold", Color::White(), "button");
    ribbon.rotation = -14.0f;
    ribbon.preserveAspect = false;
    // Needs the same rect and rotation as the ribbon, so that both turn about the same point and
    // the text stays on it.
    w.Label(SceneWriter::Top(ringX + 340, ringTop + 16, 210, 74), "NEW! 🔥", 38, w.C("text"),
            TextAnchor::MiddleCenter, true)
        .rotation = -14.0f;
    w.Label(SceneWriter::Top(36, 940, 1008, 70), "Запись видео… 🎬 <sprite name=Topic_Music>",
            w.Size("subtitle"), Color::White(), TextAnchor::MiddleCenter, true);

    // Topic cards in a clipped strip (the last ones run off the right edge).
    w.Label(SceneWriter::Top(48, 1020, 700, 64), "Темы · Topics", w.Size("subtitle"), w.C("text"),
            TextAnchor::MiddleLeft, true);
    w.Label(SceneWriter::Top(700, 1020, 340, 64), "See all <sprite name=chevron>", 36,
            w.C("secondary"), TextAnchor::MiddleRight, true);
    struct Topic {
        const char* icon;
        const char* label;
        bool locked;
    };
    const Topic topics[] = {{"Topic_Music", "Music", false},
                            {"Topic_Dance", "Танцы", false},
                            {"Topic_Sport", "Sport", false},
                            {"Topic_Vlog", "Vlog", false},
                            {"Topic_Magic_Hat", "Magic", true}};
    // The strip spans 1080 to 1380 from the top, while cards take 1096 to 1354. That leaves 16
    // units above and 26 below for their shadows.
    w.PushClip(SceneWriter::Top(0, 1080, W, 300));
    // The bound is inclusive, so extraRows 0 still draws one row. Rows share the same top and each
    // sits 8 units further left, so they pile up instead of moving the layout. Each row adds 16
    // commands: three per card and one more for the lock.
    for (int row = 0; row <= options.extraRows; ++row) {
        float shift = row * 8.0f;
        for (int i = 0; i < 5; ++i) {
            // The step of 252 is the card width of 228 plus a gap of 24, so the fifth card of the
            // first row starts at 1044.
            TopicCard(w, 36 + i * 252.0f - shift, 1096, topics[i].icon, topics[i].label,
                      topics[i].locked);
        }
    }
    // Has to come before the buttons, which start at 1392, below the clipped strip.
    w.PopClip();

    // Buttons.
    w.Sprite(SceneWriter::Top(36, 1392, 620, 130), "button", Color::White(), "button")
        .preserveAspect = false;
    w.Label(SceneWriter::Top(36, 1392, 620, 130), "Записать  <sprite name=Soft> 250",
            w.Size("button"), Color::White(), TextAnchor::MiddleCenter, true);
    w.Sprite(SceneWriter::Top(680, 1392, 364, 130), "button_violet", Color::White(), "button")
        .preserveAspect = false;
    w.Label(SceneWriter::Top(680, 1392, 364, 130), "×2 <sprite name=ad>", w.Size("button"),
            Color::White(), TextAnchor::MiddleCenter, true);

    // A wrapped paragraph and a truncated line.
    w.Box(SceneWriter::Top(36, 1552, 1008, 136), Color::White().WithAlpha(0.85f), 32);
    w.Label(SceneWriter::Top(64, 1562, 952, 84),
            "Снимай видео, набирай подписчиков и прокачивай комнату! Every tap speeds up the "
            "recording 🎉",
            32, w.C("text"), TextAnchor::UpperLeft);
    // Label has no parameters for wrapping or overflow, so both are set on the returned command.
    DrawCommand& cut = w.Label(SceneWriter::Top(64, 1642, 952, 40),
                               "Income: <sprite name=Soft> 1.5K / sec · offline up to 2 h · "
                               "boosters x2 x3 and much, much more text that does not fit",
                               28, w.C("text_muted"), TextAnchor::MiddleLeft);
    cut.wrap = false;
    cut.overflow = engine::TextOverflow::Ellipsis;

    // Bottom menu: a panel whose lower corners sit below the canvas.
    w.Box(Rect{0, -60, W, 190}, w.C("surface"), 56, "floating");
    // The null in the middle marks the slot of the large record button. Both arrays must keep the
    // same order, as one index reads them.
    const char* icons[] = {"rooms", "store", nullptr, "trophy", "wardrobe"};
    const char* labels[] = {"Rooms", "Магазин", nullptr, "Награды", "Style"};
    for (int i = 0; i < 5; ++i) {
        // Five slots of 216 units, with centres at 108, 324, 540, 756 and 972. Rects in the menu
        // are given from the bottom of the canvas, without Top.
        float cx = 108 + i * 216.0f;
        if (!icons[i]) {
            // Reaches up to 214 while the panel ends at -60 + 190 = 130, so the button rises 84
            // units above it.
            w.Sprite(Rect{cx - 92, 30, 184, 184}, "record", Color::White(), "floating");
            w.Sprite(Rect{cx - 48, 76, 96, 96}, "play", Color::White());
            continue;
        }
        w.Sprite(Rect{cx - 40, 50, 80, 80}, icons[i]);
        w.Label(Rect{cx - 100, 6, 200, 44}, labels[i], 28, w.C("text_muted"),
                TextAnchor::MiddleCenter, true);
    }
    // Sits on the upper right corner of the fourth icon, whose centre is at 756.
    w.Sprite(Rect{108 + 3 * 216.0f + 24, 106, 36, 36}, "badge");
}

// Any early return leaves ok false. A failed screenshot still returns the sizes and statistics
// gathered so far.
SelfTestResult RunRenderSelfTest(const SelfTestOptions& options) {
    SelfTestResult result;
    // The hint only applies while the window is made; the previous choice is restored.
    const char* previous = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied because setting the hint can free the string SDL handed out; after that the old
    // pointer serves only as a null test.
    std::string previousDriver = previous ? previous : "";
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // The display is given a pointer to the registry. Declared earlier, the registry is destroyed
    // after the display.
    engine::SpriteRegistry sprites;
    sprites.Load(engine::SpriteRegistry::DefaultPath());
    engine::Theme theme;
    theme.Load(Theme::DefaultPath());

    DisplayOptions display;
    display.window.width = options.width;
    display.window.height = options.height;
    display.window.hidden = options.offscreen;
    // Keeps Present from waiting for the screen refresh.
    display.window.vsync = false;
    display.fontDir = options.fontDir;
    DisplayFailure failure = DisplayFailure::None;
    std::unique_ptr<Display> screen = Display::Create(display, &sprites, &result.error, &failure);
    // Runs before the result is checked, so the hint is put back on failure as well. With no
    // earlier value it is reset rather than set to an empty string.
    if (previous) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, previousDriver.c_str());
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (!screen) {
        // Set only when no window could be made; other failures are told by the error text alone.
        result.noContext = failure == DisplayFailure::NoWindow;
        return result;
    }
    // Every frame drawn whole: the figures describe a full frame.
    screen->Renderer().SetPartialRepaint(false);
    result.drawableWidth = screen->GetWindow().DrawableWidth();
    result.drawableHeight = screen->GetWindow().DrawableHeight();
    DrawList list;
    std::vector<InputEvent> events;
    // Zero or negative counts still draw one frame, so there is always a last frame to measure.
    for (int frame = 0; frame < std::max(1, options.frames); ++frame) {
        events.clear();
        // Keeps the window serviced; the events themselves are thrown away.
        screen->PollEvents(events);
        // The time is fixed, so every frame shows the same picture, with the ring at about 0.87.
        BuildSelfTestScene(list, theme, {0, 0.9f});
        screen->BeginFrame(theme.GetColor("letterbox"), theme.GetColor("background_bottom"));
        screen->Render(list);
        if (frame + 1 == std::max(1, options.frames)) {
            // Statistics and screenshot are taken before Present, since a buffer swap leaves the
            // back buffer undefined.
            result.stats = screen->Stats();
            if (!options.outputPath.empty() && !screen->SaveScreenshot(options.outputPath)) {
                result.error = "cannot write " + options.outputPath;
                return result;
            }
        }
        screen->Present();
    }
    result.ok = true;
    return result;
}

}  // namespace vc::platform
