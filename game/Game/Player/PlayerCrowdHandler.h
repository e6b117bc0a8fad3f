#pragma once
#include <string>
#include <vector>

#include "Game/CountPortal/OperationType.h"
#include "Game/HumanComponents/HumanCollisionMembers.h"
#include "Game/HumanComponents/TubePlacements.h"
#include "Services/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/WorldTextLabel.h"

namespace Imported_Assets::Data_Holder {
class GameData;
}
namespace Game::HumanComponents {
class Human;
}
namespace Game::LevelFinish {
class Finish;
}

namespace Game::Player {

// Owns the crowd: its humans in the order they joined, the leader first, the count above the
// crowd and the "+N"/"-N" message after each change. Count portals apply their operation here;
// after each change the crowd is laid out in rings around the leader and scaled by its size.
// A human that touches an obstacle leaves the crowd; an empty crowd loses the level. At the
// finish every human flies up and merges into the leader, which then jumps into the pool.
class PlayerCrowdHandler : public Services::Singleton<PlayerCrowdHandler> {
 public:
  // No crowd grows beyond this many humans: every one is an object, a collider and a draw, and
  // a portal's number would otherwise take all the memory there is. A change past it is clamped.
  static constexpr int MaxHumans = 10000;

  HumanComponents::Human* CurrentOrigin() const { return _origin.Get(); }
  float CurrentCrowdRadius() const { return currentCrowdRadius_; }
  int Count() const { return static_cast<int>(_clones.size()); }
  const std::vector<engine::Ref<HumanComponents::Human>>& Clones() const { return _clones; }
  // The tube placements of the humans of Clones, at the same indices.
  const HumanComponents::TubePlacements& Placements() const { return placements_; }

  // The crowd's count when it first reached the finish; only the finish sequence writes it.
  int FinalHumansCount = 0;

  // Starts the crowd of a new level with its leader.
  void Construct(HumanComponents::Human& origin);
  void Apply(CountPortal::OperationType operationType, int value);

  void Start() override;
  // Places every human of the crowd in one pass.
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<PlayerCrowdHandler>& b);

 private:
  void AddHumans();
  void RemoveHumans();
  void MultiplyHumans();
  void DivideHumans();
  void AddHuman();
  void Enlist(HumanComponents::Human& human);
  void RemoveHuman(HumanComponents::Human& human);
  bool TryLoseLevel();
  void TryHandleObstacle(const HumanComponents::HumanCollisionMembers& collisionMembers);
  void UpdateCountText();
  void UpdateValueText(CountPortal::OperationType operationType, int value);
  void DelayedEnableCountCanvas();
  engine::Routine EnableCountCanvasLater();
  void OnCloneTriggerEnter(HumanComponents::HumanCollisionMembers collisionMembers);
  void TryHandleFinish(const HumanComponents::HumanCollisionMembers& collisionMembers);
  void OnFinishReachedFirstTime(LevelFinish::Finish& finish);
  void OnClonePreparedToSplash(HumanComponents::Human& clone);
  void StartSplash();
  void PlaceHumans();
  void UpdateScales();
  const Imported_Assets::Data_Holder::GameData& Tuning() const;

  engine::Ref<engine::GameObject> _countCanvas;
  engine::Ref<engine::ui::WorldTextLabel> _countText;
  engine::Ref<engine::ui::WorldTextLabel> _changedValueText;
  CountPortal::OperationType _operationType = CountPortal::OperationType::Add;
  int _value = 0;
  const Imported_Assets::Data_Holder::GameData* _gameData = nullptr;
  engine::Ref<HumanComponents::Human> _origin;
  std::vector<engine::Ref<HumanComponents::Human>> _clones;
  // The tube placement of each human of _clones, at the same index: the frame's pass reads only these.
  HumanComponents::TubePlacements placements_;
  // Empty again once the level of the finish is replaced.
  engine::Ref<LevelFinish::Finish> _finish;
  int _preparedHumansCount = 0;
  float currentCrowdRadius_ = 0;
  bool capLogged_ = false;  // the cap is said once
};

}  // namespace Game::Player
