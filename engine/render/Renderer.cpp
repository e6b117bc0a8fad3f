/*
 * Draws a frame by deriving the view and lighting from the scene's services, collecting its
 * drawables, resetting the GL state and running the passes from meshes to interface. The passes
 * share one framebuffer and its depth, so their order decides what covers what. One DrawStats goes
 * through them all and is then folded into the run's totals.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/camera/MainCamera.h"
#include "engine/core/Scene.h"
#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/QuadPass.h"
#include "engine/render/SceneItems.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/ui/UiSystem.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Sky.h"

namespace engine::render {

// Keeps peaks, not sums: frames of 12 and 9 draw calls leave maxDrawCalls at 12.
void RunStats::Add(const DrawStats& frame) {
  ++frames;
  maxDrawCalls = std::max(maxDrawCalls, frame.drawCalls);
  largestBatch = std::max(largestBatch, frame.largestBatch);
}

std::string RunStats::ToJson() const {
  return "{\"frames\":" + std::to_string(frames) + ",\"maxDrawCalls\":" + std::to_string(maxDrawCalls) +
         ",\"largestBatch\":" + std::to_string(largestBatch) + "}";
}

// QuadPass keeps a reference to the texture cache, so textures_ must stay declared before quads_:
// it is then built earlier and destroyed later.
Renderer::Renderer()
    : textures_(std::make_unique<TextureCache>()),
      items_(std::make_unique<SceneItems>()),
      meshes_(std::make_unique<MeshPass>()),
      particles_(std::make_unique<ParticlePass>()),
      quads_(std::make_unique<QuadPass>(*textures_)) {}

// Defined here because unique_ptr needs the complete pass types to delete them, and the header
// only declares them.
Renderer::~Renderer() = default;

void Renderer::Render(Scene& scene, int width, int height) {
  last_ = {};
  const View view = View::From(scene.Service<camera::MainCamera>().Get(), width, height);
  const Lighting lighting = Lighting::From(scene.Service<visual::Environment>(), scene.Service<visual::Sky>());
  items_->Collect(scene);

  glViewport(0, 0, view.width, view.height);
  glFrontFace(GL_CW);  // meshes are wound so that cross(b - a, c - a) faces out; see MeshData
  glCullFace(GL_BACK);
  // Depth is cleared to 1, so with less-or-equal a fragment exactly on the far plane still passes.
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the write masks, so depth and stencil writes must be on before it.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(lighting.skyHorizon.x, lighting.skyHorizon.y, lighting.skyHorizon.z, 1);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  meshes_->Draw(items_->meshes, items_->meshOrder, view, lighting, last_);
  particles_->Draw(items_->particles, view, lighting, last_);
  quads_->DrawWorldText(items_->labels, view, lighting, last_);
  quads_->DrawOverlayText(items_->overlayLabels, view, lighting, last_);
  quads_->DrawSprites(items_->sprites, items_->masks, view, lighting, last_);
  if (auto* ui = scene.FindService<ui::UiSystem>()) quads_->DrawInterface(*ui, view.width, view.height, lighting, last_);
  totals_.Add(last_);
}

std::vector<unsigned char> Renderer::ReadPixels(int width, int height) {
  // At least one row is needed, or height - 1 below would wrap round to a huge index.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> pixels(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL reads from the bottom row up; pictures start at the top.
  for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
  return pixels;
}

}  // namespace engine::render
