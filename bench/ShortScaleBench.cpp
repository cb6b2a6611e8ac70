#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/format/Culture.h"
#include "game/Utils/ShortScale.h"

namespace {

using vc::engine::Culture;

constexpr std::size_t kAmountCount = 4096;  // a power of two, for the index mask

// Amounts from 0.5 to 1e300 spread evenly in magnitude, a quarter of them negative, in a fixed
// pseudo-random order.
std::vector<double> Amounts() {
    std::vector<double> values;
    values.reserve(kAmountCount);
    unsigned state = 12345;
    const double low = std::log10(0.5);
    for (std::size_t i = 0; i < kAmountCount; ++i) {
        state = state * 1664525u + 1013904223u;
        double value = std::pow(10.0, low + (300.0 - low) * (state >> 8) / 16777216.0);
        values.push_back((i % 4 == 3) ? -value : value);
    }
    return values;
}

void Run(benchmark::State& state, const std::vector<double>& values, const Culture& culture) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = vc::ShortScale::ParseDouble(values[i], 2, 1000.0, culture);
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (kAmountCount - 1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void ShortScaleParseDouble(benchmark::State& state) {
    Run(state, Amounts(), *Culture::Named("en-US"));
}
BENCHMARK(ShortScaleParseDouble);

void ShortScaleParseDoubleRussian(benchmark::State& state) {
    Run(state, Amounts(), *Culture::Named("ru-RU"));
}
BENCHMARK(ShortScaleParseDoubleRussian);

// Everyday amounts (below 10^12), where most of the game's calls land.
void ShortScaleParseDoubleEveryday(benchmark::State& state) {
    std::vector<double> values = Amounts();
    for (double& v : values) {
        v = std::fmod(v, 1e12);
    }
    Run(state, values, *Culture::Named("en-US"));
}
BENCHMARK(ShortScaleParseDoubleEveryday);

}  // namespace
