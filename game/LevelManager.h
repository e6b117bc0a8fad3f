#pragma once
#include <string>
#include <vector>

#include "Level.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

// Holds the level list, builds the level to play under its own object, keeps the player's
// progress in the stored settings and owns the level events the rest of the game listens to.
class LevelManager : public engine::Component {
 public:
  static constexpr const char* PREFS_KEY_LEVEL_ID = "CurrentLevelCount";
  static constexpr const char* PREFS_KEY_LAST_INDEX = "LastLevelIndex";

  // Published while the scene is being built, before any component's Awake, so every component
  // may subscribe in its own Awake. Null once the manager is destroyed.
  LevelManager();
  static LevelManager* Default() { return _default.Get(); }

  // The 1-based number of the level being played.
  int CurrentLevelCount() const;

  void SelectLevel(int levelIndex, bool indexCheck);
  void StartLevel();
  void WinLevel();
  void LoseLevel();
  void RestartLevel();
  void NextLevel();
  void PrevLevel();
  void ClearListAtIndex(int levelIndex);
  void SendStart();
  void SendRestart();
  void SendComplete();

  bool editorMode = false;
  int CurrentLevelIndex = 0;
  std::vector<Level> Levels;

  engine::Event<> OnLevelSelected;
  engine::Event<> OnLevelStarted;
  engine::Event<> OnHumanThrowOut;
  engine::Event<> OnFinishReached;
  engine::Event<> OnSplashStarted;
  engine::Event<> OnSplash;
  engine::Event<> OnLevelLose;
  engine::Event<> OnLevelWin;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static void Reflect(engine::data::TypeBuilder<LevelManager>& b);

 private:
  int GetCorrectedIndex(int levelIndex) const;
  void SelLevelParams(const Level& level);
  void ClearChilds();
  static int StoredCount();
  static std::string ProgressionLabel();

  static inline engine::Ref<LevelManager> _default;
};
