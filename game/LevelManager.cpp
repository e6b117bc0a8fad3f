/*
 * Chooses a level, replaces the one in the scene and tells the rest of the game through events. A
 * stored counter of completed levels drives the choice outside editor mode, and NextLevel raises
 * it before selecting. Starting, winning and losing leave the level in place: they only report,
 * switch the UI state or raise an event. The index last played is stored separately when the
 * manager goes away.
 */
#include "LevelManager.h"

#include <limits>

#include "Quill/UI/Main/UIManager.h"
#include "Services/AnalyticsClient.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/visual/Sky.h"

using engine::Prefs;
using Quill::UI::Main::UIManager;
using Quill::UI::Main::UIState;
using Services::ProgressionStatus;

namespace {

// Saturating steps: a counter or an authored index at the limit must not overflow.
int PlusOne(int value) { return value == std::numeric_limits<int>::max() ? value : value + 1; }
int MinusOne(int value) { return value == std::numeric_limits<int>::min() ? value : value - 1; }

void Send(ProgressionStatus status, const char* logName, const std::string& label) {
  Services::AnalyticsClient::Current().AddProgressionEvent(status, label);
  engine::Log::Info(std::string("Send GA Event ") + logName + " " + label);
}

}  // namespace

// Published on construction, so the instance can be found before its Awake has run.
LevelManager::LevelManager() { _default = this; }

int LevelManager::StoredCount() {
  const int count = Prefs::GetInt(PREFS_KEY_LEVEL_ID, 0);
  if (count >= 0) return count;
  // A negative counter would pass the "count - 1" test below and index before the list, on every
  // start: it is out of range, mended once to the first level.
  engine::Log::Error(std::string("stored \"") + PREFS_KEY_LEVEL_ID + "\" is " + std::to_string(count) +
                     ", below 0; counted as 0");
  Prefs::SetInt(PREFS_KEY_LEVEL_ID, 0);
  return 0;
}

// The counter starts at 0 while levels are numbered from 1: a stored 4 means level 5 is being
// played.
int LevelManager::CurrentLevelCount() const { return PlusOne(StoredCount()); }

void LevelManager::Awake() {
  // Has to precede the selection, since GetCorrectedIndex branches on it.
  editorMode = false;
  SelectLevel(Prefs::GetInt(PREFS_KEY_LAST_INDEX, 0), true);
}

void LevelManager::SelectLevel(int levelIndex, bool indexCheck) {
  if (indexCheck) levelIndex = GetCorrectedIndex(levelIndex);
  const Level& entry = engine::At(Levels, levelIndex);
  // An entry without a template changes nothing: the old level, the index and the listeners are
  // left alone.
  if (!entry.LevelPrefab) {
    engine::Log::Info("<color=red>There is no prefab attached!</color>");
    return;
  }
  SelLevelParams(entry);
  CurrentLevelIndex = levelIndex;
  // Raised last, so handlers find the new level built and its index set.
  OnLevelSelected.Raise();
}

// Outside editor mode the index passed in is not used; the stored counter decides.
int LevelManager::GetCorrectedIndex(int levelIndex) const {
  const int count = static_cast<int>(Levels.size());
  // With 5 levels, 1 to 4 pass and everything else becomes 0, so stepping past the last level
  // wraps to the first.
  if (editorMode) return levelIndex >= 1 && levelIndex <= count - 1 ? levelIndex : 0;
  // Levels are played in list order until each has been completed once, then at random, never
  // the same index twice in a row.
  const int c = StoredCount();
  // With 5 levels, counters 0 to 4 are the index itself; from 5 on the choice is random.
  if (c <= count - 1) return c;
  // With a single level the loop below could never find a different index and would not end.
  if (count < 2) return engine::Random::Range(0, count);
  int index;
  do index = engine::Random::Range(0, count);
  while (index == CurrentLevelIndex);
  return index;
}

void LevelManager::SelLevelParams(const Level& level) {
  if (level.LevelPrefab) {
    // Clearing comes first: afterwards the walk would also find the new level and destroy it.
    ClearChilds();
    GetGameObject().GetScene().Instantiate(*level.LevelPrefab, &GetTransform());
  }
  if (level.SkyboxMaterial) GetGameObject().GetScene().Service<engine::visual::Sky>().SetCurrent(level.SkyboxMaterial);
}

void LevelManager::ClearChilds() {
  // Destruction waits for the end of the frame, so the walk sees every child.
  engine::Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    engine::GameObject& child = t.GetChild(i).GetGameObject();
    // Children without "Level" in their name survive a level change.
    if (child.Name().find("Level") != std::string::npos) child.GetScene().Destroy(child);
  }
}

void LevelManager::StartLevel() {
  SendStart();
  OnLevelStarted.Raise();
}

void LevelManager::WinLevel() {
  UIManager::Default()->SetCurentState(UIState::Win);
  OnLevelWin.Raise();
}

void LevelManager::LoseLevel() {
  UIManager::Default()->SetCurentState(UIState::Fail);
  OnLevelLose.Raise();
}

void LevelManager::RestartLevel() {
  SendRestart();
  // Skips the index correction, which could pick another level at random; a restart must rebuild
  // the same one.
  SelectLevel(CurrentLevelIndex, false);
}

void LevelManager::NextLevel() {
  // Sent before the counter rises, so the label names the level just finished: with a stored 4 it
  // is "5", and only then is 5 stored for the selection to read.
  SendComplete();
  if (!editorMode) Prefs::SetInt(PREFS_KEY_LEVEL_ID, PlusOne(StoredCount()));
  SelectLevel(PlusOne(CurrentLevelIndex), true);
}

void LevelManager::PrevLevel() { SelectLevel(MinusOne(CurrentLevelIndex), true); }

// The entry stays in the list without its template, so the other levels keep their indices.
void LevelManager::ClearListAtIndex(int levelIndex) { engine::At(Levels, levelIndex).LevelPrefab = nullptr; }

std::string LevelManager::ProgressionLabel() { return std::to_string(PlusOne(StoredCount())); }

void LevelManager::SendStart() { Send(ProgressionStatus::Start, "Start", ProgressionLabel()); }

void LevelManager::SendRestart() { Send(ProgressionStatus::Fail, "Fail", ProgressionLabel()); }

void LevelManager::SendComplete() { Send(ProgressionStatus::Complete, "Complete", ProgressionLabel()); }

void LevelManager::OnDestroy() { Prefs::SetInt(PREFS_KEY_LAST_INDEX, CurrentLevelIndex); }

void LevelManager::OnApplicationQuit() { Prefs::SetInt(PREFS_KEY_LAST_INDEX, CurrentLevelIndex); }

void LevelManager::Reflect(engine::data::TypeBuilder<LevelManager>& b) {
  b.Field("CurrentLevelIndex", &LevelManager::CurrentLevelIndex,
          {.help = "The index a random choice avoids at the first start once every level is done."})
      .Field("Levels", &LevelManager::Levels, {.help = "Every level, in the order they are first played."});
}
