#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Everything the command line can set.
struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool printStats = false;
  bool autoplay = false;
  bool checkLevels = false;
  bool resetProgress = false;
  bool traceCounts = false;
  bool verbose = false;  // information lines on the terminal too
  int levels = 1;  // with --autoplay
  int crowd = 0;   // 0: the crowd the level gives
  std::string levelReport;  // the page --level-report writes
  int seeds = 30;  // with --level-report
  std::string assets;  // empty: the source tree's or the installed assets folder
  std::string dataDir;  // empty: the user's data folder
  std::string scene = "scene.json";
  std::string exportSchema;
  std::string screenshot;
  std::string record;  // file the pointer events of the run are written to
  std::string replay;  // file of pointer events played in place of the mouse
  std::string author;  // an authoring command to run on the assets instead of the game
  int frames = -1;  // -1: until the window closes
  std::optional<std::uint64_t> seed;
  int width = 540;
  int height = 960;
};

// Parses argv; throws UsageError with a one-line message on a bad command line.
Options ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

struct UsageError {
  std::string message;
};

}  // namespace app
