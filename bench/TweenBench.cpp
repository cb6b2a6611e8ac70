/*
 * Measures the tween manager under three loads: a fixed set of endless tweens, short ones created
 * and finished within a pass, and looping sequences. Each benchmark drives its own TweenManager by
 * calling Update with a 60 Hz step, and the tweens write into vectors that keep their size for the
 * whole run. Items are counted as tweens or sequences, so results compare across set sizes.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"

using namespace vc::engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One frame of `count` running tweens of the kinds the interface uses, all endless so the set
// stays the same size.
void BM_TweenUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager tweens;
    Random random(7);
    // Sized once up front: the tweens hold addresses and references into these vectors, and
    // growing one could move its elements.
    std::vector<float> fills(count);
    std::vector<Vector3> scales(count, Vector3::One());
    std::vector<Color> colours(count);
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
            case 0:
                // Lengths differ slightly, 0.5 s for i = 0 and 0.9 s for i = 400, so the tweens do
                // not all turn round together.
                tweens.To(&fills[i], 1.0f, 0.5f + 0.001f * i).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                // i is captured by value since the loop changes it, the vector by reference so
                // that reads and writes reach the same element.
                tweens
                    .Punch([&, i] { return scales[i]; },
                           [&, i](const Vector3& v) { scales[i] = v; }, Vector3{0.1f, 0.1f, 0.1f},
                           1.0f, 10, 1.0f)
                    .SetLoops(-1);
                break;
            case 2:
                tweens
                    .Shake([&, i] { return scales[i]; },
                           [&, i](const Vector3& v) { scales[i] = v; }, random,
                           Vector3{0.0f, 0.0f, 5.0f}, 5.0f, 10, 90.0f, true)
                    .SetLoops(-1);
                break;
            default:
                tweens.To(&colours[i], Color::Red(), 0.25f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetEase(Ease::InOutSine);
                break;
        }
    }
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(fills.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(100)->Arg(500)->Arg(2000);

// Short tweens made, played out and freed: a burst of UI feedback.
void BM_TweenChurn(benchmark::State& state) {
    TweenManager tweens;
    std::vector<float> values(100);
    for (auto _ : state) {
        for (float& v : values) {
            // Two frames long and updated three times below, so it ends within the pass; resetting
            // to 0 gives the next pass a real distance to cover.
            tweens.To(&v, 1.0f, 2.0f * kFrame).OnComplete([&v] { v = 0.0f; });
        }
        tweens.Update(kFrame, kFrame);
        tweens.Update(kFrame, kFrame);
        tweens.Update(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_TweenChurn);

// Looping sequences of moves, a callback and a pause.
void BM_SequenceUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager tweens;
    std::vector<float> x(count);
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        Sequence s = tweens.CreateSequence();
        // One round lasts 0.3 + 0.2 + 0.3 = 0.8 s, about 48 frames, and ends at 0 where it began.
        s.Append(tweens.To(&x[i], 10.0f, 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .AppendInterval(0.2f)
            .Append(tweens.To(&x[i], 0.0f, 0.3f))
            .SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SequenceUpdate)->Arg(100)->Arg(500);

}  // namespace
