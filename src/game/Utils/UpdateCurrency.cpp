/*
 * Animates a balance text from one amount to another. Both public calls go through StartCount,
 * which writes the result at once when no clock or routine runner exists and otherwise starts the
 * Count routine. Count interpolates by real time and rewrites the text only when needed, then
 * writes the exact target and, if asked, raises ValueUpdatedAction. ReadShownValue reverses the
 * short-scale format to find a starting amount from the text alone.
 */
#include "game/Utils/UpdateCurrency.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/format/Culture.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

constexpr int kPrecision = ShortScale::DefaultPrecision;
constexpr double kStart = ShortScale::DefaultStartShortScale;

std::string Shown(double value) {
    return ShortScale::ParseDouble(value, kPrecision, kStart);
}

engine::Text* TextOf(const engine::ElementRef& element) {
    engine::UIElement* e = element.Get();
    return e != nullptr ? e->Get<engine::Text>() : nullptr;
}

void Show(const engine::ElementRef& element, double value) {
    if (engine::Text* text = TextOf(element)) {
        text->SetText(Shown(value));
    }
}

}  // namespace

void UpdateCurrency::UpdateUICurrencyValue(engine::Text* text, double newValue) {
    if (text == nullptr) {
        return;
    }
    // The start is as coarse as the text: an amount of 1234 shown as "1.23k" starts from 1230.
    StartCount(text, ReadShownValue(text->GetText()), newValue, false);
}

void UpdateCurrency::UpdateUICurrencyValue(engine::Text* text, double oldValue, double newValue) {
    if (text == nullptr) {
        return;
    }
    StartCount(text, oldValue, newValue, true);
}

void UpdateCurrency::StartCount(engine::Text* text, double from, double to, bool announce) {
    if (!HasEngine() || Engine().clock == nullptr || Engine().routines == nullptr) {
        // Nothing drives frames: show the result at once.
        text->SetText(Shown(to));
        if (announce) {
            ValueUpdatedAction.Invoke();
        }
        return;
    }
    // Passes an element reference rather than the text pointer, so the routine looks the text up
    // again on each frame instead of holding a pointer that may outlive it.
    StartRoutine(Count(engine::ElementRef(&text->Element()), from, to, announce));
}

engine::Routine UpdateCurrency::Count(engine::ElementRef element, double from, double to,
                                      bool announce) {
    const engine::Clock& clock = *Engine().clock;
    const double start = clock.RealtimeSinceStartup();
    // Read once, so changing the speed affects only counts started later.
    const double duration = _updateValueSpeed;
    double f = 0.0;
    // Formatting is the costly part of a frame's count; most frames would write the same text.
    std::pair<int, double> shown{std::numeric_limits<int>::min(), 0.0};
    // The text this count wrote last; finding something else in the element shows that another
    // writer was there.
    std::string written;
    while (f < 1.0) {
        // A zero or negative duration jumps to the end instead of dividing by it.
        f = duration > 0.0 ? std::clamp((clock.RealtimeSinceStartup() - start) / duration, 0.0, 1.0)
                           : 1.0;
        // From 100 to 200 over one second, 0.25 s gives 125. The same line counts down when `to`
        // is the smaller.
        double value = from + (to - from) * f;
        auto digits = ShortScale::ShownDigits(value, kPrecision, kStart);
        engine::Text* text = TextOf(element);
        // Another count on the same text may have written since; the latest count still wins.
        if (text != nullptr && (digits != shown || text->GetText() != written)) {
            shown = digits;
            written = Shown(value);
            text->SetText(written);
        }
        co_await engine::NextFrame{};
    }
    // Interpolation can miss the target by a rounding error, so the target itself is written last.
    // The announcement below follows even if the text is gone by then.
    Show(element, to);
    if (announce) {
        ValueUpdatedAction.Invoke();
    }
}

// Copies the leading number into a plain form, parses it and scales it by the suffix: "1.25k"
// becomes 1.25 * 1000 = 1250.
double UpdateCurrency::ReadShownValue(std::string_view shown) {
    const engine::Culture& culture = engine::Culture::Current();
    std::string number;
    std::size_t i = 0;
    if (!shown.empty() && shown.front() == '-') {
        number += '-';
        i = 1;
    }
    const std::string& point = culture.DecimalSeparator();
    while (i < shown.size()) {
        const char c = shown[i];
        if (c >= '0' && c <= '9') {
            number += c;
            ++i;
        } else if (!point.empty() && shown.substr(i, point.size()) == point) {
            // from_chars accepts only "." as decimal point, whatever the culture writes.
            number += '.';
            i += point.size();
        } else {
            break;
        }
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole copy must parse: an empty number or one with two decimal points gives 0.
    if (ec != std::errc() || end != number.data() + number.size()) {
        return 0.0;
    }
    const std::string_view suffix = shown.substr(i);
    if (suffix.empty()) {
        return value;
    }
    const auto& suffixes = ShortScale::ShortScaleReference();
    for (std::size_t k = 0; k < suffixes.size(); ++k) {
        // The rest of the text must equal a suffix exactly, so even a space before it gives 0.
        if (suffixes[k] == suffix) {
            // Index 0 is thousands, hence k + 1: "m" at index 1 multiplies by 1000 squared.
            return value * std::pow(1000.0, static_cast<double>(k + 1));
        }
    }
    return 0.0;
}

}  // namespace vc
