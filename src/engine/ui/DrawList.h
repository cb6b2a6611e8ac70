#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/GraphicTypes.h"
#include "engine/ui/TextRun.h"

namespace vc::engine {

enum class DrawCommandType : std::uint8_t { RoundedRect, Image, Text, PushClip, PopClip };

// One drawing step. Coordinates are reference units of the 1080 x 1920 canvas with the origin
// at the bottom-left and y up. `rect` is the unrotated box; `rotation` turns it counter-clockwise
// (degrees) about its centre. Colours are straight alpha with canvas-group alpha folded in.
struct DrawCommand {
    DrawCommandType type = DrawCommandType::RoundedRect;
    Rect rect;
    float rotation = 0.0f;
    Color color;

    // RoundedRect and Image.
    float cornerRadius = 0.0f;
    ShadowStyle shadow;
    FillStyle fill;
    // Image: the sprite's name (DrawList::String) and the texture rectangle in 0..1 units.
    std::uint32_t sprite = 0;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool preserveAspect = false;

    // Text: runs [firstRun, firstRun + runCount) of DrawList::Runs, sizes and colours resolved
    // (element scale and alpha included). Lay them out in `rect` with TextLayout::Layout and the
    // fields below so that line breaks match the headless measurement.
    std::uint32_t firstRun = 0;
    std::uint32_t runCount = 0;
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool bold = false;

    bool operator==(const DrawCommand&) const = default;
};

// A flat, back-to-front list of what the UI looks like this frame. Built by UITree, read by the
// renderer. PushClip rectangles are already intersected with the enclosing clip. Storage is
// reused between frames, so rebuilding a similar screen does not allocate.
class DrawList {
public:
    void Clear();

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::size_t Size() const { return _commands.size(); }
    std::span<const TextRun> Runs(const DrawCommand& text) const {
        return {_runs.data() + text.firstRun, text.runCount};
    }
    std::string_view String(std::uint32_t index) const {
        return index < _stringCount ? std::string_view(_strings[index]) : std::string_view();
    }
    std::string_view Sprite(const DrawCommand& image) const { return String(image.sprite); }

    // Same commands, runs and strings: the two lists draw the same pixels.
    bool operator==(const DrawList& other) const;
    // Whether command `index` looks the same in both lists (its runs and sprite compared by
    // content, not by where they sit in the lists).
    bool SameCommand(std::size_t index, const DrawList& other) const;

    // Building.
    DrawCommand& Add(DrawCommandType type);
    std::uint32_t AddString(std::string_view value);
    // Appends a copy of the run and returns its index.
    std::uint32_t AddRun(const TextRun& run);
    TextRun& RunAt(std::uint32_t index) { return _runs[index]; }

private:
    std::vector<DrawCommand> _commands;
    // Slots are overwritten in place so their string buffers are kept.
    std::vector<TextRun> _runs;
    std::size_t _runCount = 0;
    std::vector<std::string> _strings;
    std::uint32_t _stringCount = 0;
};

}  // namespace vc::engine
