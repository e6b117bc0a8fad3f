#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devtools/AutoplaySteering.h"
#include "devtools/FrameDriver.h"
#include "devtools/PlayerLikeAim.h"
#include "devtools/SoakSummary.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace devtools {

// Plays in place of the player through the same pointer input a finger gives: taps the start
// button, drags the crowd towards the better gate of the row ahead and around obstacles, taps
// next or restart, and prints one JSON line per level played.
class AutoplayBot : public FrameDriver {
 public:
  struct Settings {
    int levels = 1;          // levels to play, counting every attempt
    bool checkLevels = false;  // play each level of the list once, retrying a loss a few times
    // Steer like a person (see PlayerLikeAim), with this seed for its slips.
    std::optional<std::uint64_t> playerSeed;
    bool printLines = true;  // one JSON line per level and the closing summary
  };
  struct Outcome {
    bool won = false;
    int level = 0;
    int index = 0;
    int finalHumans = 0;
    int multiplier = 0;
    float seconds = 0;
    int errors = 0;  // error lines logged while the level was played
  };
  explicit AutoplayBot(Settings settings);
  ~AutoplayBot() override;
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  // Feeds the pointer for the coming frame.
  void BeforeStep(engine::Scene& scene, int frame) override;
  bool Finished() const override { return finished_; }
  // 0, or 1 when a checked level failed to load or could not be won. A check fails on any error
  // logged, those of loading the scene included: a broken level file is left out of the list
  // before any level is played.
  int ExitCode() const override;

  // The level reported last.
  const std::optional<Outcome>& LastOutcome() const { return last_; }

 private:
  void Subscribe();
  void Unsubscribe();
  void TapButton(engine::Scene& scene);
  void Steer(engine::Scene& scene);
  void Report(const Outcome& outcome);
  // Ends the run; a plain autoplay prints its summary line.
  void Finish();
  void Tap(engine::vec2 position);
  static int PoolHumans();

  Settings settings_;
  bool subscribed_ = false;
  engine::Event<>::Token started_{}, won_{}, lost_{};
  bool finished_ = false;
  bool failed_ = false;
  int played_ = 0;
  int attempts_ = 0;      // losses in a row on the level being checked
  int checkedLevels_ = 0;

  float startTime_ = 0;
  int startErrors_ = 0;
  Outcome running_;
  std::optional<Outcome> pending_;  // the level ended; reported when the bot moves on
  float nextTapTime_ = 0;
  bool releaseNext_ = false;
  engine::vec2 tapPosition_{0};
  bool dragging_ = false;
  engine::vec2 pointer_{0};
  float lastProgress_ = 0;  // real time when a level last ended
  AutoplaySteering steering_;
  std::unique_ptr<PlayerLikeAim> player_;
  std::optional<Outcome> last_;
  SoakSummary summary_;
};

}  // namespace devtools
