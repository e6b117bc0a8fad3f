/*
 * Plays the game through its pointer: before each scene step it presses, drags or releases
 * engine::Input as a finger would. LevelManager's events only record how a level went, and the
 * stepping code acts on that record later. While the UI state is Process it steers the crowd; in
 * other states it lifts the finger, waits, prints the stored outcome and taps a panel button. The
 * start event must come before the win or lose event, because the end handlers measure against the
 * values it saved. Once the report sets finished_, later steps leave the pointer alone.
 */
#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/LevelFinish/Stair.h"
#include "Game/Obstacles/Obstacle.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "LevelManager.h"
#include "Quill/UI/Elements/SwitchPanelButton.h"
#include "Quill/UI/Main/UIManager.h"
#include "Services/Wallet/PlayerWallet.h"
#include "UI/FinishCoinsCounter.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

using engine::vec2;
using engine::vec3;
using Quill::UI::Main::UIState;

constexpr int CheckAttempts = 3;     // losses in a row before a checked level counts as unwinnable
constexpr float LookAhead = 30;      // world units ahead in which the bot reads the gates
constexpr float ObstacleAhead = 14;  // and the obstacles
constexpr float WinScreenWait = 4;   // seconds on the win screen: the reward is counted up first
constexpr float FailScreenWait = 1.5f;

LevelManager* Manager() { return LevelManager::Default(); }

// Predicts the crowd after a gate, so that gates can be compared before one is reached. The result
// is held to 0..1,000,000: 40 humans through Remove 50 give 0, not -10. Division drops the
// remainder, and a divisor of 0 leaves the count as it was.
int Apply(Game::CountPortal::OperationType op, int value, int count) {
  using Op = Game::CountPortal::OperationType;
  // The sums are done in 64 bits, since a large count times a large value would overflow an int
  // before the clamp could act.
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

// The crowd's place on its track, and the track's frame there.
struct TrackView {
  // Must be set before Locate or Right is called; Steer returns early when there is no track.
  const engine::track::Track* track = nullptr;
  double here = 0;
  float length = 1;

  // Distance ahead along the track and sideways offset of a world point.
  std::pair<float, float> Locate(vec3 point) const {
    const double fraction = track->Project(point, here);
    const engine::track::TrackSample s = track->Evaluate(fraction);
    // Fractions become world units through the length: at 0.25 of a 200-unit track, a point at
    // 0.30 is 10 units ahead. Points behind come out negative. The sideways part is positive
    // towards the track's right at the point's own place, so curves are allowed for.
    return {static_cast<float>((fraction - here) * length), glm::dot(point - s.position, s.right)};
  }
  vec3 Right() const { return track->Evaluate(here).right; }
};

// A blocked sideways interval. Its ends count as free, as FreePlace compares strictly.
struct Span {
  float from, to;
};

// The nearest sideways place to `want` inside ±limit that no span covers.
float FreePlace(float want, float limit, const std::vector<Span>& blocked) {
  auto free = [&](float x) {
    if (x < -limit || x > limit) return false;
    return std::none_of(blocked.begin(), blocked.end(), [&](const Span& s) { return x > s.from && x < s.to; });
  };
  if (free(want)) return want;
  // If `want` is blocked, the nearest free place lies just beside some span, so those edges are
  // tried along with the centre and both limits. With want 0, limit 3 and a span from -1 to 2,
  // -1.05 wins over 2.05.
  std::vector<float> candidates{-limit, 0, limit};
  for (const Span& s : blocked) {
    candidates.push_back(s.from - 0.05f);
    candidates.push_back(s.to + 0.05f);
  }
  // Stays the answer when no candidate is free, so a fully blocked track leaves the wish
  // unchanged.
  float best = want;
  float bestDistance = 1e9f;
  for (float c : candidates)
    if (free(c) && std::abs(c - want) < bestDistance) {
      best = c;
      bestDistance = std::abs(c - want);
    }
  return best;
}

}  // namespace

// The handlers capture `this`, so they must be gone from the manager before the bot is.
AutoplayBot::~AutoplayBot() { Unsubscribe(); }

void AutoplayBot::Subscribe() {
  LevelManager* manager = Manager();
  // Called before every step, so it keeps trying until a manager exists and then subscribes once.
  if (subscribed_ || !manager) return;
  subscribed_ = true;
  started_ = manager->OnLevelStarted.Add([this] {
    LevelManager* m = Manager();
    running_ = Outcome{};
    running_.level = m->CurrentLevelCount();
    running_.index = m->CurrentLevelIndex;
    startTime_ = engine::Time::GameTime();
    // Log's error count keeps running across levels; the level's own errors are the difference
    // from this mark.
    startErrors_ = engine::Log::ErrorCount();
  });
  // Copied into both handlers below, which differ only in the result they pass.
  auto end = [this](bool won) {
    Outcome o = running_;
    o.won = won;
    o.seconds = engine::Time::GameTime() - startTime_;
    o.errors = engine::Log::ErrorCount() - startErrors_;
    if (won) {
      for (auto* handler : engine::Scene::Current()->FindObjectsOfType<Game::Player::PlayerCrowdHandler>())
        o.finalHumans = handler->FinalHumansCount;
      o.multiplier = Game::LevelFinish::Stair::FinalMultiplierValue;
    }
    // Only stored here. BeforeStep prints it after the end screen's wait, so that the balance is
    // read then and not at the moment of the win.
    pending_ = o;
  };
  won_ = manager->OnLevelWin.Add([end] { end(true); });
  lost_ = manager->OnLevelLose.Add([end] { end(false); });
}

void AutoplayBot::Unsubscribe() {
  LevelManager* manager = Manager();
  if (!subscribed_ || !manager) return;
  manager->OnLevelStarted.Remove(started_);
  manager->OnLevelWin.Remove(won_);
  manager->OnLevelLose.Remove(lost_);
  subscribed_ = false;
}

void AutoplayBot::Tap(vec2 position) {
  engine::Input::Press(position);
  tapPosition_ = position;
  // The release comes in the next BeforeStep, so the scene runs one step with the pointer down.
  releaseNext_ = true;
}

void AutoplayBot::BeforeStep(engine::Scene& scene) {
  Subscribe();
  if (finished_) return;
  if (releaseNext_) {
    engine::Input::Release(tapPosition_);
    releaseNext_ = false;
    return;
  }
  const auto& ui = Quill::UI::Main::UIManager::Default();
  if (!ui) return;
  const UIState state = ui->CurentState();
  if (state == UIState::Process) {
    Steer(scene);
    return;
  }
  // The level ended with the finger still down. It is lifted first, in a step of its own, and the
  // wait before any tap counts from here.
  if (dragging_) {
    engine::Input::Release(pointer_);
    dragging_ = false;
    nextTapTime_ = engine::Time::RealTime() + (pending_ && pending_->won ? WinScreenWait : FailScreenWait);
    return;
  }
  if (engine::Time::RealTime() < nextTapTime_) return;
  if (pending_) {
    Report(*pending_);
    pending_.reset();
    // The report may have ended the run, and then no further button is pressed.
    if (finished_) return;
  }
  TapButton(scene);
}

void AutoplayBot::TapButton(engine::Scene& scene) {
  auto& uiSystem = scene.Service<engine::ui::UiSystem>();
  for (auto* switcher : scene.FindObjectsOfType<Quill::UI::Elements::SwitchPanelButton>()) {
    auto* button = switcher->GetGameObject().GetComponent<engine::ui::Button>();
    auto* rect = switcher->GetGameObject().GetComponent<engine::ui::UiRect>();
    const engine::Transform& t = switcher->GetTransform();
    if (!button || !rect || !button->Interactable() || !engine::ui::UiGroup::ReceivesPointer(t) ||
        engine::ui::UiGroup::AlphaOf(t) < 0.5f)
      continue;
    const auto corners = rect->ScreenCorners();
    const vec2 centre = (corners[0] + corners[2]) * 0.5f;
    // The tap goes wherever the UI finds a button at that point, so one that is covered by another
    // is passed over. If none qualifies, no wait is set and the next step searches again.
    if (uiSystem.ButtonAt(centre) != button) continue;
    Tap(centre);
    nextTapTime_ = engine::Time::RealTime() + 1;  // let the screen change before looking again
    return;
  }
}

void AutoplayBot::Steer(engine::Scene& scene) {
  auto sides = scene.FindObjectsOfType<Game::Player::PlayerFollowerSideMotion>();
  if (sides.empty()) return;
  const Game::Player::PlayerFollowerSideMotion& side = *sides.front();
  TrackView view;
  view.track = side.TrackFollower().GetTrack();
  if (!view.track) return;
  view.here = side.TrackFollower().Percent();
  view.length = std::max(view.track->Length(), 1.0f);
  const auto handlers = scene.FindObjectsOfType<Game::Player::PlayerCrowdHandler>();
  // At least 1, because from 0 every multiplying gate would predict 0 and look no better than its
  // neighbour.
  const int count = handlers.empty() ? 1 : std::max(1, handlers.front()->Count());
  const float radius = handlers.empty() ? 0.5f : handlers.front()->CurrentCrowdRadius();
  // Targets stay a tenth short of the furthest offset the crowd may take.
  const float limit = side.CurrentMaxSideOffset() * 0.9f;

  // The gate of the nearest row ahead that leaves the largest crowd; away from a lone bad gate.
  struct Gate {
    float distance, x;
    int result;
  };
  std::vector<Gate> gates;
  for (auto* portal : scene.FindObjectsOfType<Game::CountPortal::CountModifierPortal>()) {
    const auto* volume = portal->GetGameObject().GetComponentInChildren<engine::physics::Collider>();
    if (!volume || !volume->Enabled()) continue;
    const auto [distance, x] = view.Locate(portal->GetTransform().Position());
    // Gates less than half a unit ahead are dropped, so the bot already turns to the next row
    // while passing one.
    if (distance > 0.5f && distance < LookAhead) gates.push_back({distance, x, Apply(portal->OperationType, portal->Value, count)});
  }
  float target = 0;
  if (!gates.empty()) {
    // Gates within 2 units of the nearest one form its row. With 20 humans, Add 10 predicts 30 and
    // Multiply 2 predicts 40, so the second is steered for; on a tie the first found stays.
    const float nearest = std::min_element(gates.begin(), gates.end(), [](auto& a, auto& b) { return a.distance < b.distance; })->distance;
    const Gate* best = nullptr;
    int inRow = 0;
    for (const Gate& g : gates)
      if (g.distance < nearest + 2) {
        ++inRow;
        if (!best || g.result > best->result) best = &g;
      }
    // In a row of several the best is taken even if it costs humans. A lone gate that shrinks the
    // crowd is avoided by going to the opposite limit: one at x = 1.2 sends the target to -limit.
    if (best->result >= count || inRow > 1) target = best->x;
    else target = best->x > 0 ? -limit : limit;
  }

  std::vector<Span> blocked;
  const vec3 right = view.Right();
  std::vector<engine::physics::Collider*> volumes;
  for (auto* obstacle : scene.FindObjectsOfType<Game::Obstacles::Obstacle>()) {
    volumes.clear();
    obstacle->GetGameObject().GetComponentsInChildren(volumes);
    for (auto* volume : volumes) {
      if (!volume->Enabled()) continue;
      const engine::physics::Aabb box = engine::physics::Bounds(volume->WorldShape());
      const vec3 centre = (box.min + box.max) * 0.5f;
      const vec3 half = (box.max - box.min) * 0.5f;
      const auto [distance, x] = view.Locate(centre);
      // Distance is measured to the volume's centre, so one slightly behind may still be beside
      // the crowd and must keep blocking.
      if (distance < -1.5f || distance > ObstacleAhead) continue;
      // Half the box's extent along the track's right, whichever way the track points: half sizes
      // (1, 1, 2) with right (0.6, 0, 0.8) give 0.6 + 1.6 = 2.2.
      const float width = std::abs(half.x * right.x) + std::abs(half.y * right.y) + std::abs(half.z * right.z);
      // Widened by the crowd's radius and a margin, so that its edge clears the obstacle and not
      // just its middle. For x = 1, width 0.5 and radius 0.8 the span is -0.6 to 2.6.
      blocked.push_back({x - width - radius - 0.3f, x + width + radius + 0.3f});
    }
  }
  // Obstacles have the last word: a gate's place is given up when a span covers it.
  target = FreePlace(std::clamp(target, -limit, limit), limit, blocked);

  // Drag like a finger: hold, move by a share of the remaining distance, and lift and put the
  // finger down again in the middle before it would leave the screen.
  const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
  const float height = static_cast<float>(std::max(engine::Screen::Height(), 1));
  if (!dragging_) {
    pointer_ = {width * 0.5f, height * 0.35f};
    engine::Input::Press(pointer_);
    dragging_ = true;
    return;
  }
  const float error = target - side.CurrentSideOffset();
  // Each unit of error moves the finger 2% of the screen width, capped at 3% a step. At 540 pixels
  // an error of 1 gives 10.8 pixels, and 1.5 or more gives 16.2.
  const float step = std::clamp(error * 0.02f, -0.03f, 0.03f) * width;
  const float x = pointer_.x + step;
  // After this release the next call presses in the middle again, so a long drag is made of
  // several strokes.
  if (x < width * 0.1f || x > width * 0.9f) {
    engine::Input::Release(pointer_);
    dragging_ = false;
    return;
  }
  pointer_.x = x;
  engine::Input::Press(pointer_);
}

void AutoplayBot::Report(const Outcome& o) {
  ++played_;
  const int balance = Services::Wallet::PlayerWallet::Instance().GetCurrencyCurrentValue("Coin");
  const int reward = o.won ? UI::FinishCoinsCounter::Reward(o.finalHumans, o.multiplier) : 0;
  std::printf(
      "{\"level\":%d,\"index\":%d,\"result\":\"%s\",\"final_humans\":%d,\"multiplier\":%d,\"reward\":%d,"
      "\"balance\":%d,\"seconds\":%.1f}\n",
      o.level, o.index, o.won ? "win" : "lose", o.finalHumans, o.multiplier, reward, balance, o.seconds);
  // Lets a program reading the output through a pipe see each level as it ends.
  std::fflush(stdout);

  if (!settings_.checkLevels) {
    // Losses count towards the number of levels too.
    finished_ = played_ >= settings_.levels;
    return;
  }
  const LevelManager* manager = Manager();
  const int levels = manager ? static_cast<int>(manager->Levels.size()) : 0;
  // Logged errors fail the check even on a won level, but the remaining levels are still played.
  if (o.errors > 0) failed_ = true;
  if (o.won) {
    attempts_ = 0;
    // Only wins advance the count: with 10 levels the tenth win ends the run, and a win clears the
    // losses counted so far.
    finished_ = ++checkedLevels_ >= levels;
  } else if (++attempts_ >= CheckAttempts) {
    engine::Log::Error("level " + std::to_string(o.level) + " (index " + std::to_string(o.index) +
                       ") was lost " + std::to_string(CheckAttempts) + " times in a row");
    failed_ = true;
    finished_ = true;
  }
}

}  // namespace app
