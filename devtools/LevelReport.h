#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace devtools {

// What the player-mode bot made of one level over many seeds.
struct LevelRuns {
  struct Mark {
    double fraction;    // where along the track
    std::string label;  // "+10", "x2", or "hazard"
    bool hazard;
  };
  int level = 0;  // 1-based
  std::vector<bool> wins;
  std::vector<int> finalHumans, multipliers, rewards;  // of the won runs
  // Per seed, the crowd count at each of CountBins equal stretches of the track (the count the
  // crowd had when it was last seen in that stretch; 0 once it is gone).
  std::vector<std::vector<int>> counts;
  std::vector<Mark> marks;
  std::vector<std::pair<float, float>> outline;  // the track seen from above, x and z

  float WinRate() const;
  std::string JsonLine() const;
};

constexpr int CountBins = 40;

// The page of a report: per level the count along the track (median and spread over the seeds,
// with the gates and hazards where they stand), the win rate, the median reward and multiplier
// and a picture of the level from above, then the difficulty curve over all levels. Self-
// contained: inline SVG and CSS only.
std::string LevelReportHtml(const std::vector<LevelRuns>& levels);

// Fills a new scene as the game does; false (after logging) when it cannot.
using SceneSetUp = std::function<bool(engine::Scene&)>;

// Plays every level of the list `seeds` times with the player-mode bot, each run in a new scene
// that `setUp` fills, prints one JSON line per level, shows its progress on one updating line of
// stderr and writes the page into the file `page`. Returns the exit status.
int RunLevelReport(int seeds, const std::string& page, const SceneSetUp& setUp);

}  // namespace devtools
