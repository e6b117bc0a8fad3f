// Cost of the runner's frame step with 10,000 float tweens running, and of making short tweens.
// The frame step reports its heap allocations per frame, which must stay at zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "bench/tween/AllocationCount.h"

using namespace engine;
using namespace engine::tween;

namespace {

constexpr float Frame = 1.0f / 60.0f;

void RunnerFrame(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  Scene scene;
  TweenRunner& runner = scene.Service<TweenRunner>();
  std::vector<float> values(count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    float* v = &values[i];
    // Endless, with durations spread out, so none ends and the cycles turn on different frames.
    To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * static_cast<float>(i % 1000))
        .SetLoops(-1, LoopType::Yoyo);
  }
  runner.Advance(Frame);  // every tween reads its start value once

  const long long before = AllocationCount();
  for (auto _ : state) {
    runner.Advance(Frame);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}

// The game makes many short tweens a second; this is what one costs to create and run out.
void ShortTweenLife(benchmark::State& state) {
  Scene scene;
  TweenRunner& runner = scene.Service<TweenRunner>();
  float value = 0;
  for (auto _ : state) {
    To([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.0f);
    runner.Advance(Frame);
  }
  benchmark::DoNotOptimize(value);
}

}  // namespace

BENCHMARK(RunnerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShortTweenLife)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
