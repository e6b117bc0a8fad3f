#pragma once
#include <map>

#include "Quill/UI/Camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::camera {
class VirtualCamera;
}

namespace Quill::UI::Camera {

// Makes the camera of the current state live: priority 1 for it, 0 for the previous state's.
// The finish raises its own cameras far above both, so the state cameras never fight it.
class CameraSystem : public engine::Component {
 public:
  // Empty when the scene has no camera system.
  static const engine::Ref<CameraSystem>& Default() { return _default; }

  CameraState CurentState() const { return _curentState; }
  // Writing the current state does nothing; OnStateChanged(old, new) comes before the store.
  void SetCurentState(CameraState state);

  engine::Event<CameraState, CameraState> OnStateChanged;

  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<CameraSystem>& b);

 private:
  engine::Ref<engine::camera::VirtualCamera> _startCamera;
  engine::Ref<engine::camera::VirtualCamera> _processCamera;
  engine::Ref<engine::camera::VirtualCamera> _winCamera;
  engine::Ref<engine::camera::VirtualCamera> _failCamera;
  std::map<CameraState, engine::Ref<engine::camera::VirtualCamera>> _stateToCamera;
  CameraState _curentState = CameraState::Start;

  static inline engine::Ref<CameraSystem> _default;
};

}  // namespace Quill::UI::Camera
