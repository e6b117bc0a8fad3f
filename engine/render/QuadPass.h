#pragma once
#include <span>

#include "engine/render/DrawStats.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {
class Label;
class Sprite;
class SpriteMask;
class UiSystem;
class WorldTextLabel;
}  // namespace engine::ui

namespace engine::render {

struct Lighting;
struct View;

// Everything flat: world-space text, sprites with the holes their masks cut, and the
// screen-space interface on top of the frame.
class QuadPass {
 public:
  explicit QuadPass(TextureCache& textures);

  void DrawWorldText(std::span<ui::WorldTextLabel* const> labels, const View& view, const Lighting& lighting,
                     DrawStats& stats);
  // After the whole world and without its depth, each on its backing plate.
  void DrawOverlayText(std::span<ui::WorldTextLabel* const> labels, const View& view, const Lighting& lighting,
                       DrawStats& stats);
  // Sprites masked by nothing first, then for each mask its own sprites outside its shape.
  void DrawSprites(std::span<const ui::Sprite* const> sprites, std::span<const ui::SpriteMask* const> masks,
                   const View& view, const Lighting& lighting, DrawStats& stats);
  void DrawInterface(ui::UiSystem& ui, int width, int height, const Lighting& lighting, DrawStats& stats);

 private:
  void AddLabel(ui::Label& label, float alpha);
  void AddBacking(ui::WorldTextLabel& label);
  void AddSprite(const ui::Sprite& sprite);
  void Begin(const mat4& viewProjection);

  TextureCache& textures_;
  ShaderProgram program_;
  QuadBatch batch_;
  QuadBatch holeBatch_;
};

}  // namespace engine::render
