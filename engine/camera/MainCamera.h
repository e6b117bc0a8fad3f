#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace engine::camera {

class Camera;

// The camera a scene is drawn through (scene.Service<MainCamera>()): the first enabled main
// camera on an active object in scene order, kept for as long as it stays one.
class MainCamera {
 public:
  explicit MainCamera(Scene& scene) : scene_(scene) {}

  // Null when no live camera is a main one.
  Camera* Get();

 private:
  Scene& scene_;
  Ref<Camera> chosen_;
};

}  // namespace engine::camera
