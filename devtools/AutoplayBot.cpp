/*
 * Plays levels through pointer presses and releases, deciding in BeforeStep what to do each frame.
 * While the UI state is Process it steers the crowd; in other states it lifts the finger, waits,
 * reports the ended level and taps a panel button. The level events only fill running_ and
 * pending_, and Report later turns the pending outcome into a printed line, summary data and
 * progress towards the end of the run. Presses and their releases fall in different frames, so
 * releaseNext_ and dragging_ carry the finger's state from one frame to the next.
 */
#include "devtools/AutoplayBot.h"

#include <algorithm>
#include <cstdio>

#include "Game/LevelFinish/Stair.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "LevelManager.h"
#include "ObjectPooler.h"
#include "Pool.h"
#include "Quill/UI/Elements/SwitchPanelButton.h"
#include "Quill/UI/Main/UIManager.h"
#include "Services/Wallet/PlayerWallet.h"
#include "UI/FinishCoinsCounter.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace devtools {
namespace {

using engine::vec2;
using Quill::UI::Main::UIState;

constexpr int CheckAttempts = 3;     // losses in a row before a checked level counts as unwinnable
constexpr float LevelTimeout = 300;  // real seconds without a level ending: the level is stuck
constexpr float WinScreenWait = 4;   // seconds on the win screen: the reward is counted up first
constexpr float FailScreenWait = 1.5f;

LevelManager* Manager() { return LevelManager::Default(); }

}  // namespace

// The timeout clock starts at construction, so the wait before the first level ends is covered as
// well.
AutoplayBot::AutoplayBot(Settings settings) : settings_(settings), lastProgress_(engine::Time::RealTime()) {
  if (settings_.playerSeed) player_ = std::make_unique<PlayerLikeAim>(*settings_.playerSeed);
}

// The event callbacks hold this, so they must be gone before the bot is.
AutoplayBot::~AutoplayBot() { Unsubscribe(); }

// Tried in every BeforeStep until a level manager exists; subscribed_ then keeps the callbacks
// from being added twice.
void AutoplayBot::Subscribe() {
  LevelManager* manager = Manager();
  if (subscribed_ || !manager) return;
  subscribed_ = true;
  started_ = manager->OnLevelStarted.Add([this] {
    LevelManager* m = Manager();
    running_ = Outcome{};
    running_.level = m->CurrentLevelCount();
    running_.index = m->CurrentLevelIndex;
    // Game time and error count are noted here so that the end can take differences: 3 errors at
    // the start and 5 at the end make 2 for this level.
    startTime_ = engine::Time::GameTime();
    startErrors_ = engine::Log::ErrorCount();
    steering_.Reset();
    if (player_) player_->Reset();
  });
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
    // Only stored here: Report reads the wallet's balance, so it runs after the wait on the end
    // screen.
    pending_ = o;
    lastProgress_ = engine::Time::RealTime();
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

// In a plain run logged errors leave the code at 0; only failed_, set there by the timeout, makes
// it 1.
int AutoplayBot::ExitCode() const { return failed_ || (settings_.checkLevels && engine::Log::ErrorCount() > 0) ? 1 : 0; }

// Presses now and leaves the release to the next BeforeStep, which does nothing else in that
// frame.
void AutoplayBot::Tap(vec2 position) {
  engine::Input::Press(position);
  tapPosition_ = position;
  releaseNext_ = true;
}

void AutoplayBot::BeforeStep(engine::Scene& scene, int) {
  Subscribe();
  if (finished_) return;
  // A level that never ends, or a screen without a button to go on, would keep the bot forever.
  if (engine::Time::RealTime() - lastProgress_ > LevelTimeout) {
    engine::Log::Error("autoplay: no level ended in " + std::to_string(static_cast<int>(LevelTimeout)) + " s");
    failed_ = true;
    Finish();
    return;
  }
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
  // The finger is still down from steering when play stops, so it is lifted before any button is
  // tapped, and the wait for the end screen starts: 4 seconds after a win, otherwise 1.5.
  if (dragging_) {
    engine::Input::Release(pointer_);
    dragging_ = false;
    nextTapTime_ = engine::Time::RealTime() + (pending_ && pending_->won ? WinScreenWait : FailScreenWait);
    return;
  }
  if (engine::Time::RealTime() < nextTapTime_) return;
  // Reported before the tap that leaves the end screen, and cleared so that it counts once. Report
  // may finish the run, and then no further level is started.
  if (pending_) {
    Report(*pending_);
    pending_.reset();
    if (finished_) return;
  }
  TapButton(scene);
}

// Taps the first switch button that passes the checks. When none does, nextTapTime_ stays as it
// was and the search runs again next frame.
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
    // The UI system must find this very button at the point to be tapped, otherwise the tap would
    // go elsewhere.
    if (uiSystem.ButtonAt(centre) != button) continue;
    Tap(centre);
    nextTapTime_ = engine::Time::RealTime() + 1;  // let the screen change before looking again
    return;
  }
}

void AutoplayBot::Steer(engine::Scene& scene) {
  for (auto* handler : scene.FindObjectsOfType<Game::Player::PlayerCrowdHandler>()) summary_.CrowdSeen(handler->Count());
  auto aim = steering_.Choose(scene);
  if (!aim) return;
  if (player_) {
    const float now = engine::Time::GameTime();
    if (player_->Lifted(now)) {
      if (dragging_) engine::Input::Release(pointer_);
      dragging_ = false;
      return;
    }
    // When Aim returns false the pointer gets no new input in this frame.
    if (!player_->Aim(now, aim->target, aim->target)) return;
  }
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
  // Each unit of missing offset moves the finger 2% of the screen width, capped at 3% a frame. On
  // a width of 1000, a gap of 1 gives 20 pixels, and a gap of 4 gives 30 instead of 80.
  const float step = std::clamp((aim->target - aim->current) * 0.02f, -0.03f, 0.03f) * width;
  const float x = pointer_.x + step;
  // The step is dropped and the finger lifted; a later Steer presses again in the middle. On a
  // width of 1000 this happens below 100 or above 900.
  if (x < width * 0.1f || x > width * 0.9f) {
    engine::Input::Release(pointer_);
    dragging_ = false;
    return;
  }
  pointer_.x = x;
  engine::Input::Press(pointer_);
}

int AutoplayBot::PoolHumans() {
  const auto& pools = ObjectPooler::Instance().PoolsDictionary();
  const auto pool = pools.find(Game::Player::Player::PoolHumanFollower);
  return pool != pools.end() && pool->second ? static_cast<int>(pool->second->poolQueue.Count()) : 0;
}

void AutoplayBot::Report(const Outcome& o) {
  ++played_;
  const int balance = Services::Wallet::PlayerWallet::Instance().GetCurrencyCurrentValue("Coin");
  const int reward = o.won ? UI::FinishCoinsCounter::Reward(o.finalHumans, o.multiplier) : 0;
  last_ = o;
  if (settings_.printLines) {
    std::printf(
        "{\"level\":%d,\"index\":%d,\"result\":\"%s\",\"final_humans\":%d,\"multiplier\":%d,\"reward\":%d,"
        "\"balance\":%d,\"seconds\":%.1f}\n",
        o.level, o.index, o.won ? "win" : "lose", o.finalHumans, o.multiplier, reward, balance, o.seconds);
    std::fflush(stdout);
  }
  summary_.LevelEnded(o.won, PoolHumans());

  if (!settings_.checkLevels) {
    if (played_ >= settings_.levels) Finish();
    return;
  }
  const LevelManager* manager = Manager();
  const int levels = manager ? static_cast<int>(manager->Levels.size()) : 0;
  if (o.errors > 0) failed_ = true;
  // A win clears the losses and moves the check on by one level. Two losses and then a win still
  // pass, while a third loss in a row ends the run as failed.
  if (o.won) {
    attempts_ = 0;
    if (++checkedLevels_ >= levels) Finish();
  } else if (++attempts_ >= CheckAttempts) {
    engine::Log::Error("level " + std::to_string(o.level) + " (index " + std::to_string(o.index) +
                       ") was lost " + std::to_string(CheckAttempts) + " times in a row");
    failed_ = true;
    Finish();
  }
}

void AutoplayBot::Finish() {
  finished_ = true;
  if (settings_.checkLevels || !settings_.printLines) return;
  std::printf("%s\n", summary_.ToJson(engine::Log::ErrorCount()).c_str());
  std::fflush(stdout);
}

}  // namespace devtools
