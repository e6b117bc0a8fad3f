// Cost of projecting a point onto a winding track of about 2,000 samples, accelerated (with and
// without a hint) against a test of every sample; the crowd projects every human every frame, so
// this is the hot spot. After the runs the program prints how many times faster the accelerated
// searches are.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/track/Track.h"

using namespace engine;
using namespace engine::track;

namespace {

constexpr int QueryCount = 1024;
// How far a running human moves along the track in one frame.
constexpr float FrameStep = 0.2f;

// A level-like track: about 500 units long, swinging left and right, up and down.
struct Fixture {
  Scene scene;
  Track* track = nullptr;
  std::vector<vec3> queries;
  // For each query, the fraction it projected to a frame earlier, when it was a step behind.
  std::vector<double> hints;

  Fixture() {
    track = &scene.CreateObject("Track").AddComponent<Track>();
    std::vector<vec3> points;
    for (int i = 0; i <= 16; ++i) {
      const float z = 30.0f * static_cast<float>(i);
      points.push_back({12.0f * std::sin(0.9f * static_cast<float>(i)), 4.0f * std::sin(0.5f * static_cast<float>(i)), z});
    }
    track->SetPoints(std::move(points));
    // Where humans are: near the track, anywhere along it, a few units off in any direction.
    Random::Seed(7);
    for (int i = 0; i < QueryCount; ++i) {
      const TrackSample s = track->Evaluate(Random::Value());
      const vec3 off(Random::Range(-4.0f, 4.0f), Random::Range(-1.0f, 3.0f), Random::Range(-4.0f, 4.0f));
      const vec3 p = s.position + off;
      queries.push_back(p);
      hints.push_back(track->Project(p - s.forward * FrameStep));
    }
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Times `project(fixture, query)` over the queries in turn.
template <class Project>
void Measure(benchmark::State& state, Project project) {
  Fixture& f = Shared();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(project(f, i));
    i = (i + 1) % f.queries.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["samples"] = static_cast<double>(f.track->Frames().size());
}

void Accelerated(benchmark::State& state) {
  Measure(state, [](const Fixture& f, size_t i) { return f.track->Project(f.queries[i]); });
}
void AcceleratedWithHint(benchmark::State& state) {
  Measure(state, [](const Fixture& f, size_t i) { return f.track->Project(f.queries[i], f.hints[i]); });
}
void BruteForce(benchmark::State& state) {
  Measure(state, [](const Fixture& f, size_t i) { return f.track->BruteForceProject(f.queries[i]); });
}

// Keeps the time per projection of each benchmark for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the benchmark; a single run stands for itself.
    for (const Run& run : runs)
      if ((run.run_type == Run::RT_Iteration && !seconds.contains(run.run_name.function_name)) ||
          run.aggregate_name == "median")
        seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> seconds;
};

}  // namespace

BENCHMARK(Accelerated)->Unit(benchmark::kNanosecond);
BENCHMARK(AcceleratedWithHint)->Unit(benchmark::kNanosecond);
BENCHMARK(BruteForce)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto slow = reporter.seconds.find("BruteForce");
  if (slow == reporter.seconds.end()) return 0;
  for (const char* name : {"Accelerated", "AcceleratedWithHint"})
    if (const auto fast = reporter.seconds.find(name); fast != reporter.seconds.end() && fast->second > 0)
      std::printf("brute force / %s: %.1f\n", name, slow->second / fast->second);
  return 0;
}
