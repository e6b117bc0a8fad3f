/*
 * Remembers the chosen camera and searches the scene's list again only when that one is gone,
 * inactive or no longer main.
 */
#include "engine/camera/MainCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneList.h"

namespace engine::camera {

Camera* MainCamera::Get() {
  Camera* chosen = chosen_.Get();
  if (chosen && chosen->IsActiveAndEnabled() && chosen->IsMain()) return chosen;
  chosen_.Reset();
  // Looks the list up without relying on its existence.
  auto* cameras = scene_.FindService<SceneList<Camera>>();
  if (!cameras) return nullptr;
  for (std::uint32_t slot : cameras->Sorted())
    if (Camera& c = cameras->At(slot); c.IsMain()) {
      chosen_ = &c;
      return &c;
    }
  return nullptr;
}

}  // namespace engine::camera
