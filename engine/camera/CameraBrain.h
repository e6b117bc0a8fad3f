#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace engine::camera {

class VirtualCamera;

// Sits on the main camera's object and, in the scene's camera phase, puts that object on the
// live virtual camera. When the live camera changes it blends from where the object is to the
// new camera over the blend time of game time, eased 3t² − 2t³; the blend starts in the step
// that sees the change. The first camera it ever sees, a Cut() or a blend time of 0 jumps
// instead. Switched off, it leaves the object wherever it is put.
class CameraBrain : public Component {
 public:
  static void Reflect(data::TypeBuilder<CameraBrain>& b);

  float BlendTime() const { return _blendTime; }
  void SetBlendTime(float seconds) { _blendTime = seconds; }
  // The next camera step jumps straight onto the live camera, ending any blend.
  void Cut() { cut_ = true; }
  VirtualCamera* LiveCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(float dt);

  float _blendTime = 2;
  Ref<VirtualCamera> live_;
  bool sawCamera_ = false;
  bool blending_ = false;
  bool cut_ = false;
  float elapsed_ = 0;
  vec3 fromPosition_{0};
  quat fromRotation_{1, 0, 0, 0};
  int hook_ = 0;
};

}  // namespace engine::camera
