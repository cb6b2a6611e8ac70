/*
 * Turns linear progress into eased progress for a chosen curve. EvaluateEase settles both ends
 * itself and passes only values strictly between 0 and 1 to the switch in Evaluate, which the
 * formulas there rely on. Many curves share helpers: an Out form is its In form mirrored as 1 -
 * f(1 - t), and an InOut form joins two half-size copies at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace vc::engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Multiplies p - 1 times, so p is expected to be at least 1.
double PowIn(double t, int p) {
    double r = t;
    for (int i = 1; i < p; ++i) {
        r *= t;
    }
    return r;
}
double PowOut(double t, int p) {
    return 1.0 - PowIn(1.0 - t, p);
}
double PowInOut(double t, int p) {
    // With p = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, symmetric about the middle.
    return t < 0.5 ? PowIn(2.0 * t, p) / 2.0 : 1.0 - PowIn(2.0 - 2.0 * t, p) / 2.0;
}

// Four parabolas of equal steepness. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75. Each later one is centred on its interval and raised so that it meets 1 at both ends: for
// the second, 0.25 + 0.75.
double BounceOut(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) {
        return n * t * t;
    }
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Decaying sine that settles at 1; u is progress within the elastic phase.
double ElasticOut(double u, double amplitude, double period) {
    // Below 1 the quotient 1 / a would exceed 1 and asin would have no result.
    const double a = amplitude < 1.0 ? 1.0 : amplitude;
    // The shift makes the sine term exactly -1 at u = 0, so the curve starts at 0 for any
    // amplitude.
    const double shift = period / (2.0 * kPi) * std::asin(1.0 / a);
    return a * std::pow(2.0, -10.0 * u) * std::sin((u - shift) * 2.0 * kPi / period) + 1.0;
}

// The Back curves read s as overshoot and the Elastic ones as amplitude, with period used by
// Elastic alone; the other curves ignore both.
double Evaluate(Ease ease, double t, double s, double period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return (1.0 - std::cos(kPi * t)) / 2.0;
        case Ease::InQuad:
            return PowIn(t, 2);
        case Ease::OutQuad:
            return PowOut(t, 2);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            // Does not reach 0 by itself: at t = 0 it would give about 0.001. The end checks in
            // EvaluateEase supply the exact 0 and 1.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, 10.0 - 20.0 * t)) / 2.0;
        case Ease::InCirc:
            // Needs t of at most 1, or the root would be taken of a negative number.
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(2.0 - 2.0 * t, 2)) + 1.0) / 2.0;
        case Ease::InElastic:
            // A period of zero or less selects the default, 0.3 here and 0.45 for the InOut form.
            return 1.0 - ElasticOut(1.0 - t, s, period > 0.0 ? period : 0.3);
        case Ease::OutElastic:
            return ElasticOut(t, s, period > 0.0 ? period : 0.3);
        case Ease::InOutElastic: {
            const double p = period > 0.0 ? period : 0.45;
            return t < 0.5 ? (1.0 - ElasticOut(1.0 - 2.0 * t, s, p)) / 2.0
                           : (1.0 + ElasticOut(2.0 * t - 1.0, s, p)) / 2.0;
        }
        case Ease::InBack:
            // Dips below 0 before rising: with s = 1, t = 0.25 gives 0.03125 - 0.0625 = -0.03125.
            // Results outside 0 to 1 are intended and not clamped.
            return (s + 1.0) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (s + 1.0) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const double k = s * 1.525;
            // u runs from 0 to 2 and the halves meet at u = 1, where both formulas give 0.5
            // whatever k is.
            const double u = 2.0 * t;
            return u < 1.0 ? (u * u * ((k + 1.0) * u - k)) / 2.0
                           : ((u - 2.0) * (u - 2.0) * ((k + 1.0) * (u - 2.0) + k) + 2.0) / 2.0;
        }
        case Ease::InBounce:
            return 1.0 - BounceOut(1.0 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - BounceOut(1.0 - 2.0 * t)) / 2.0
                           : (1.0 + BounceOut(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

// Indexed by the enumerator's integer value, so the order must follow Ease exactly.
constexpr const char* kNames[kEaseCount] = {
    "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",   "OutQuart",
    "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",    "OutExpo",
    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic", "OutElastic",
    "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",  "OutBounce",
    "InOutBounce",
};

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Written as a negation so that NaN also returns 0; t <= 0 would let it through.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return static_cast<float>(Evaluate(ease, t, overshootOrAmplitude, period));
}

const char* EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    // The range check keeps an integer cast to Ease from reading outside the table.
    return i >= 0 && i < kEaseCount ? kNames[i] : "?";
}

}  // namespace vc::engine
