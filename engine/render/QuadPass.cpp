/*
 * Turns labels, sprites and interface items into quads in a shared batch and draws them with one
 * program and alpha blending. Each Draw method returns early on an empty list; otherwise it calls
 * Begin, which empties the batch and sets the common state, then chooses fog and depth testing,
 * adds its quads and draws. Depth writes stay off from Begin until the method turns them back on
 * at its end. The order in which quads are added is the order in which they blend.
 */
#include "engine/render/QuadPass.h"

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldTextLabel.h"

namespace engine::render {
namespace {

// Text gets a thin dark rim so that it reads against a bright sky or a white tube.
constexpr float TextOutline = 0.1f;
// Room between a label's glyphs and the edge of its backing plate, in ems.
constexpr float BackingPadding = 0.12f;

QuadCorners FromQuad(const ui::Quad3& q) { return {{q[0], q[1], q[2], q[3]}}; }

// Width is the top edge and height the left one, measured between the placed corners, so the
// transform's scale is already included.
vec2 SizeOf(const ui::Quad3& q) { return {glm::distance(q[1], q[2]), glm::distance(q[0], q[1])}; }

}  // namespace

QuadPass::QuadPass(TextureCache& textures)
    : textures_(textures), program_("quad", shaders::QuadVertex.c_str(), shaders::QuadFragment.c_str()) {}

void QuadPass::Begin(const mat4& viewProjection) {
  batch_.Clear();
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  // These units must match the ones QuadBatch::Draw binds: atlases to 0, pictures to 1.
  glUniform1i(program_.Uniform("uAtlas"), 0);
  glUniform1i(program_.Uniform("uImage"), 1);
  const vec4 outline{0.05f, 0.08f, 0.15f, 0.55f};
  glUniform4fv(program_.Uniform("uOutline"), 1, &outline.x);
  glUniform1f(program_.Uniform("uOutlineWidth"), TextOutline);
  glUniform1i(program_.Uniform("uCutout"), 0);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one so that an opaque target stays opaque: 0.5 drawn over 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // A flat quad has to show from both sides, whichever way its corners wind.
  glDisable(GL_CULL_FACE);
}

void QuadPass::AddLabel(ui::Label& label, float alpha) {
  const ui::Font* font = label.GetFont();
  if (!font || label.Text().empty()) return;
  const auto& quads = label.Quads();  // lays the text out first, which may add glyphs to the atlas
  if (quads.empty()) return;
  const Texture& atlas = textures_.Atlas(*font);
  Color color = label.GetColor();
  color.a *= alpha;
  if (color.a <= 0) return;
  for (const auto& g : quads) {
    QuadCorners c = FromQuad(ui::WorldCorners(label.GetTransform(), g.rect));
    // In corner order from bottom-left, with the larger v at the bottom: uvMin (0.1, 0.2) and
    // uvMax (0.3, 0.4) give (0.1, 0.4), (0.1, 0.2), (0.3, 0.2), (0.3, 0.4).
    c.uv = {vec2{g.uvMin.x, g.uvMax.y}, g.uvMin, vec2{g.uvMax.x, g.uvMin.y}, g.uvMax};
    batch_.Add(c, color, QuadMode::Text, vec2(0), 0, &atlas);
  }
}

void QuadPass::DrawWorldText(std::span<ui::WorldTextLabel* const> labels, const View& view,
                             const Lighting& lighting, DrawStats& stats) {
  if (labels.empty()) return;
  Begin(view.viewProjection);
  lighting.SetFog(program_, view);
  glEnable(GL_DEPTH_TEST);
  for (auto* label : labels) AddLabel(*label, 1);
  batch_.Draw(stats);
  glDepthMask(GL_TRUE);
}

void QuadPass::AddBacking(ui::WorldTextLabel& label) {
  const Color backing = label.Backing();
  if (backing.a <= 0 || label.Text().empty() || !label.GetFont()) return;
  const auto& quads = label.Quads();
  if (quads.empty()) return;
  ui::Rect box = quads.front().rect;
  for (const auto& g : quads) {
    box.min = glm::min(box.min, g.rect.min);
    box.max = glm::max(box.max, g.rect.max);
  }
  // Padding is added in the label's own units, before the transform: a font size of 2 gives 0.24
  // on each side.
  const float pad = label.FontSize() * BackingPadding;
  box.min -= vec2(pad);
  box.max += vec2(pad);
  const ui::Quad3 corners = ui::WorldCorners(label.GetTransform(), box);
  const vec2 size = SizeOf(corners);
  // Half the shorter side as radius rounds the ends completely: a plate of 4 by 1 gets 0.5.
  batch_.Add(FromQuad(corners), backing, QuadMode::RoundedBox, size, 0.5f * std::min(size.x, size.y));
}

void QuadPass::DrawOverlayText(std::span<ui::WorldTextLabel* const> labels, const View& view,
                               const Lighting& lighting, DrawStats& stats) {
  if (labels.empty()) return;
  Begin(view.viewProjection);
  lighting.SetFog(program_, view);
  glDisable(GL_DEPTH_TEST);
  // With depth testing off, order alone decides what is on top: each plate goes under its own
  // text, and a later label covers an earlier one.
  for (auto* label : labels) {
    AddBacking(*label);
    AddLabel(*label, 1);
  }
  batch_.Draw(stats);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

void QuadPass::AddSprite(const ui::Sprite& sprite) {
  const ui::Quad3 corners = sprite.WorldCorners();
  // A sprite with no texture name, or whose lookup yields null, becomes a plain box in its own
  // colour.
  const Texture* texture = sprite.Texture().empty() ? nullptr : textures_.Image(sprite.Texture());
  batch_.Add(FromQuad(corners), sprite.GetColor(), texture ? QuadMode::TexturedBox : QuadMode::RoundedBox,
             SizeOf(corners), 0, texture);
}

void QuadPass::DrawSprites(std::span<const ui::Sprite* const> sprites, std::span<const ui::SpriteMask* const> masks,
                           const View& view, const Lighting& lighting, DrawStats& stats) {
  if (sprites.empty()) return;
  // The first matching mask in list order claims a sprite, so one that two masks match is still
  // drawn only once.
  auto maskOf = [&](const ui::Sprite& s) -> const ui::SpriteMask* {
    for (const auto* m : masks)
      if (m->Masks(s)) return m;
    return nullptr;
  };
  Begin(view.viewProjection);
  lighting.SetFog(program_, view);
  glEnable(GL_DEPTH_TEST);
  for (const auto* s : sprites)
    if (!maskOf(*s)) AddSprite(*s);
  batch_.Draw(stats);

  for (const auto* mask : masks) {
    // Only the batch is emptied here; the program, blending and fog from Begin still hold for
    // every mask.
    batch_.Clear();
    for (const auto* s : sprites)
      if (maskOf(*s) == mask) AddSprite(*s);
    if (batch_.Empty()) continue;
    // The hole goes into the stencil alone: no colour, no depth, only where the shape covers.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    const ui::Quad3 corners = mask->WorldCorners();
    holeBatch_.Clear();
    holeBatch_.Add(FromQuad(corners), Color(1, 1, 1, 1),
                   mask->Shape() == ui::MaskShape::Circle ? QuadMode::Ellipse : QuadMode::RoundedBox, SizeOf(corners));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Both batches use the same program, so this flag must be back at 0 before the sprites are
    // drawn.
    glUniform1i(program_.Uniform("uCutout"), 1);
    holeBatch_.Draw(stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glUniform1i(program_.Uniform("uCutout"), 0);
    // Sprites pass only where the hole did not write 1, and keeping the stencil unchanged lets
    // overlapping sprites all see the same hole.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    batch_.Draw(stats);
    glDisable(GL_STENCIL_TEST);
  }
  glDepthMask(GL_TRUE);
}

void QuadPass::DrawInterface(ui::UiSystem& ui, int width, int height, const Lighting& lighting, DrawStats& stats) {
  const auto& items = ui.DrawList();
  if (items.empty()) return;
  // One unit is one pixel, with the origin at the bottom left: at 800 by 600, (0, 0) maps to (-1,
  // -1) and (800, 600) to (1, 1).
  const mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  Begin(pixels);
  lighting.SetFogOff(program_);
  glDisable(GL_DEPTH_TEST);
  for (const auto& item : items) {
    if (item.label) {
      AddLabel(*item.label, item.alpha);
      continue;
    }
    const ui::Image& image = *item.image;
    const ui::UiRect* rect = item.rect;
    if (!rect) continue;
    const ui::Quad2 screen = rect->ScreenCorners();
    const ui::Quad3 corners{vec3(screen[0], 0), vec3(screen[1], 0), vec3(screen[2], 0), vec3(screen[3], 0)};
    const vec2 size = SizeOf(corners);
    Color color = image.GetColor();
    color.a *= item.alpha;
    if (color.a <= 0) continue;
    const Texture* texture = image.Texture().empty() ? nullptr : textures_.Image(image.Texture());
    const bool round = image.Shape() == ui::ImageShape::Circle;
    const QuadMode mode = texture ? (round ? QuadMode::TexturedEllipse : QuadMode::TexturedBox)
                                  : (round ? QuadMode::Ellipse : QuadMode::RoundedBox);
    const float localWidth = rect->LocalRect().Size().x;
    // The corner radius is in the rectangle's local units and is scaled by its width on screen:
    // radius 10 on a local width of 100 shown 250 pixels wide becomes 25. A local width of zero
    // must not reach the division.
    const float radius = image.Shape() == ui::ImageShape::RoundedRectangle && localWidth > 0
                             ? image.CornerRadius() * size.x / localWidth
                             : 0;
    batch_.Add(FromQuad(corners), color, mode, size, radius, texture);
  }
  batch_.Draw(stats);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::render
