/*
 * Measures how hard each level is by letting a bot play it with a range of seeds. RunLevelReport
 * counts the levels in a probe scene, then calls PlayOnce for each level and seed and gathers the
 * results in one LevelRuns per level. The first seed's run also has ReadLevel note the gates,
 * hazards and track outline. Runs share the engine's global prefs, clock, random numbers and
 * input, so PlayOnce resets these before it builds a scene, and runs must follow one another. The
 * page is written once all levels are played.
 */
#include "devtools/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/Obstacles/Obstacle.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "LevelManager.h"
#include "UI/FinishCoinsCounter.h"
#include "devtools/AutoplayBot.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"

namespace devtools {
namespace {

constexpr int MaxFramesPerRun = 60 * 240;  // four minutes of game time: a run that long is stuck

// Takes a copy, so sorting leaves the caller's order alone. Empty input gives zero, and an even
// number of values gives the upper of the middle two: 1, 2, 3, 4 gives 3.
template <class T>
T Median(std::vector<T> values) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string Fixed(double v, int digits = 2) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

std::string MarkLabel(const Game::CountPortal::CountModifierPortal& portal) {
  using Game::CountPortal::OperationType;
  const char* sign = portal.OperationType == OperationType::Add        ? "+"
                     : portal.OperationType == OperationType::Remove   ? "-"
                     : portal.OperationType == OperationType::Multiply ? "x"
                                                                       : "/";
  return sign + std::to_string(portal.Value);
}

// The gates, hazards and the track's outline of the level now built.
void ReadLevel(engine::Scene& scene, LevelRuns& runs) {
  auto* crowd = scene.FindObjectOfType<Game::Player::PlayerCrowdHandler>();
  auto* follower = crowd ? crowd->GetGameObject().GetComponent<engine::track::TrackFollower>() : nullptr;
  const engine::track::Track* track = follower ? follower->GetTrack() : nullptr;
  // Without a crowd that follows a track there is nothing to measure positions against, so runs
  // stays as it was.
  if (!track) return;
  std::vector<LevelRuns::Mark> gates;
  for (auto* portal : scene.FindObjectsOfType<Game::CountPortal::CountModifierPortal>())
    gates.push_back({track->Project(portal->GetTransform().Position()), MarkLabel(*portal), false});
  // The gates of one row stand side by side: one mark, their labels together.
  std::sort(gates.begin(), gates.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  // Sorting lets each gate be compared with the last mark only. A mark keeps the position of its
  // first gate: 0.300 and 0.305 share one, while 0.312 starts another.
  for (const auto& g : gates) {
    if (!runs.marks.empty() && g.fraction - runs.marks.back().fraction < 0.01)
      runs.marks.back().label += " " + g.label;
    else
      runs.marks.push_back(g);
  }
  // Hazards are added after the gates, so a gate's label cannot be joined onto a hazard.
  for (auto* obstacle : scene.FindObjectsOfType<Game::Obstacles::Obstacle>())
    runs.marks.push_back({track->Project(obstacle->GetTransform().Position()), "hazard", true});
  // Gives 101 points at even fractions of the track, so that a fraction can be turned into an
  // index of the outline.
  for (int i = 0; i <= 100; ++i) {
    const engine::vec3 p = track->Evaluate(i / 100.0).position;
    runs.outline.emplace_back(p.x, p.z);
  }
}

struct RunResult {
  // Stays empty when the scene cannot be set up; RunLevelReport counts a run without an outcome as
  // lost.
  std::optional<AutoplayBot::Outcome> outcome;
  std::vector<int> counts;
};

RunResult PlayOnce(const SceneSetUp& setUp, int index, std::uint64_t seed, LevelRuns* readLevelInto) {
  // The prefs must be in place before setUp runs, since they carry the choice of level into the
  // new scene.
  engine::Prefs::DeleteAll();
  engine::Prefs::SetInt(LevelManager::PREFS_KEY_LEVEL_ID, index);
  engine::Prefs::SetInt(LevelManager::PREFS_KEY_LAST_INDEX, index);
  // Each run starts from the same clocks, so that a run repeats whatever ran before it.
  engine::Time::Reset();
  engine::Random::Seed(seed);
  engine::Input::Reset();
  RunResult result;
  // -1 marks a stretch not seen yet, which a real count of 0 must not be confused with.
  result.counts.assign(CountBins, -1);
  auto scene = std::make_unique<engine::Scene>();
  if (!setUp(*scene)) return result;
  AutoplayBot bot({.levels = 1, .checkLevels = false, .playerSeed = seed, .printLines = false});
  bool levelRead = false;
  for (int frame = 0; frame < MaxFramesPerRun && !bot.Finished(); ++frame) {
    engine::Input::BeginFrame();
    bot.BeforeStep(*scene, frame);
    // The bot can finish inside BeforeStep, and the scene is then not stepped again.
    if (bot.Finished()) break;
    scene->Step(1.0f / 60.0f);
    auto* crowd = scene->FindObjectOfType<Game::Player::PlayerCrowdHandler>();
    auto* follower = crowd ? crowd->GetGameObject().GetComponent<engine::track::TrackFollower>() : nullptr;
    // Frames in which the crowd is not moving along the track are left out of the counts.
    if (!follower || !follower->Follow()) continue;
    if (readLevelInto && !levelRead) ReadLevel(*scene, *readLevelInto), levelRead = true;
    // The clamp matters at the finish: 0.5 gives bin 20, but 1.0 gives 40, one past the end, and
    // becomes 39.
    const int bin = std::clamp(static_cast<int>(follower->Percent() * CountBins), 0, CountBins - 1);
    result.counts[static_cast<size_t>(bin)] = crowd->Count();
  }
  // A stretch passed between two frames keeps the count from before it; the stretches after the
  // last one reached (the crowd was lost) hold nobody.
  int last = 1;
  // Searching backwards finds the last stretch reached, and end lies just behind it. The counts
  // -1, 5, -1, 7, -1 become 1, 5, 5, 7, 0. If no stretch was reached, end is the beginning and all
  // become 0.
  const auto reached = std::find_if(result.counts.rbegin(), result.counts.rend(), [](int c) { return c >= 0; });
  const auto end = result.counts.begin() + (result.counts.rend() - reached);
  for (auto it = result.counts.begin(); it != result.counts.end(); ++it)
    *it = it >= end ? 0 : *it < 0 ? last : (last = *it);
  result.outcome = bot.LastOutcome();
  scene->Quit();
  return result;
}

}  // namespace

float LevelRuns::WinRate() const {
  if (wins.empty()) return 0;
  return static_cast<float>(std::count(wins.begin(), wins.end(), true)) / static_cast<float>(wins.size());
}

// The medians cover won runs only and are 0 when none was won. Two wins in three runs give a
// win_rate of 0.67.
std::string LevelRuns::JsonLine() const {
  return "{\"level\":" + std::to_string(level) + ",\"win_rate\":" + Fixed(WinRate()) +
         ",\"median_final_humans\":" + std::to_string(Median(finalHumans)) +
         ",\"median_multiplier\":" + std::to_string(Median(multipliers)) +
         ",\"median_reward\":" + std::to_string(Median(rewards)) + "}";
}

int RunLevelReport(int seeds, const std::string& page, const SceneSetUp& setUp) {
  std::vector<LevelRuns> levels;
  int count = 0;
  {
    auto probe = std::make_unique<engine::Scene>();
    if (!setUp(*probe)) return 1;
    if (LevelManager* manager = LevelManager::Default()) count = static_cast<int>(manager->Levels.size());
    probe->Quit();
  }
  for (int index = 0; index < count; ++index) {
    LevelRuns runs;
    runs.level = index + 1;
    for (int s = 1; s <= seeds; ++s) {
      std::fprintf(stderr, "\rlevel %d of %d, seed %d of %d   ", index + 1, count, s, seeds);
      std::fflush(stderr);
      // Only the first seed gets a place to store the level's layout; reading it again would add
      // the same marks twice.
      RunResult r = PlayOnce(setUp, index, static_cast<std::uint64_t>(s), s == 1 ? &runs : nullptr);
      const bool won = r.outcome && r.outcome->won;
      runs.wins.push_back(won);
      if (won) {
        runs.finalHumans.push_back(r.outcome->finalHumans);
        runs.multipliers.push_back(r.outcome->multiplier);
        runs.rewards.push_back(UI::FinishCoinsCounter::Reward(r.outcome->finalHumans, r.outcome->multiplier));
      }
      // Lost runs add their counts too, so wins and counts have one entry per seed in the same
      // order.
      runs.counts.push_back(std::move(r.counts));
    }
    std::fprintf(stderr, "\r%*s\r", 40, "");
    std::printf("%s\n", runs.JsonLine().c_str());
    // Flushed per level so that a reader of a pipe gets each line as soon as the level is done.
    std::fflush(stdout);
    levels.push_back(std::move(runs));
  }
  std::ofstream out(page, std::ios::binary | std::ios::trunc);
  out << LevelReportHtml(levels);
  // Flushing brings out write errors still hidden by the buffer, and the same test catches a file
  // that could not be opened.
  if (!out.flush()) {
    std::fprintf(stderr, "crowdslide: cannot write the level report %s\n", page.c_str());
    return 1;
  }
  return 0;
}

}  // namespace devtools
