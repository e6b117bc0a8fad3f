/*
 * Polls the crowd's follower on each update and passes its progress to the shared health bar,
 * while the two labels are rewritten at start and at each level selection. Two values carry state
 * between updates: inProcess_ holds the seconds spent in the Process state, and fed_ holds the
 * value last given to the bar. The singletons are looked up afresh each time, and a missing one
 * just skips the work.
 */
#include "UI/LevelProgressFeed.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "LevelManager.h"
#include "Quill/UI/Elements/PlayerHealthBar.h"
#include "Quill/UI/Main/UIManager.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/track/TrackFollower.h"
#include "engine/ui/TextLabel.h"

namespace UI {

using Quill::UI::Elements::PlayerHealthBar;
using Quill::UI::Main::UIManager;
using Quill::UI::Main::UIState;

void LevelProgressFeed::Start() {
  if (LevelManager* levels = LevelManager::Default())
    levels->OnLevelSelected.Add(this, &LevelProgressFeed::ShowLevelNumbers);
  // Fills the labels at once instead of leaving them until the next selection.
  ShowLevelNumbers();
}

void LevelProgressFeed::ShowLevelNumbers() {
  const LevelManager* levels = LevelManager::Default();
  if (!levels) return;
  const int count = levels->CurrentLevelCount();
  if (_fromLevelText) _fromLevelText->SetText(std::to_string(count));
  if (_toLevelText) _toLevelText->SetText(std::to_string(count + 1));
}

// Rescales the follower's percent so that its start position counts as 0: with a start of 0.2 and
// a percent of 0.6 the result is 0.4 / 0.8 = 0.5.
float LevelProgressFeed::CrowdProgress() const {
  if (!_crowdFollower) return 0;
  const double start = _crowdFollower->StartPosition();
  const double span = 1.0 - start;
  // A start at or past the end leaves no distance to divide by, so the run counts as complete.
  if (span <= 0) return 1;
  return static_cast<float>(std::clamp((_crowdFollower->Percent() - start) / span, 0.0, 1.0));
}

void LevelProgressFeed::Update() {
  const auto& ui = UIManager::Default();
  const auto& bar = PlayerHealthBar::Default();
  if (!ui || !bar) return;
  if (ui->CurentState() != UIState::Process) {
    // Restarts the wait, so that the next run gets its full _growTime again.
    inProcess_ = 0;
    // Once fed_ is 0 the bar is left alone, so it is emptied once and not on every update of the
    // start screen.
    if (ui->CurentState() == UIState::Start && fed_ != 0) {
      bar->ChangeValue(0);
      fed_ = 0;
    }
    return;
  }
  inProcess_ += engine::Time::DeltaTime();
  if (inProcess_ < _growTime) return;
  const float progress = CrowdProgress();
  // Compares with the last value fed, not with the last frame's, so slow movement adds up: after
  // 0.5 a step of 0.002 skips 0.501 but feeds 0.5025.
  if (std::abs(progress - fed_) < _step) return;
  bar->ChangeValue(progress);
  fed_ = progress;
}

void LevelProgressFeed::Reflect(engine::data::TypeBuilder<LevelProgressFeed>& b) {
  b.Field("_crowdFollower", &LevelProgressFeed::_crowdFollower, {.help = "The crowd's track follower."})
      .Field("_fromLevelText", &LevelProgressFeed::_fromLevelText, {.help = "Shows this level's number."})
      .Field("_toLevelText", &LevelProgressFeed::_toLevelText, {.help = "Shows the next level's number."})
      .Field("_growTime", &LevelProgressFeed::_growTime,
             {.help = "Seconds after the run starts before the bar is fed: the length of its grow-in."})
      .Field("_step", &LevelProgressFeed::_step, {.help = "The least change of progress that slides the bar."});
}

}  // namespace UI
