/*
 * Each Update refreshes the target from a held pointer, lays the trail, and then either starts a
 * tap or lets the hand follow. _clickSeq decides who drives the hand: while it is set, the tap's
 * tweens alone move and scale it, and Follow stays off. The completion of the tap clears it and
 * leaves the target at the tapped point. Presses are told from drags by comparing the pointer with
 * _clickPosition, recorded when the pointer goes down.
 */
#include "TutorialHand.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

constexpr float FollowRate = 15;
constexpr float ScaleRate = 5;
constexpr float PressedScale = 0.6f;
constexpr float CaughtUpGap = 10;
constexpr float TapScale = 0.5f;
constexpr float TapScaleTime = 0.25f;

// A tap is a release where the press was: the positions match to well below a pixel.
bool SamePosition(engine::vec2 a, engine::vec2 b) {
  // Comparing squared lengths avoids a square root; 1e-10 corresponds to a distance of 0.00001
  // pixels.
  const engine::vec2 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

engine::Color TutorialHand::GetTargetColor(engine::Color color, float a) { return {color.r, color.g, color.b, a}; }

engine::vec2 TutorialHand::HandPosition() const { return engine::vec2(_handImage->GetTransform().Position()); }

// Starting with the hand's own place as target keeps it from gliding to (0, 0) before the pointer
// is first held.
void TutorialHand::Start() { _targetPosition = HandPosition(); }

void TutorialHand::Update() {
  using engine::Input;
  if (Input::PointerHeld()) _targetPosition = Input::PointerPosition();

  if (_useTrail) {
    // The sum grows by the hand's lag behind its target, not by the path it covers. With a spawn
    // distance of 50 and a lag of 20 per frame, the third frame reaches 60 and spawns; a hand at
    // its target adds nothing.
    _distance += glm::length(HandPosition() - _targetPosition);
    if (_distance >= _trailSpawnDistance) {
      _distance = 0;
      SpawnTrailCopy();
    }
  }

  // Recorded before the release test, so a press and release within one frame are compared with
  // each other.
  if (Input::PointerDown()) _clickPosition = Input::PointerPosition();

  if (Input::PointerUp() && SamePosition(Input::PointerPosition(), _clickPosition)) {
    // A second tap while the first one plays is ignored.
    if (!_clickSeq) {
      PlayTap(Input::PointerPosition());
      return;
    }
  }
  if (_clickSeq) return;

  // A press held still does not pull the hand along, which leaves the approach to PlayTap if the
  // pointer is released there.
  if (!SamePosition(Input::PointerPosition(), _clickPosition)) Follow();
}

void TutorialHand::Follow() {
  engine::Transform& hand = _handImage->GetTransform();
  const float dt = engine::Time::DeltaTime();
  // At 60 frames per second the factor is 15 / 60 = 0.25, so a gap of 40 pixels shrinks to 30 in
  // one frame.
  hand.SetPosition(engine::vec3(engine::math::Lerp(HandPosition(), _targetPosition, dt * FollowRate), 0));
  const float gap = glm::length(HandPosition() - _targetPosition);
  // Pressing in needs both a small gap and a held pointer; otherwise the scale heads back to 1.
  const float goal = gap <= CaughtUpGap && engine::Input::PointerHeld() ? PressedScale : 1;
  hand.SetLocalScale(engine::math::Lerp(hand.LocalScale(), engine::vec3(goal), dt * ScaleRate));
}

void TutorialHand::PlayTap(engine::vec2 p) {
  engine::Transform& hand = _handImage->GetTransform();
  _clickSeq = engine::tween::NewSequence();
  _clickSeq.Append(engine::tween::MoveTo(hand, engine::vec3(p, 0), _clickMoveTime).SetEase(engine::tween::Ease::OutCubic))
      .Append(engine::tween::ScaleTo(hand, TapScale, TapScaleTime).SetEase(engine::tween::Ease::InOutCubic))
      .Append(engine::tween::ScaleTo(hand, 1, TapScaleTime).SetEase(engine::tween::Ease::OutBack));
  _clickSeq.OnComplete([this, p] {
    // Until this handle is cleared, Update ignores further taps and does not follow.
    _clickSeq = {};
    _targetPosition = p;
  });
}

void TutorialHand::SpawnTrailCopy() {
  if (!_trailImagePrefab) throw engine::Error("TutorialHand: no trail image template is set.");
  engine::Scene& scene = GetGameObject().GetScene();
  engine::GameObject* copy = scene.Instantiate(*_trailImagePrefab, &*_trailHolder);
  if (!copy) return;
  copy->GetTransform().SetPosition(_handImage->GetTransform().Position());
  if (auto* image = copy->GetComponent<engine::ui::Image>()) {
    engine::tween::To([image] { return image->GetColor(); }, [image](engine::Color c) { image->SetColor(c); },
                      GetTargetColor(image->GetColor(), 0), _trailLifeTime, image->Life());
  }
  // Removal uses the same time as the fade, so the copy goes when its alpha reaches 0.
  scene.Destroy(*copy, _trailLifeTime);
}

void TutorialHand::OnDestroy() {
  // The tap's completion refers to this component.
  if (_clickSeq) _clickSeq.Kill();
}

void TutorialHand::Reflect(engine::data::TypeBuilder<TutorialHand>& b) {
  b.Field("_clickMoveTime", &TutorialHand::_clickMoveTime)
      .Field("_handImage", &TutorialHand::_handImage)
      .Field("_useTrail", &TutorialHand::_useTrail, {.heading = "Trail"})
      .Field("_trailSpawnDistance", &TutorialHand::_trailSpawnDistance)
      .Field("_trailLifeTime", &TutorialHand::_trailLifeTime)
      .Field("_trailImagePrefab", &TutorialHand::_trailImagePrefab)
      .Field("_trailHolder", &TutorialHand::_trailHolder);
}
