#pragma once
#include <vector>

namespace engine {
class Scene;
}

namespace engine::camera {

class VirtualCamera;

// The enabled virtual cameras of one scene (scene.Service<CameraDirector>()). In the scene's
// camera phase it moves every one of them after its targets, before any brain reads them.
class CameraDirector {
 public:
  explicit CameraDirector(Scene& scene);
  ~CameraDirector();
  CameraDirector(const CameraDirector&) = delete;
  CameraDirector& operator=(const CameraDirector&) = delete;

  // The enabled camera of highest priority, the most recent on a tie; null when none is.
  VirtualCamera* Live() const;

 private:
  friend class VirtualCamera;
  void Join(VirtualCamera& camera);
  void Leave(VirtualCamera& camera);
  void Step(float dt);

  Scene& scene_;
  int hook_;
  std::vector<VirtualCamera*> cameras_;
};

}  // namespace engine::camera
