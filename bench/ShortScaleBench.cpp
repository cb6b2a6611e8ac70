#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/format/Culture.h"
#include "game/Utils/ShortScale.h"

namespace {

// Amounts from 0.5 to 1e300, a quarter of them negative, in a fixed shuffled order.
std::vector<double> Amounts() {
    std::vector<double> values;
    const int count = 4096;
    values.reserve(count);
    unsigned state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        double exponent = std::log10(0.5) + (300.0 - std::log10(0.5)) * (state >> 8) / 16777216.0;
        double value = std::pow(10.0, exponent);
        values.push_back((i % 4 == 3) ? -value : value);
    }
    return values;
}

void ShortScaleParseDouble(benchmark::State& state) {
    const std::vector<double> values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = vc::ShortScale::ParseDouble(values[i], 2, 1000.0);
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (values.size() - 1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(ShortScaleParseDouble);

// Everyday amounts (below 10^12), where most calls in the game land.
void ShortScaleParseDoubleEveryday(benchmark::State& state) {
    std::vector<double> values = Amounts();
    for (double& v : values) {
        v = std::fmod(v, 1e12);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = vc::ShortScale::ParseDouble(values[i], 2, 1000.0);
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (values.size() - 1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(ShortScaleParseDoubleEveryday);

void ShortScaleParseDoubleRussian(benchmark::State& state) {
    const vc::engine::Culture ru = *vc::engine::Culture::Named("ru-RU");
    const std::vector<double> values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = vc::ShortScale::ParseDouble(values[i], 2, 1000.0, ru);
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (values.size() - 1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(ShortScaleParseDoubleRussian);

}  // namespace
