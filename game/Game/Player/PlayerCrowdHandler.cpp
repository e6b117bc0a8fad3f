/*
 * Adds and removes humans and, after a portal's change, lays the crowd out, scales it and shows
 * the difference. A portal's operation enters through Apply, where multiplying and dividing are
 * first reduced to a number of humans to add or remove. Contacts enter through
 * OnCloneTriggerEnter, which a human is subscribed to when it joins: an obstacle takes that human
 * out, a finish starts the merge into the leader. _clones and placements_ run in parallel, so an
 * insertion or erasure in one needs the same in the other. Construct must come before Apply, since
 * it supplies the leader and the tuning data.
 */
#include "Game/Player/PlayerCrowdHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Data_Holder/GameData.h"
#include "Game/HumanComponents/Human.h"
#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/LevelFinish/Finish.h"
#include "Game/Obstacles/Obstacle.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "ObjectPooler.h"
#include "Tools/MathExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Player {

using CountPortal::OperationType;
using HumanComponents::Human;
using HumanComponents::HumanCollisionMembers;

namespace {

// Player::PoolHumanFollower holds the same text; a renamed pool has to be changed in both.
constexpr const char* PoolHumanFollower = "HumanFollower";

// A figure of the crowd (humans to add, a ring's growth) worked out wider than it is kept; one
// that does not fit is an error, since no crowd could be that large.
int CountOf(long long figure) {
  if (figure < std::numeric_limits<int>::min() || figure > std::numeric_limits<int>::max())
    throw engine::Error("The crowd's figure " + std::to_string(figure) + " does not fit a 32-bit count.");
  return static_cast<int>(figure);
}

}  // namespace

// Both lists are emptied before the leader is enlisted, so it gets index 0 in each and the count
// reads 1.
void PlayerCrowdHandler::Construct(Human& origin) {
  _gameData = &Published(Imported_Assets::Data_Holder::GameData::Default(), "GameData.Default");
  _origin = &origin;
  origin.OnContactEnterCallback.Add(this, &PlayerCrowdHandler::OnCloneTriggerEnter);
  placements_.Clear();
  _clones.clear();
  Enlist(origin);
  UpdateCountText();
}

// The one place where both lists grow, which keeps a human's index the same in each.
void PlayerCrowdHandler::Enlist(Human& human) {
  placements_.Add(human.PlacingAlongTube(), human.AnimationController());
  _clones.emplace_back(&human);
}

void PlayerCrowdHandler::Update() { placements_.Place(); }

void PlayerCrowdHandler::Start() {
  // Once for the whole run rather than at every level, and before any start can be tapped.
  Published(LevelManager::Default(), "LevelManager.Default")
      .OnLevelStarted.Add(this, &PlayerCrowdHandler::DelayedEnableCountCanvas);
}

const Imported_Assets::Data_Holder::GameData& PlayerCrowdHandler::Tuning() const {
  return Published(_gameData, "The crowd's tuning data (taken when its leader is handed over)");
}

// _value starts as the portal's number; MultiplyHumans and DivideHumans overwrite it with the
// number of humans to add or remove.
void PlayerCrowdHandler::Apply(OperationType operationType, int value) {
  _operationType = operationType;
  _value = value;
  switch (operationType) {
    case OperationType::Add: AddHumans(); break;
    case OperationType::Remove: RemoveHumans(); break;
    case OperationType::Multiply: MultiplyHumans(); break;
    case OperationType::Divide: DivideHumans(); break;
  }
}

// The humans already there count as one share, so 5 humans times 3 add 5 * (3 - 1) = 10 and make
// 15. The product is taken in 64 bits because 10000 humans times 300000 would already overflow an
// int.
void PlayerCrowdHandler::MultiplyHumans() {
  _value = CountOf(static_cast<long long>(_clones.size()) * (static_cast<long long>(_value) - 1));
  AddHumans();
}

void PlayerCrowdHandler::DivideHumans() {
  // Dividing by zero is an error that ends the portal's call with the crowd as it was.
  if (_value == 0) throw engine::Error("Attempted to divide by zero.");
  // Integer division rounds the survivors down: 10 humans divided by 3 leave 3, so 10 - 3 = 7 are
  // removed. Dividing by 1 removes nobody.
  const int n = static_cast<int>(_clones.size());
  _value = n - n / _value;
  RemoveHumans();
}

void PlayerCrowdHandler::AddHumans() {
  // With 9990 humans and 25 asked for, room is 10 and _value drops to 10, so the message shows how
  // many really joined.
  const int room = MaxHumans - Count();
  if (_value > room) {
    if (!capLogged_)
      engine::Log::Warning("The crowd stops at " + std::to_string(MaxHumans) + " humans: " + std::to_string(_value) +
                           " more were asked for, " + std::to_string(std::max(room, 0)) + " join.");
    capLogged_ = true;
    _value = std::max(room, 0);
  }
  for (int i = 0; i < _value; ++i) AddHuman();
  // Layout and scale both depend on the final count, so they run once after the whole batch
  // instead of once per human.
  PlaceHumans();
  UpdateScales();
  UpdateCountText();
  UpdateValueText(OperationType::Add, _value);
}

void PlayerCrowdHandler::AddHuman() {
  engine::GameObject& spawned = ObjectPooler::Instance().SpawnObject(PoolHumanFollower);
  Human* human = spawned.GetComponent<Human>();
  if (!human) throw engine::Error(std::string("The pool ") + PoolHumanFollower + " handed out an object without a Human.");
  engine::Transform& leader = _origin->GetTransform();
  engine::Transform& t = human->GetTransform();
  // Sharing the leader's parent puts the newcomer in the same local space, which PlaceHumans
  // relies on when it offsets humans from the leader's local position.
  t.SetParent(leader.Parent(), false);
  t.SetLocalPosition(leader.LocalPosition());
  t.SetLocalRotation(leader.LocalRotation());
  human->PlacingAlongTube().SetSplineSideMotion(_origin->PlacingAlongTube().SideMotion());
  human->OnContactEnterCallback.Add(this, &PlayerCrowdHandler::OnCloneTriggerEnter);
  Enlist(*human);
}

void PlayerCrowdHandler::RemoveHumans() {
  // The first humans of the list go, in one pass over them and one erase of the lists.
  const size_t removed = std::min(static_cast<size_t>(std::max(_value, 0)), _clones.size());
  bool leaderRemoved = false;
  for (size_t i = 0; i < removed; ++i) {
    Human& human = *_clones[i];
    // Noted while the human is still listed; the new leader can only be picked once the erased
    // humans are gone from the front.
    leaderRemoved = leaderRemoved || _origin == &human;
    human.OnContactEnterCallback.Remove(this, &PlayerCrowdHandler::OnCloneTriggerEnter);
    // Humans removed by a portal are gone for good rather than back in the pool.
    human.GetGameObject().GetScene().Destroy(human.GetGameObject());
  }
  // The same number leaves the front of both lists, so the remaining indices still match.
  placements_.EraseFront(removed);
  _clones.erase(_clones.begin(), _clones.begin() + static_cast<std::ptrdiff_t>(removed));
  // The first one left leads, as it would after the removals one by one.
  if (leaderRemoved) _origin = _clones.empty() ? nullptr : _clones.front().Get();
  if (removed > 0) UpdateCountText();
  if (_clones.empty()) {
    // The removal that emptied the crowd loses the level; a crowd already gone is not lost twice.
    if (removed > 0) TryLoseLevel();
    // With nobody left _origin is null, and the layout and scaling below would dereference it.
    return;
  }
  PlaceHumans();
  UpdateScales();
  UpdateValueText(OperationType::Remove, _value);
}

// Takes out one human from anywhere in the list, unlike RemoveHumans. The others are neither laid
// out nor scaled again, so the gap in the ring stays until the next portal.
void PlayerCrowdHandler::RemoveHuman(Human& human) {
  if (_origin == &human) {
    // The successor is the first listed human other than the one leaving: with A, B, C and leader
    // A it is B. For the last human there is none and the leader becomes null.
    auto next = std::find_if(_clones.begin(), _clones.end(), [&](const auto& h) { return h != &human; });
    _origin = next != _clones.end() ? next->Get() : nullptr;
  }
  human.OnContactEnterCallback.Remove(this, &PlayerCrowdHandler::OnCloneTriggerEnter);
  auto it = std::find(_clones.begin(), _clones.end(), &human);
  if (it != _clones.end()) {
    placements_.Erase(static_cast<size_t>(it - _clones.begin()));
    _clones.erase(it);
  }
  UpdateCountText();
  // Must follow the erase, because the level is lost only when the list is empty.
  TryLoseLevel();
}

bool PlayerCrowdHandler::TryLoseLevel() {
  if (!_clones.empty()) return false;
  // A count of nobody would float where the crowd was.
  _countCanvas->SetActive(false);
  Published(LevelManager::Default(), "LevelManager.Default").LoseLevel();
  return true;
}

void PlayerCrowdHandler::OnCloneTriggerEnter(HumanCollisionMembers collisionMembers) {
  TryHandleFinish(collisionMembers);
  TryHandleObstacle(collisionMembers);
}

void PlayerCrowdHandler::TryHandleFinish(const HumanCollisionMembers& collisionMembers) {
  if (!collisionMembers.Collider) return;
  auto* finish = collisionMembers.Collider->GetGameObject().GetComponent<LevelFinish::Finish>();
  if (!finish) return;
  // _finish is still empty only for the first human to arrive; those after it skip the one-time
  // setup and head for the same finish.
  if (!_finish) OnFinishReachedFirstTime(*finish);
  // The callback runs later, so it holds a Ref and does nothing if this handler is gone by then.
  collisionMembers.Origin->PrepareToSplash(_finish->GetTransform(), [self = engine::Ref(this)](Human& clone) {
    if (self) self->OnClonePreparedToSplash(clone);
  });
}

void PlayerCrowdHandler::OnFinishReachedFirstTime(LevelFinish::Finish& finish) {
  _finish = &finish;
  finish.DelayedActivateSplashCamera1();
  _preparedHumansCount = 0;
  _countCanvas->SetActive(false);
  // Taken before any human merges, so it is the full count that arrived.
  FinalHumansCount = static_cast<int>(_clones.size());
  auto& reached = Published(LevelManager::Default(), "LevelManager.Default").OnFinishReached;
  if (reached.HasHandlers()) reached.Raise();
}

void PlayerCrowdHandler::OnClonePreparedToSplash(Human& clone) {
  // A merged human goes back to the pool but is not taken off _clones, so the list's size remains
  // the total that _preparedHumansCount is compared with. The leader's own arrival counts too: a
  // crowd of 12 splashes at the twelfth call.
  if (_origin != &clone) clone.ReturnToPool();
  engine::Transform& leader = _origin->GetTransform();
  const float grown = leader.LocalScale().x + Tuning().finishHumanSizeIncreaseStep;
  // Each arrival adds one step to the leader's scale, held between humanMinSize and 20.
  leader.SetLocalScale(std::min(std::max(grown, Tuning().humanMinSize), 20.0f));
  ++_preparedHumansCount;
  if (_preparedHumansCount >= static_cast<int>(_clones.size())) StartSplash();
}

void PlayerCrowdHandler::StartSplash() {
  Published(LevelManager::Default(), "LevelManager.Default").OnSplashStarted.Raise();
  _origin->SplashToPool(_finish->Pool());
}

void PlayerCrowdHandler::TryHandleObstacle(const HumanCollisionMembers& collisionMembers) {
  if (!collisionMembers.Collider) return;
  auto* obstacle = collisionMembers.Collider->GetGameObject().GetComponent<Obstacles::Obstacle>();
  if (!obstacle) return;
  Human& human = *collisionMembers.Origin;
  // The human leaves the crowd before it reacts to the obstacle, so by then a new leader is chosen
  // or the level is already lost.
  RemoveHuman(human);
  human.HandleObstacle(obstacle);
}

void PlayerCrowdHandler::UpdateCountText() { _countText->SetText(std::to_string(_clones.size())); }

// Shows the signed number of humans, not the portal's own operation: multiplying 5 by 3 ends in
// AddHumans and reads "+10".
void PlayerCrowdHandler::UpdateValueText(OperationType operationType, int value) {
  const bool grows = operationType == OperationType::Add || operationType == OperationType::Multiply;
  const bool shrinks = operationType == OperationType::Remove || operationType == OperationType::Divide;
  engine::ui::WorldTextLabel& label = *_changedValueText;
  // An operation without a colour leaves the label in the colour it had.
  if (auto color = CountPortal::OperationColor(operationType)) label.SetColor(*color);
  label.SetText((grows ? "+" : shrinks ? "-" : "") + std::to_string(value));

  const engine::vec3 rise{0, 1.0f / 3.0f, 0};
  engine::Transform& t = label.GetTransform();
  label.GetGameObject().SetActive(true);
  // The fade starts first: ending in the same frame as the rise, it has applied its last value
  // before the rise's completion puts the label back at full opacity.
  engine::tween::To([text = engine::Ref(&label)] { return text->GetColor().a; },
                    [text = engine::Ref(&label)](float a) {
                      engine::Color c = text->GetColor();
                      c.a = a;
                      text->SetColor(c);
                    },
                    0.0f, 1, label.Life());
  // Completion hides the label and subtracts the same rise, so the next message can start from the
  // original height. The label may be gone by then, hence the check.
  engine::tween::LocalMoveTo(t, t.LocalPosition() + rise, 1).OnComplete([text = engine::Ref(&label), rise] {
    if (!text) return;
    text->GetGameObject().SetActive(false);
    text->GetTransform().SetLocalPosition(text->GetTransform().LocalPosition() - rise);
    engine::Color c = text->GetColor();
    c.a = 1;
    text->SetColor(c);
  });
}

void PlayerCrowdHandler::DelayedEnableCountCanvas() { StartRoutine(EnableCountCanvasLater()); }

engine::Routine PlayerCrowdHandler::EnableCountCanvasLater() {
  co_await engine::WaitForSeconds{1.5f};
  // The crowd can be lost during the wait, and its count must then stay hidden.
  if (!_clones.empty()) _countCanvas->SetActive(true);
}

// Fills rings from the inside out in list order. With 6 initial places, a growth of 4 and 10
// humans, the first 6 stand 60 degrees apart at one radius step; the other 4 stand 90 degrees
// apart at two steps.
void PlayerCrowdHandler::PlaceHumans() {
  const engine::vec3 centre = _origin->GetTransform().LocalPosition();
  const int n = static_cast<int>(_clones.size());
  const auto& d = Tuning();
  const float step0 = d.humansCircleRadiusStep;
  float capacity = static_cast<float>(d.initialPlacesCountInHumansCircle);
  int growth = d.placesCountInHumansCircleIncreaseStep;
  float radius = step0;
  float angle = 0;
  // Divides by the initial number of places, which therefore has to be above 0.
  float angleStep = 360 / capacity;
  int filled = 0;
  for (int i = 0; i < n; ++i) {
    const float rad = angle * engine::math::Deg2Rad;
    _clones[static_cast<size_t>(i)]->PlacingAlongTube().SetInitialPosition(
        centre + radius * engine::vec3(std::cos(rad), 0, -std::sin(rad)));
    ++filled;
    angle += angleStep;
    // Growth itself rises by half, rounded down, before it is added: from 6 places and a growth of
    // 4 the rings hold 6, 12, 21 and so on.
    if (static_cast<float>(filled) < capacity) continue;
    // The ring is full: the next one is wider, holds more and starts one extra step further on.
    growth = CountOf(static_cast<long long>(growth) + growth / 2);
    capacity += static_cast<float>(growth);
    const int remaining = n - 1 - i;
    angle += angleStep;
    radius += step0;
    filled = 0;
    // A ring that will not fill is divided by the humans left, so they spread over the full
    // circle. When the last human completed a ring, remaining is 0 and must not be divided by.
    if (remaining > 0) angleStep = 360 / (capacity > static_cast<float>(remaining) ? static_cast<float>(remaining) : capacity);
  }
  currentCrowdRadius_ = radius;
}

void PlayerCrowdHandler::UpdateScales() {
  const auto& d = Tuning();
  // The smallest crowd count is paired with the largest size and the reverse, so humans shrink as
  // the crowd grows. The clamp after it covers counts outside that range.
  float s = Tools::MathExtension::Remap(static_cast<float>(_clones.size()), static_cast<float>(d.minSplashCrowdCount),
                                        static_cast<float>(d.maxSplashCrowdCount), d.humanMaxSize, d.humanMinSize);
  s = std::min(std::max(s, d.humanMinSize), d.humanMaxSize);
  _origin->GetTransform().SetLocalScale(s);
  for (size_t i = 0; i < _clones.size(); ++i) {
    _clones[i]->GetTransform().SetLocalScale(s);
    // The frame's placing pass reads placements_ alone, so the scale has to be handed over there
    // as well as to the transform.
    placements_.SetScale(i, s);
  }
}

// These three references are used without a null check, so the scene data has to set them.
void PlayerCrowdHandler::Reflect(engine::data::TypeBuilder<PlayerCrowdHandler>& b) {
  b.Field("_countCanvas", &PlayerCrowdHandler::_countCanvas)
      .Field("_countText", &PlayerCrowdHandler::_countText)
      .Field("_changedValueText", &PlayerCrowdHandler::_changedValueText);
}

}  // namespace Game::Player
