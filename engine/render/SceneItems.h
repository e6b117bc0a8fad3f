#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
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
class MeshDrawList;
}

namespace engine::render {

// What the 3D part of a frame shows, read from the scene's draw lists (the enabled drawables on
// active objects, in scene order); nothing of the scene tree is walked. The lists keep their
// storage from frame to frame.
struct SceneItems {
  visual::MeshDrawList* meshes = nullptr;
  std::span<const std::uint32_t> meshOrder;  // slots of `meshes`
  std::vector<ui::WorldTextLabel*> labels;   // not const: a label lays itself out when read
  std::vector<ui::WorldTextLabel*> overlayLabels;
  std::vector<const fx::ParticleEffect*> particles;
  std::vector<const ui::Sprite*> sprites;
  std::vector<const ui::SpriteMask*> masks;

  void Collect(Scene& scene);
};

}  // namespace engine::render
