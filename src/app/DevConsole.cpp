/*
 * Builds a command console out of UI elements and keeps a short scrolling history of what was
 * typed and answered. A finished line travels from the input field's end-edit event to OnSubmit,
 * which runs it through the command object and passes both the echo and the answer to Show. Show
 * cuts text into rows, drops the oldest and rewrites the output element in one go. Whether the
 * console is open is not stored separately: the root element's active flag is the state.
 */
#include "app/DevConsole.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace vc::app {
namespace {
const engine::Color kPanel{0.05f, 0.04f, 0.09f, 0.88f};
const engine::Color kField{0.16f, 0.14f, 0.24f, 1.0f};
const engine::Color kText{0.85f, 0.9f, 1.0f, 1.0f};
const engine::Color kPrompt{0.6f, 1.0f, 0.6f, 1.0f};
const engine::Color kHint{0.55f, 0.55f, 0.7f, 1.0f};
}  // namespace

// Build has to run before the help loop, because Show writes through _output, which is null until
// then. The help goes through the same trimming as answers, so only its last kShownLines rows
// remain.
DevConsole::DevConsole(engine::UITree& ui, ConsoleCommands::Host host)
    : _ui(&ui), _commands(std::move(host)) {
    engine::UIElement& root = ui.Root().CreateChild("DevConsole");
    root.Transform().Stretch();
    auto& canvas = root.Add<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(10001);
    root.SetActive(false);
    Build(root);
    for (const std::string& line : ConsoleCommands::Help()) {
        Show(line);
    }
}

void DevConsole::Build(engine::UIElement& root) {
    _root = &root;
    auto& panel = root.CreateChild("Panel");
    panel.Transform().Place({0.5f, 1.0f}, {0.0f, -460.0f}, {1060.0f, 860.0f});
    auto& back = panel.Add<engine::Image>();
    back.SetColor(kPanel);
    back.SetCornerRadius(18.0f);

    auto& output = panel.CreateChild("Output");
    output.Transform().Stretch(20.0f, 120.0f, 20.0f, 16.0f);
    _output = &output.Add<engine::Text>();
    _output->SetFontSize(24.0f);
    _output->SetRichText(false);
    _output->SetColor(kText);
    _output->SetAlignment(engine::TextAnchor::UpperLeft);

    auto& field = panel.CreateChild("Input");
    field.Transform().Place({0.5f, 0.0f}, {0.0f, 60.0f}, {1020.0f, 84.0f});
    auto& fieldBack = field.Add<engine::Image>();
    fieldBack.SetColor(kField);
    fieldBack.SetCornerRadius(12.0f);
    auto& text = field.CreateChild("Text");
    text.Transform().Stretch(18.0f, 0.0f, 18.0f, 0.0f);
    auto& shown = text.Add<engine::Text>();
    shown.SetFontSize(30.0f);
    shown.SetRichText(false);
    shown.SetColor(kPrompt);
    shown.SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& hint = field.CreateChild("Placeholder");
    hint.Transform().Stretch(18.0f, 0.0f, 18.0f, 0.0f);
    auto& hintText = hint.Add<engine::Text>();
    hintText.SetFontSize(30.0f);
    hintText.SetRichText(false);
    hintText.SetColor(kHint);
    hintText.SetAlignment(engine::TextAnchor::MiddleLeft);
    _input = &field.Add<engine::InputField>();
    _input->SetTextElement(&text);
    _input->SetPlaceholderElement(&hint);
    _input->SetPlaceholder("a command, then Enter (help lists them)");
    _input->SetCharacterLimit(400);
    // The handler captures this, so the subscription is kept in _subs, a member of the console
    // itself.
    _subs.Add(_input->onEndEdit, [this](const std::string& line) { OnSubmit(line); });
}

// The flag is flipped first and then read again, so the second test sees the new state. On
// closing, the root is already inactive when Unfocus runs, and an end-edit raised by it would be
// dropped by OnSubmit.
void DevConsole::Toggle() {
    _root->SetActive(!_root->ActiveSelf());
    if (_root->ActiveSelf()) {
        _input->Focus();
    } else {
        _input->Unfocus();
    }
}

bool DevConsole::IsOpen() const {
    return _root->ActiveSelf();
}

void DevConsole::OnSubmit(const std::string& line) {
    if (line.empty() || !IsOpen()) {
        return;
    }
    Show("> " + line);
    Show(_commands.Execute(line));
    // Cleared without notification so that emptying the field is not taken for another edit; focus
    // then returns for the next command.
    _input->SetTextWithoutNotify("");
    _input->Focus();
}

// Each line is cut into pieces of 90 bytes, six at most, so anything past 540 is dropped: 200
// bytes become rows of 90, 90 and 20. A blank line yields no piece and so no row.
void DevConsole::Show(const std::string& text) {
    std::string rest = text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string line = rest.substr(0, end);
        // Long answers (state) wrap into a few lines, then stop.
        for (std::size_t at = 0, pieces = 0; at < line.size() && pieces < 6; at += 90, ++pieces) {
            _lines.push_back(line.substr(at, 90));
        }
        // The npos case needs its own branch: npos + 1 wraps to 0, which would leave rest
        // unchanged and loop forever.
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    }
    // The limit counts wrapped pieces, not answers, so one long answer can push out several short
    // ones.
    while (_lines.size() > kShownLines) {
        _lines.pop_front();
    }
    std::string joined;
    for (const std::string& line : _lines) {
        joined += line + '\n';
    }
    _output->SetText(joined);
}

}  // namespace vc::app
