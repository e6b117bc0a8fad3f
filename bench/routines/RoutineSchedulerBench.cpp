// Cost of the routine step of one frame with 10,000 routines running, one per component: all
// of them resuming every frame, and all of them waiting out timed waits of different lengths,
// where most are only checked.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

struct Ticker : Component {
  long long resumes = 0;
  Routine EveryFrame() {
    while (true) {
      ++resumes;
      co_await NextFrame{};
    }
  }
  Routine Every(float seconds) {
    while (true) {
      ++resumes;
      co_await WaitForSeconds{seconds};
    }
  }
};

template <class Start>
void RoutineFrame(benchmark::State& state, Start start) {
  const int count = static_cast<int>(state.range(0));
  Time::Reset();
  Random::Seed(1);
  Scene scene;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < count; ++i) {
    Ticker& t = scene.CreateObject("Ticker").AddComponent<Ticker>();
    t.StartRoutine(start(t));
    tickers.push_back(&t);
  }
  // Only the routines' part of a frame: the clocks move on, then the scheduler steps.
  for (auto _ : state) {
    Time::BeginFrame(Frame);
    scene.Routines().Step();
  }
  long long resumes = 0;
  for (const Ticker* t : tickers) resumes += t->resumes - 1;  // the first step ran at the start
  state.counters["resumes/frame"] = benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * count);
}

void NextFrameRoutines(benchmark::State& state) {
  RoutineFrame(state, [](Ticker& t) { return t.EveryFrame(); });
}

void TimedRoutines(benchmark::State& state) {
  // Waits of 0.1 s to 1 s: a few resume in each frame, the rest are checked and wait on.
  RoutineFrame(state, [](Ticker& t) { return t.Every(Random::Range(0.1f, 1.0f)); });
}

}  // namespace

BENCHMARK(NextFrameRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TimedRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
