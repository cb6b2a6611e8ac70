#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/audio/AudioSynth.h"

using vc::engine::AudioSynth;

namespace {

void Generate(benchmark::State& state, std::span<const std::string_view> names) {
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = 0.0;
        for (std::string_view name : names) {
            auto clip = AudioSynth::Generate(name);
            seconds += clip.DurationSeconds();
            benchmark::DoNotOptimize(clip.samples.data());
        }
    }
    state.counters["audio_s"] = seconds;
}

// What start-up pays: the effects (music is made when a track is first played).
void BM_AudioSynthEffects(benchmark::State& state) {
    Generate(state, AudioSynth::EffectNames());
}
BENCHMARK(BM_AudioSynthEffects)->Unit(benchmark::kMillisecond);

// Every music loop, as if all were played once.
void BM_AudioSynthAllMusic(benchmark::State& state) {
    Generate(state, AudioSynth::MusicNames());
}
BENCHMARK(BM_AudioSynthAllMusic)->Unit(benchmark::kMillisecond);

// One benchmark per clip, to find the expensive ones.
const bool kPerClip = [] {
    auto add = [](std::string_view name) {
        benchmark::RegisterBenchmark(
            ("BM_AudioSynthClip/" + std::string(name)).c_str(),
            [name](benchmark::State& state) { Generate(state, std::span(&name, 1)); })
            ->Unit(benchmark::kMillisecond);
    };
    for (std::string_view name : AudioSynth::EffectNames()) {
        add(name);
    }
    for (std::string_view name : AudioSynth::MusicNames()) {
        add(name);
    }
    return true;
}();

}  // namespace
