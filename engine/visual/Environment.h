#pragma once
#include "engine/math/Math.h"

namespace engine {
class Scene;
}
namespace engine::data {
class SceneFile;
}

namespace engine::visual {

class Sky;

// The sun: a directional light, and how much of the sky's colour lights every surface.
struct LightSettings {
  vec3 direction{-0.35f, -1.0f, 0.45f};  // the way the light travels, world space
  Color color{1.0f, 0.97f, 0.92f, 1};
  float intensity = 0.6f;
  float ambient = 0.6f;        // share of the sky's colour added everywhere
  float shadowOpacity = 0.3f;  // of the round shadows at their centre
};

// Distance fog towards the sky's horizon colour, between two distances from the camera.
struct FogSettings {
  bool enabled = true;
  float start = 45;
  float end = 170;
};

// The light and fog of a scene (scene.Service<Environment>()). Made from the scene file's
// "light" and "fog" settings when the scene came from a file, whose "sky" also becomes the
// scene's Sky when no level has set one. A value left out keeps its default; a setting holding a wrong value
// keeps all its defaults, and the fault is logged with its place in the file.
class Environment {
 public:
  explicit Environment(Scene& scene);

  void Load(const data::SceneFile& file);

  LightSettings light;
  FogSettings fog;

 private:
  Sky& sky_;
};

}  // namespace engine::visual
