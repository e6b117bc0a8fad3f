#include "devtools/AutoplaySteering.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/HumanComponents/Human.h"
#include "Game/Obstacles/Obstacle.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"
#include "engine/track/Track.h"

namespace devtools {
namespace {

using engine::vec3;

constexpr float GateAhead = 30;      // world units ahead in which the bot reads the gates
constexpr float ObstacleAhead = 14;  // and the obstacles
constexpr float RowDepth = 2;        // gates this close along the track form one row
constexpr float HumanReach = 0.4f;   // a human's contact radius at its largest, and a margin
constexpr float SweepRange = 40;     // moving obstacles are watched from this far ahead
constexpr float PlaceStep = 0.05f;   // sideways resolution of the search for a place

int Apply(Game::CountPortal::OperationType op, int value, int count) {
  using Op = Game::CountPortal::OperationType;
  const long long n = count;
  long long r = n;
  switch (op) {
    case Op::Add: r = n + value; break;
    case Op::Remove: r = n - value; break;
    case Op::Multiply: r = n * value; break;
    case Op::Divide: r = value != 0 ? n / value : n; break;
  }
  return static_cast<int>(std::clamp<long long>(r, 0, 1'000'000));
}

// The crowd's place on its track, the track's frame there, and how the crowd stands around its
// follower.
struct CrowdView {
  const engine::track::Track* track = nullptr;
  double here = 0;
  float length = 1;
  float offset = 0;  // the follower's sideways offset now
  float limit = 0;   // and the largest it may take
  int count = 1;
  float shift = 0;  // the middle of the humans, sideways from the follower
  float half = 0;   // half the crowd's width, with a human's reach

  // Distance ahead along the track and sideways offset of a world point.
  std::pair<float, float> Locate(vec3 point) const {
    const double fraction = track->Project(point, here);
    const engine::track::TrackSample s = track->Evaluate(fraction);
    return {static_cast<float>((fraction - here) * length), glm::dot(point - s.position, s.right)};
  }
};

// A sideways stretch the crowd should keep out of, and how much it matters.
struct Span {
  float from, to, weight;
};

float Overlap(float a0, float a1, const Span& s) { return std::max(0.0f, std::min(a1, s.to) - std::max(a0, s.from)); }

std::optional<CrowdView> SeeCrowd(engine::Scene& scene) {
  const auto sides = scene.FindObjectsOfType<Game::Player::PlayerFollowerSideMotion>();
  const auto handlers = scene.FindObjectsOfType<Game::Player::PlayerCrowdHandler>();
  if (sides.empty() || handlers.empty()) return std::nullopt;
  const Game::Player::PlayerFollowerSideMotion& side = *sides.front();
  CrowdView view;
  view.track = side.TrackFollower().GetTrack();
  if (!view.track) return std::nullopt;
  view.here = side.TrackFollower().Percent();
  view.length = std::max(view.track->Length(), 1.0f);
  view.offset = side.CurrentSideOffset();
  view.limit = side.CurrentMaxSideOffset();

  // The humans stand around their follower, not on it: the rings drift with every re-formation.
  const Game::Player::PlayerCrowdHandler& crowd = *handlers.front();
  view.count = std::max(1, crowd.Count());
  float lo = 0, hi = 0;
  bool any = false;
  for (const auto& human : crowd.Clones()) {
    if (!human) continue;
    const float x = human->GetTransform().LocalPosition().x;
    lo = any ? std::min(lo, x) : x;
    hi = any ? std::max(hi, x) : x;
    any = true;
  }
  view.shift = (lo + hi) * 0.5f;
  view.half = (hi - lo) * 0.5f + HumanReach;
  return view;
}

// Where the best gate of the nearest row wants the crowd's centre (0 when no gate is ahead);
// a gate that would shrink the crowd becomes a stretch to keep out of, unless its row offers
// nothing better.
float GateTarget(engine::Scene& scene, const CrowdView& view, std::vector<Span>& spans) {
  struct Gate {
    float distance, x;
    int result;
  };
  std::vector<Gate> gates;
  for (auto* portal : scene.FindObjectsOfType<Game::CountPortal::CountModifierPortal>()) {
    const auto* volume = portal->GetGameObject().GetComponent<engine::physics::Collider>();
    if (!volume || !volume->Enabled()) continue;
    const auto [distance, x] = view.Locate(portal->GetTransform().Position());
    if (distance > -view.half && distance < GateAhead)
      gates.push_back({distance, x, Apply(portal->OperationType, portal->Value, view.count)});
  }
  if (gates.empty()) return 0;
  const float nearest =
      std::min_element(gates.begin(), gates.end(), [](auto& a, auto& b) { return a.distance < b.distance; })->distance;
  const Gate* best = nullptr;
  int inRow = 0;
  for (const Gate& g : gates)
    if (g.distance < nearest + RowDepth) {
      ++inRow;
      if (!best || g.result > best->result) best = &g;
    }
  for (const Gate& g : gates)
    if (g.distance < nearest + RowDepth && g.result < view.count && (&g != best || inRow == 1))
      spans.push_back({g.x - 1.5f, g.x + 1.5f, 5});
  return best->result >= view.count || inRow > 1 ? best->x : 0;
}

// The place for the crowd's centre that costs least: overlap with what is in the way first,
// then the distance from where the gates want it.
float CheapestCentre(const CrowdView& view, const std::vector<Span>& spans, float want) {
  float bestCentre = view.shift + std::clamp(want - view.shift, -view.limit, view.limit);
  float bestCost = 1e30f;
  for (float s = -view.limit; s <= view.limit + 1e-4f; s += PlaceStep) {
    const float c = s + view.shift;
    float cost = std::abs(c - want);
    for (const Span& span : spans) cost += span.weight * Overlap(c - view.half, c + view.half, span);
    if (cost < bestCost - 1e-4f) {
      bestCost = cost;
      bestCentre = c;
    }
  }
  return bestCentre;
}

// The obstacles close ahead as stretches to keep out of, the nearer the more. Moving ones are
// watched from further ahead, and block the whole stretch they have been seen to sweep.
void AvoidObstacles(engine::Scene& scene, const CrowdView& view, AutoplaySteering::Sweeps& sweeps,
                    std::vector<Span>& spans) {
  std::vector<engine::physics::Collider*> volumes;
  for (auto* obstacle : scene.FindObjectsOfType<Game::Obstacles::Obstacle>()) {
    volumes.clear();
    obstacle->GetGameObject().GetComponentsInChildren(volumes);
    for (auto* volume : volumes) {
      if (!volume->Enabled()) continue;
      const engine::physics::Aabb box = engine::physics::Bounds(volume->WorldShape());
      const vec3 centre = (box.min + box.max) * 0.5f;
      const vec3 extent = (box.max - box.min) * 0.5f;
      const auto [distance, x] = view.Locate(centre);
      if (distance < -view.half - 1 || distance > SweepRange) continue;
      const vec3 right = view.track->Evaluate(view.track->Project(centre, view.here)).right;
      const float width = std::abs(extent.x * right.x) + std::abs(extent.y * right.y) + std::abs(extent.z * right.z);
      auto [it, fresh] = sweeps.try_emplace(volume, AutoplaySteering::Sweep{x - width, x + width, centre});
      AutoplaySteering::Sweep& sweep = it->second;
      if (!fresh && glm::distance(sweep.lastCentre, centre) > 1e-4f) sweep.moving = true;
      sweep.lastCentre = centre;
      sweep.from = sweep.moving ? std::min(sweep.from, x - width) : x - width;
      sweep.to = sweep.moving ? std::max(sweep.to, x + width) : x + width;
      if (distance < ObstacleAhead) spans.push_back({sweep.from, sweep.to, 10 + ObstacleAhead - distance});
    }
  }
}

}  // namespace

std::optional<AutoplaySteering::Aim> AutoplaySteering::Choose(engine::Scene& scene) {
  const std::optional<CrowdView> view = SeeCrowd(scene);
  if (!view) return std::nullopt;
  std::vector<Span> spans;
  const float want = GateTarget(scene, *view, spans);
  AvoidObstacles(scene, *view, sweeps_, spans);
  const float centre = CheapestCentre(*view, spans, want);
  return Aim{std::clamp(centre - view->shift, -view->limit, view->limit), view->offset};
}

}  // namespace devtools
