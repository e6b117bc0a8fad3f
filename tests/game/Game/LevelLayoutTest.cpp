// The shipped levels laid out so that a player can play them: every hazard is seen in time and not
// hidden behind a gate, every row of gates has a way through for a crowd that has chosen well so
// far, and no two lone gates follow each other without a choice between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/CountPortal/CountPortalsDouble.h"
#include "Game/Obstacles/Obstacle.h"
#include "engine/core/Log.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider.h"
#include "engine/track/Track.h"
#include "engine/track/TrackPositioner.h"
#include "tests/game/Game/CrowdAssets.h"

using Game::CountPortal::CountModifierPortal;
using Game::CountPortal::OperationType;

namespace {

// From a gate's far side to the nearest reach of a hazard behind it, as a fraction of the track:
// some 4.7 m on the shortest level, about a second at the crowd's speed, so that a player who
// sees the hazard past the gate's label and divider still has time to steer round it.
constexpr double SightAfterGate = 0.035;
// A portal placed further than this from the middle of the track leaves room to pass beside it.
constexpr float BesidePortal = 0.5f;

struct Row {
  std::vector<CountModifierPortal*> portals;
  bool canPassBeside = false;
  double farSide = 0;  // the fraction of the back of its volumes
};

struct Hazard {
  std::string name;
  double at = 0;
  double nearest = 0;  // the fraction its volumes reach towards the crowd, swept round its middle
};

struct Layout {
  std::map<double, Row> rows;  // by the fraction the row stands at
  std::vector<Hazard> hazards;
};

std::vector<engine::vec3> Corners(const engine::physics::Collider& collider) {
  const engine::physics::Aabb box = engine::physics::Bounds(collider.WorldShape());
  std::vector<engine::vec3> corners;
  for (int i = 0; i < 8; ++i)
    corners.emplace_back(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
  return corners;
}

// A moving hazard turns or slides about its middle, so its reach is taken as the farthest any of
// its volumes stand from that middle, in every direction along the ground.
double NearestReach(engine::GameObject& object, const engine::track::Track& track, double at) {
  std::vector<engine::physics::Collider*> colliders;
  object.GetComponentsInChildren(colliders);
  const engine::vec3 middle = object.GetTransform().Position();
  float reach = 0;
  for (const auto* collider : colliders)
    for (const engine::vec3& corner : Corners(*collider))
      reach = std::max(reach, glm::length(engine::vec2(corner.x - middle.x, corner.z - middle.z)));
  return at - reach / track.Length();
}

double FarSide(engine::GameObject& object, const engine::track::Track& track) {
  std::vector<engine::physics::Collider*> colliders;
  object.GetComponentsInChildren(colliders);
  double far = 0;
  for (const auto* collider : colliders)
    for (const engine::vec3& corner : Corners(*collider)) far = std::max(far, track.Project(corner));
  return far;
}

Layout Read(engine::GameObject& level) {
  const auto& track = *level.GetComponent<engine::track::Track>();
  Layout layout;
  for (engine::Transform* child : level.GetTransform().Children()) {
    engine::GameObject& object = child->GetGameObject();
    const auto* placed = object.GetComponent<engine::track::TrackPositioner>();
    if (!placed) continue;
    std::vector<CountModifierPortal*> portals;
    object.GetComponentsInChildren(portals);
    std::vector<Game::Obstacles::Obstacle*> obstacles;
    object.GetComponentsInChildren(obstacles);
    if (!portals.empty()) {
      Row& row = layout.rows[placed->Percent()];
      row.portals.insert(row.portals.end(), portals.begin(), portals.end());
      const bool pair = object.GetComponent<Game::CountPortal::CountPortalsDouble>() != nullptr;
      row.canPassBeside = !pair && row.portals.size() == 1 && std::abs(placed->Offset().x) > BesidePortal;
      row.farSide = std::max(row.farSide, FarSide(object, track));
    } else if (!obstacles.empty()) {
      layout.hazards.push_back({object.Name(), placed->Percent(), NearestReach(object, track, placed->Percent())});
    }
  }
  return layout;
}

long long Applied(long long count, const CountModifierPortal& portal) {
  switch (portal.OperationType) {
    case OperationType::Add: return count + portal.Value;
    case OperationType::Remove: return std::max(count - portal.Value, 0LL);
    case OperationType::Multiply: return count * portal.Value;
    case OperationType::Divide: return count / portal.Value;
  }
  return count;
}

class LevelLayout : public crowd_test::CrowdAssets {
 protected:
  // Each shipped level, built in the real scene (a level's finish belongs to a level manager).
  template <class Check>
  void ForEachLevel(Check check) {
    engine::LogCapture log;
    ASSERT_TRUE(engine::data::LoadScene(*scene, "scene.json"));
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CROWDSLIDE_SOURCE_ASSETS) / "levels"))
      levels.push_back("levels/" + entry.path().filename().string());
    std::sort(levels.begin(), levels.end());
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
      SCOPED_TRACE(level);
      const engine::data::Template* t = engine::data::Assets::LoadTemplate(level);
      ASSERT_NE(t, nullptr);
      engine::GameObject* built = scene->Instantiate(*t);
      ASSERT_NE(built, nullptr);
      const Layout layout = Read(*built);
      EXPECT_FALSE(layout.rows.empty());
      check(layout);
      scene->Destroy(*built);
      Frames(1);
    }
    ExpectNoErrors(log);
  }
};

TEST_F(LevelLayout, EveryHazardStandsClearBehindTheGatesBeforeIt) {
  ForEachLevel([](const Layout& layout) {
    for (const Hazard& hazard : layout.hazards)
      for (const auto& [at, row] : layout.rows) {
        if (row.farSide > hazard.nearest) {
          // A hazard before these gates is seen in front of them, as long as it does not stand in them.
          EXPECT_LT(hazard.at, at) << hazard.name << " reaches back through the gates at " << at;
          continue;
        }
        EXPECT_GE(hazard.nearest - row.farSide, SightAfterGate)
            << hazard.name << " reaches to " << hazard.nearest << ", just behind the gates at " << at;
      }
  });
}

// A crowd starts as its leader alone and takes, row after row, the gate that leaves it largest.
TEST_F(LevelLayout, EveryRowLeavesAWayThroughForACrowdThatChoseWellAndNoLoneGatesFollowEachOther) {
  ForEachLevel([](const Layout& layout) {
    long long best = 1;
    double lastLone = -1;
    for (const auto& [at, row] : layout.rows) {
      long long next = row.canPassBeside ? best : 0;
      for (const CountModifierPortal* portal : row.portals) next = std::max(next, Applied(best, *portal));
      EXPECT_GT(next, 0) << "every way through the gates at " << at << " loses a crowd of " << best;
      best = std::max(next, 1LL);
      const bool lone = row.portals.size() == 1 && !row.canPassBeside;
      if (lone) {
        EXPECT_LT(lastLone, 0) << "the lone gates at " << lastLone << " and " << at << " follow each other";
        lastLone = at;
      } else {
        lastLone = -1;
      }
    }
  });
}

}  // namespace
