/*
 * Holds one camera per phase and switches between them by swapping priorities. Awake fills the map
 * that SetCurentState reads, so it has to run before the first change of state.
 */
#include "Quill/UI/Camera/CameraSystem.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Registry.h"

namespace Quill::UI::Camera {

void CameraSystem::Awake() {
  _default = this;
  _stateToCamera = {{CameraState::Start, _startCamera},
                    {CameraState::Process, _processCamera},
                    {CameraState::Win, _winCamera},
                    {CameraState::Fail, _failCamera}};
}

void CameraSystem::SetCurentState(CameraState state) {
  if (state == _curentState) return;
  // The new camera goes up before the old one comes down, so the two are never both at 0.
  _stateToCamera.at(state)->SetPriority(1);
  _stateToCamera.at(_curentState)->SetPriority(0);
  // Handlers that read CurentState() here still get the old state; the new one is their second
  // argument.
  if (OnStateChanged.HasHandlers()) OnStateChanged.Raise(_curentState, state);
  _curentState = state;
}

void CameraSystem::Reflect(engine::data::TypeBuilder<CameraSystem>& b) {
  b.Field("_startCamera", &CameraSystem::_startCamera)
      .Field("_processCamera", &CameraSystem::_processCamera)
      .Field("_winCamera", &CameraSystem::_winCamera)
      .Field("_failCamera", &CameraSystem::_failCamera)
      .Field("_curentState", &CameraSystem::_curentState, {.help = "The state at start; its camera should have priority 1."});
}

}  // namespace Quill::UI::Camera
