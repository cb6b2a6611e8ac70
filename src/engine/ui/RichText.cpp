/*
 * Turns label text with tags into a list of styled runs. Parser::Run cuts the text at angle
 * brackets, sends plain pieces to AppendText and tag bodies to Apply. Apply either changes the
 * current style, adds a sprite run, or returns false, in which case Run puts the tag out as
 * ordinary text. The current style lives in a stack of sizes, a stack of colours and a bold
 * counter, and Style copies it into each new run. The small parsers above the class work on views
 * into the source text and report bad input by returning false.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vc::engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},  {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},   {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}}, {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},   {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
};

// Touches ASCII letters only, so the bytes of multi-byte characters pass unchanged whatever the
// locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Strips spaces only; tabs and line breaks stay and make a number or a colour name fail to match.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// A value with optional matching quotes; false for an empty or half-quoted value.
bool Unquote(std::string_view raw, std::string_view& value) {
    raw = Trim(raw);
    if (!raw.empty() && (raw.front() == '"' || raw.front() == '\'')) {
        // A lone quote character is both front and back, so the length check is what refuses it.
        if (raw.size() < 2 || raw.back() != raw.front()) {
            return false;
        }
        // Trimming came before this, so spaces inside the quotes are kept.
        raw = raw.substr(1, raw.size() - 2);
    } else if (raw.find_first_of("\"'") != std::string_view::npos) {
        return false;
    }
    value = raw;
    return !value.empty();
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) {
        return false;
    }
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The whole view must be consumed, so "12px" fails. The comparison of out with itself is false
    // only for NaN. A leading '+' is refused by from_chars, which is why ParseSize strips signs
    // itself.
    return ec == std::errc() && ptr == end && out == out;
}

// On a negative number out has already been overwritten when false is returned, so callers must
// drop it.
bool ParseIndex(std::string_view s, int& out) {
    if (s.empty()) {
        return false;
    }
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

bool ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        if (auto c = Color::TryFromHex(value)) {
            out = *c;
            return true;
        }
        return false;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsNoCase(value, named.name)) {
            out = named.color;
            return true;
        }
    }
    return false;
}

// A percentage is taken of the base size and a signed value of the current one. With base 36
// inside a size of 20, "150%" gives 54 and "+5" gives 25, while "-25" stops at 0. The percent sign
// is tested first, so "+10%" ends in ParseFloat and is refused.
bool ParseSize(std::string_view value, float current, float base, float& out) {
    float number = 0.0f;
    if (value.size() > 1 && value.back() == '%') {
        if (!ParseFloat(value.substr(0, value.size() - 1), number) || number < 0.0f) {
            return false;
        }
        out = base * number / 100.0f;
        return true;
    }
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        bool negative = value.front() == '-';
        if (!ParseFloat(value.substr(1), number)) {
            return false;
        }
        out = std::max(0.0f, current + (negative ? -number : number));
        return true;
    }
    if (!ParseFloat(value, number) || number < 0.0f) {
        return false;
    }
    out = number;
    return true;
}

// The name is a view into the source text and has to be copied before it goes into a run. An index
// of -1 means none was given.
struct SpriteRef {
    std::string_view name;
    int index = -1;
};

// "sprite=3", "sprite name=X", "sprite name=\"X\" tint=1", "sprite index=3".
bool ParseSprite(std::string_view body, SpriteRef& out) {
    // Relies on Apply having matched the first six characters already.
    std::string_view rest = body.substr(6);  // after "sprite"
    if (!rest.empty() && rest.front() == '=') {
        std::string_view value;
        return Unquote(rest.substr(1), value) && ParseIndex(value, out.index);
    }
    if (rest.empty() || rest.front() != ' ') {
        return false;
    }
    bool found = false;
    rest = Trim(rest);
    while (!rest.empty()) {
        std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos) {
            return false;
        }
        std::string_view key = Trim(rest.substr(0, eq));
        rest = rest.substr(eq + 1);
        // Counts the characters of the value including its quotes. For "A B" in quotes it becomes
        // 5, so the space inside does not end the value. An unquoted value ends at the next space,
        // so a space straight after '=' leaves it empty and the tag is refused.
        std::size_t end = 0;
        if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
            end = rest.find(rest.front(), 1);
            if (end == std::string_view::npos) {
                return false;
            }
            ++end;
        } else {
            end = std::min(rest.find(' '), rest.size());
        }
        std::string_view value;
        if (!Unquote(rest.substr(0, end), value)) {
            return false;
        }
        rest = Trim(rest.substr(end));
        if (EqualsNoCase(key, "name")) {
            out.name = value;
            found = true;
        } else if (EqualsNoCase(key, "index")) {
            if (!ParseIndex(value, out.index)) {
                return false;
            }
            found = true;
        }
        // Other attributes (tint, colour) do not change the icon.
    }
    return found;
}

// Keeps references to the base style and the output list, so both must outlive it. The two stacks
// start with the base values and never become empty, which lets Style call back() unchecked.
class Parser {
public:
    Parser(const RichTextStyle& base, std::vector<TextRun>& out) : _base(base), _out(out) {
        _sizes.push_back(base.fontSize);
        _colors.push_back(base.color);
    }

    void Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t open = text.find('<', i);
            if (open == std::string_view::npos) {
                AppendText(text.substr(i));
                return;
            }
            AppendText(text.substr(i, open - i));
            std::size_t close = text.find('>', open + 1);
            std::size_t nextOpen = text.find('<', open + 1);
            // With no further '<', nextOpen is npos, the largest value, and the comparison is
            // false. In "a < b <b>" the first '<' fails here, and scanning resumes just after it
            // so that the real tag is still found.
            if (close == std::string_view::npos || nextOpen < close) {
                // No tag here; the '<' is a character.
                AppendText(text.substr(open, 1));
                i = open + 1;
                continue;
            }
            std::string_view tag = text.substr(open, close - open + 1);
            if (!Apply(tag.substr(1, tag.size() - 2))) {
                AppendText(tag);
            }
            i = close + 1;
        }
    }

private:
    // A false result must leave the style untouched, because Run then prints the tag as text. For
    // that reason values are parsed completely before anything is pushed.
    bool Apply(std::string_view body) {
        if (body.empty()) {
            return false;
        }
        if (body.front() == '/') {
            return Close(body.substr(1));
        }
        if (EqualsNoCase(body, "b")) {
            ++_bold;
            return true;
        }
        if (EqualsNoCase(body, "br")) {
            AppendText("\n");
            return true;
        }
        std::size_t nameEnd = body.find_first_of("= ");
        std::string_view name = body.substr(0, nameEnd);
        if (EqualsNoCase(name, "sprite")) {
            SpriteRef ref;
            if (!ParseSprite(body, ref)) {
                return false;
            }
            TextRun run = Style(TextRunKind::Sprite);
            run.text = std::string(ref.name);
            // A name wins over an index when a tag carries both.
            run.spriteIndex = ref.name.empty() ? ref.index : -1;
            _out.push_back(std::move(run));
            return true;
        }
        // The '=' must follow the name directly, so "size =25" is refused.
        if (nameEnd == std::string_view::npos || body[nameEnd] != '=') {
            return false;
        }
        std::string_view value;
        if (!Unquote(body.substr(nameEnd + 1), value)) {
            return false;
        }
        if (EqualsNoCase(name, "size")) {
            float size = 0.0f;
            if (!ParseSize(value, _sizes.back(), _base.fontSize, size)) {
                return false;
            }
            _sizes.push_back(size);
            return true;
        }
        if (EqualsNoCase(name, "color")) {
            Color color;
            if (!ParseColor(value, color)) {
                return false;
            }
            _colors.push_back(color);
            return true;
        }
        return false;
    }

    bool Close(std::string_view name) {
        if (EqualsNoCase(name, "b")) {
            _bold = _bold > 0 ? _bold - 1 : 0;
            return true;
        }
        if (EqualsNoCase(name, "size")) {
            // The bottom entry is the base style and stays, however many closing tags come.
            if (_sizes.size() > 1) {
                _sizes.pop_back();
            }
            return true;
        }
        if (EqualsNoCase(name, "color")) {
            if (_colors.size() > 1) {
                _colors.pop_back();
            }
            return true;
        }
        return false;
    }

    TextRun Style(TextRunKind kind) const {
        TextRun run;
        run.kind = kind;
        run.fontSize = _sizes.back();
        run.color = _colors.back();
        // Closing tags cannot switch off bold that comes from the base style.
        run.bold = _base.bold || _bold > 0;
        return run;
    }

    // Run also calls this with empty pieces, for instance between two adjacent tags; they must not
    // create runs. Merging looks at the last run only, so a sprite in between starts a new text
    // run.
    void AppendText(std::string_view text) {
        if (text.empty()) {
            return;
        }
        TextRun style = Style(TextRunKind::Text);
        if (!_out.empty()) {
            TextRun& last = _out.back();
            if (last.kind == TextRunKind::Text && last.fontSize == style.fontSize &&
                last.color == style.color && last.bold == style.bold) {
                last.text.append(text);
                return;
            }
        }
        style.text = std::string(text);
        _out.push_back(std::move(style));
    }

    const RichTextStyle& _base;
    std::vector<TextRun>& _out;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    int _bold = 0;
};

}  // namespace

void RichText::Parse(std::string_view text, const RichTextStyle& base, std::vector<TextRun>& out) {
    // The text must not be a view into a run of this same list, since those strings are destroyed
    // here before parsing begins.
    out.clear();
    Parser(base, out).Run(text);
}

// Tags are left as they stand. Empty text yields no run at all, just as in Parse.
void RichText::Plain(std::string_view text, const RichTextStyle& base, std::vector<TextRun>& out) {
    out.clear();
    if (text.empty()) {
        return;
    }
    TextRun run;
    run.text = std::string(text);
    run.fontSize = base.fontSize;
    run.color = base.color;
    run.bold = base.bold;
    out.push_back(std::move(run));
}

}  // namespace vc::engine
