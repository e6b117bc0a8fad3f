#include "LevelTransitionEffect.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/data/Registry.h"
#include "engine/math/Math.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"

namespace tween = engine::tween;

void LevelTransitionEffect::Awake() { _default = this; }

void LevelTransitionEffect::Start() {
  engine::camera::Camera* camera = engine::camera::Camera::Main();
  if (!camera) throw engine::Error("LevelTransitionEffect: the scene has no main camera to sit in front of");
  engine::Transform& t = GetTransform();
  t.SetParent(&camera->GetTransform(), false);
  t.SetLocalPosition(engine::math::Forward * (camera->NearClipPlane() + 0.01f));
  t.SetLocalRotation(engine::quat(1, 0, 0, 0));
  // The half angle in radians: fed degrees, the tangent would swing wildly and even flip sign
  // with small changes of the field of view. The backdrop and hole are authored for this size.
  t.SetLocalScale(std::tan(glm::radians(0.5f * camera->FieldOfView())) * 0.01f * 4 * 2);
}

void LevelTransitionEffect::DoTransition(std::function<void()> onComplete) {
  engine::Ref<engine::Transform> hole = &_hole->GetTransform();
  tween::ScaleTo(*hole, 0.0f, 0.5f)
      .SetEase(tween::Ease::OutQuad)
      .OnComplete([hole, onComplete = std::move(onComplete)] {
        // A failing level action must not leave the view covered for good.
        if (onComplete) engine::Guarded(onComplete);
        if (hole) tween::ScaleTo(*hole, 1.0f, 0.5f).SetEase(tween::Ease::InQuad);
      });
}

void LevelTransitionEffect::Reflect(engine::data::TypeBuilder<LevelTransitionEffect>& b) {
  b.Field("_back", &LevelTransitionEffect::_back, {.help = "The backdrop, drawn only outside the hole."})
      .Field("_hole", &LevelTransitionEffect::_hole, {.help = "The round hole; scale 1 leaves the view open."});
}
