#pragma once
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::fx {
class ParticleEffect;
}
namespace engine::ui {
class Sprite;
class SpriteMask;
class WorldTextLabel;
}  // namespace engine::ui
namespace engine::visual {
class MeshRenderer;
}

namespace engine::render {

// What the 3D part of a frame shows: the enabled drawables on active objects, in scene order.
// Collected in one walk over the scene; the lists keep their storage from frame to frame.
struct SceneItems {
  std::vector<const visual::MeshRenderer*> meshes;
  std::vector<ui::WorldTextLabel*> labels;  // not const: a label lays itself out when read
  std::vector<ui::WorldTextLabel*> overlayLabels;
  std::vector<const fx::ParticleEffect*> particles;
  std::vector<const ui::Sprite*> sprites;
  std::vector<const ui::SpriteMask*> masks;

  void Collect(const Scene& scene);

 private:
  void Visit(const GameObject& object);
};

}  // namespace engine::render
