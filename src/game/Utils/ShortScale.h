#pragma once

#include <array>
#include <string>
#include <utility>

#include "game/Utils/ShortScaleData.h"

namespace vc::engine {
class Culture;
}

namespace vc {

// Amounts as short texts: below the threshold a whole number ("999"), from it on divided by
// 1000 as often as needed with a suffix ("1.23k", "4.5m", "1aa", up to "ds" for 10^303).
// Stateless; the separators are those of engine::Culture::Current() unless a culture is
// given. Every amount shown to the player goes through ParseDouble(amount, 2, 1000).
class ShortScale {
public:
    static constexpr int SuffixCount = 101;
    static constexpr int DefaultPrecision = 2;
    static constexpr double DefaultStartShortScale = 1000.0;

    ShortScale() = delete;

    // Index k is the suffix of 10^(3(k+1)): "k", "m", "b", "tr", "aa".."az", "ba".."bz",
    // "ca".."cz", "da".."ds". Built on first use, read-only.
    static const std::array<std::string, SuffixCount>& ShortScaleReference();

    // `precision` is the most decimals the number part shows; it is never changed (the
    // reference form exists for callers that keep it in a variable).
    static std::string ParseDouble(double value, int& precision, double startShortScale);
    static std::string ParseDouble(double value, const int& precision, double startShortScale);
    static std::string ParseDouble(double value, int precision, double startShortScale,
                                   const engine::Culture& culture);

    // What the text of `value` is made of, without making it: the suffix index (-1 none, -2 for
    // zero) and the kept digits. Equal results give equal texts.
    static std::pair<int, double> ShownDigits(double value, int precision, double startShortScale);

    static ShortScaleData ParseDoubleSplit(double value, int precision, double startShortScale);
    static void ParseDoubleSplit(double value, int precision, double startShortScale,
                                 ShortScaleData& data);
    static ShortScaleData ParseDoubleSplit(double value, int precision, double startShortScale,
                                           const engine::Culture& culture);
    static void ParseDoubleSplit(double value, int precision, double startShortScale,
                                 ShortScaleData& data, const engine::Culture& culture);
};

}  // namespace vc
