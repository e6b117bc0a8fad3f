#pragma once
// The real game, headless and without a renderer: the shipped scene with its first level, started
// the way a player starts it and with its crowd grown through the crowd handler's own Apply.
#include <memory>
#include <vector>

#include "engine/core/Scene.h"

namespace Game::Player {
class PlayerCrowdHandler;
}
namespace engine::track {
class TrackFollower;
}

namespace bench {

class GameScenario {
 public:
  static constexpr float Step = 1.0f / 60.0f;

  // Loads the scene with fresh clocks and in-memory stored settings; throws if it cannot.
  GameScenario();
  ~GameScenario();
  GameScenario(const GameScenario&) = delete;
  GameScenario& operator=(const GameScenario&) = delete;

  engine::Scene& GetScene() { return *scene_; }
  Game::Player::PlayerCrowdHandler& Crowd() const;
  engine::track::TrackFollower& CrowdFollower() const;

  // Taps the start button and steps until the crowd runs along the track.
  void StartRunning();
  // Adds humans through an Add portal's operation until the crowd counts `count`.
  void GrowTo(int count);
  // Copies of the human template made and put back in the pool, so the next `count` humans a
  // portal adds are taken from it.
  void WarmPool(int count);
  // One frame of the running crowd. Before it would reach the first portal the crowd is put back
  // to where it started, so the count never changes.
  void RunningFrame();

 private:
  std::unique_ptr<engine::Scene> scene_;
  double startPercent_ = 0;
  double firstPart_ = 1;  // fraction of the first portal or obstacle
  std::vector<engine::track::TrackFollower*> playerFollowers_;
};

}  // namespace bench
