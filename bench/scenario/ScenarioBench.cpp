// Scenario benchmarks on the real game: the shipped scene and Level_01, headless, no renderer.
//   CrowdKernel/N         one frame of the least per-human work of a running crowd of N, as tight
//                         loops over arrays on Level_01's track, in CPU time: the reference
//   CrowdFrame/N          one frame of a running crowd of N in CPU time; "usPerHuman", "vs1000"
//                         (the frame over the median frame of 1,000 measured in the same run) and
//                         "vsKernel" (over the median of the reference's frames of N before it)
//   AllocationsPerFrame   global operator new calls per frame of a running crowd of 1,000
//   AllocationsPerPortal  the same per Add portal of 10 taken from a warm pool
//   NextLevel             from NextLevel to its OnLevelSelected handled, in milliseconds
//   StartToFirstFrame     `crowdslide --headless --frames 1` from spawn to exit
//   PeakRss/1000          peak resident memory of a process running a crowd of 1,000
// Medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Instructions per human: `--count-frames crowd|kernel N F` runs F frames of N after a warm-up, the
// frames alone inside MeasuredFrames, for callgrind's --toggle-collect (see the README).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "Game/Player/PlayerCrowdHandler.h"
#include "LevelManager.h"
#include "bench/scenario/CrowdKernel.h"
#include "bench/scenario/GameScenario.h"
#include "bench/scenario/ProcessFigures.h"
#include "bench/tween/AllocationCount.h"
#include "engine/track/TrackFollower.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* RssChildFlag = "--run-crowd-for-rss";
constexpr const char* CountFramesFlag = "--count-frames";

std::unique_ptr<bench::GameScenario> g_game;

// The frame's cost is the CPU time of this thread: on a shared machine the wall clock also
// counts the time other programs hold the core.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The shared running game with a crowd of `count`; a crowd cannot shrink without losing humans
// to a portal, so a smaller one starts a new game.
bench::GameScenario& RunningGame(int count) {
  if (g_game && g_game->Crowd().Count() > count) g_game.reset();
  if (!g_game) {
    g_game = std::make_unique<bench::GameScenario>();
    g_game->StartRunning();
  }
  g_game->GrowTo(count);
  // Long enough for the count message's tweens and the leader's jump to end.
  for (int i = 0; i < 120; ++i) g_game->RunningFrame();
  return *g_game;
}

bench::GameScenario& NewRunningGame() {
  g_game.reset();
  return RunningGame(1);
}

// Frame times in seconds of every run so far, by crowd size: the ratios are taken to the median
// of the runs before, so that one slow repetition under load does not set them all.
class FrameTimes {
 public:
  void Add(int humans, double seconds) { runs_[humans].push_back(seconds); }
  double Median(int humans) const {
    const auto found = runs_.find(humans);
    if (found == runs_.end()) return 0;
    std::vector<double> sorted = found->second;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }

 private:
  std::map<int, std::vector<double>> runs_;
};
FrameTimes g_kernelFrames, g_crowdFrames;

// The reference on the track of the shipped scene's first level, with the crowd's start and speed.
bench::CrowdKernel MakeKernel(int humans) {
  const bench::GameScenario& game = NewRunningGame();
  const engine::track::TrackFollower& follower = game.CrowdFollower();
  return bench::CrowdKernel(*follower.GetTrack(), follower.Percent(), follower.FollowSpeed(), humans);
}

void CrowdKernel(benchmark::State& state) {
  const int humans = static_cast<int>(state.range(0));
  bench::CrowdKernel kernel = MakeKernel(humans);
  double seconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    kernel.Step(bench::GameScenario::Step);
    benchmark::DoNotOptimize(kernel.Matrices().data());
    benchmark::ClobberMemory();
    seconds += ThreadSeconds() - start;
  }
  if (kernel.Entered() == 0) {
    state.SkipWithError("no human entered a trigger");
    return;
  }
  const double perFrame = seconds / static_cast<double>(state.iterations());
  g_kernelFrames.Add(humans, perFrame);
  state.counters["usPerHuman"] = perFrame * 1e6 / humans;
  state.counters["entersPerFrame"] = static_cast<double>(kernel.Entered()) / static_cast<double>(state.iterations());
}
BENCHMARK(CrowdKernel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void CrowdFrame(benchmark::State& state) {
  const int humans = static_cast<int>(state.range(0));
  bench::GameScenario& game = RunningGame(humans);
  double seconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    game.RunningFrame();
    seconds += ThreadSeconds() - start;
  }
  if (game.Crowd().Count() != humans) {
    state.SkipWithError("the crowd's count changed while it ran");
    return;
  }
  const double perFrame = seconds / static_cast<double>(state.iterations());
  g_crowdFrames.Add(humans, perFrame);
  state.counters["usPerHuman"] = perFrame * 1e6 / humans;
  if (const double of1000 = g_crowdFrames.Median(1000); of1000 > 0) state.counters["vs1000"] = perFrame / of1000;
  if (const double kernel = g_kernelFrames.Median(humans); kernel > 0) state.counters["vsKernel"] = perFrame / kernel;
}
BENCHMARK(CrowdFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void AllocationsPerFrame(benchmark::State& state) {
  bench::GameScenario& game = RunningGame(1000);
  const long long before = AllocationCount();
  for (auto _ : state) game.RunningFrame();
  state.counters["allocsPerFrame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  if (game.Crowd().Count() != 1000) state.SkipWithError("the crowd's count changed while it ran");
}
BENCHMARK(AllocationsPerFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

void AllocationsPerPortal(benchmark::State& state) {
  constexpr int PortalValue = 10;
  bench::GameScenario& game = NewRunningGame();
  game.GrowTo(100);
  game.WarmPool(PortalValue * static_cast<int>(state.max_iterations));
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = AllocationCount();
    game.Crowd().Apply(Game::CountPortal::OperationType::Add, PortalValue);
    game.RunningFrame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocsPerPortal"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  g_game.reset();
}
BENCHMARK(AllocationsPerPortal)->Iterations(50)->Unit(benchmark::kMicrosecond);

void NextLevel(benchmark::State& state) {
  bench::GameScenario& game = NewRunningGame();
  LevelManager& levels = *LevelManager::Default();
  Clock::time_point selected;
  const auto token = levels.OnLevelSelected.Add([&] { selected = Clock::now(); });
  for (auto _ : state) {
    const auto start = Clock::now();
    levels.NextLevel();
    state.SetIterationTime(std::chrono::duration<double>(selected - start).count());
    // The old level goes and the new leader is spawned, as in the frames after a tap on next.
    for (int i = 0; i < 3; ++i) game.GetScene().Step(bench::GameScenario::Step);
  }
  levels.OnLevelSelected.Remove(token);
  g_game.reset();
}
BENCHMARK(NextLevel)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartToFirstFrame(benchmark::State& state) {
  const std::string data = (std::filesystem::temp_directory_path() / ("crowdslide-bench-" + std::to_string(getpid()))).string();
  for (auto _ : state) {
    const bench::ProcessRun run = bench::RunProcess(CROWDSLIDE_BINARY, {"--headless", "--frames", "1", "--data-dir", data});
    if (run.exitCode != 0) {
      state.SkipWithError("crowdslide --headless --frames 1 failed");
      break;
    }
    state.SetIterationTime(run.seconds);
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(StartToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// A process of its own, since this one's peak holds every other benchmark's crowd. The child reads
// its own high-water mark: a spawned child's rusage would start from its parent's.
void PeakRss(benchmark::State& state) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string out = (std::filesystem::temp_directory_path() / ("crowdslide-rss-" + std::to_string(getpid()))).string();
  long peakKb = 0;
  for (auto _ : state) {
    const bench::ProcessRun run = bench::RunProcess(self, {RssChildFlag, std::to_string(state.range(0)), out});
    std::ifstream figure(out);
    if (run.exitCode != 0 || !(figure >> peakKb)) {
      state.SkipWithError("the crowd's process failed");
      break;
    }
  }
  std::filesystem::remove(out);
  state.counters["peakMB"] = static_cast<double>(peakKb) / 1024;
}
BENCHMARK(PeakRss)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The process PeakRss measures: ten seconds of a running crowd, then its VmHWM in kB to `out`.
int RunCrowdForRss(int humans, const char* out) {
  bench::GameScenario& game = RunningGame(humans);
  for (int i = 0; i < 600; ++i) game.RunningFrame();
  const bool kept = game.Crowd().Count() == humans;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) std::ofstream(out) << std::atol(line.c_str() + 6) << "\n";
  g_game.reset();
  return kept ? 0 : 1;
}

// Kept out of line, so that callgrind can count what happens inside it alone.
[[gnu::noinline]] void MeasuredFrames(const std::function<void()>& frame, int frames) {
  for (int i = 0; i < frames; ++i) frame();
}

int CountFrames(const std::string& what, int humans, int frames) {
  if (what == "kernel") {
    bench::CrowdKernel kernel = MakeKernel(humans);
    kernel.Step(bench::GameScenario::Step);
    MeasuredFrames([&] { kernel.Step(bench::GameScenario::Step); }, frames);
    benchmark::DoNotOptimize(kernel.Matrices().data());
  } else if (what == "crowd") {
    bench::GameScenario& game = RunningGame(humans);
    MeasuredFrames([&] { game.RunningFrame(); }, frames);
    if (game.Crowd().Count() != humans) return 1;
  } else {
    std::fprintf(stderr, "%s takes crowd or kernel, got '%s'\n", CountFramesFlag, what.c_str());
    return 2;
  }
  g_game.reset();
  std::printf("%d frames of %d humans\n", frames, humans);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], RssChildFlag) == 0) return RunCrowdForRss(std::atoi(argv[2]), argv[3]);
  if (argc == 5 && std::strcmp(argv[1], CountFramesFlag) == 0)
    return CountFrames(argv[2], std::max(1, std::atoi(argv[3])), std::max(1, std::atoi(argv[4])));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_game.reset();
  return 0;
}
