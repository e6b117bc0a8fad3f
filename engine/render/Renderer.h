#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawStats.h"

namespace engine {
class Scene;
}

namespace engine::render {

class MeshPass;
class ParticlePass;
class QuadPass;
class TextureCache;
struct SceneItems;

// Figures over a whole run, for --print-stats.
struct RunStats {
  int frames = 0;
  int maxDrawCalls = 0;
  int largestBatch = 0;

  void Add(const DrawStats& frame);
  // One line: {"frames":N,"maxDrawCalls":D,"largestBatch":I}
  std::string ToJson() const;
};

// Draws a scene as its main camera sees it: the meshes, the sky and their shadows, particles,
// world text, sprites and their masks, and the screen-space interface on top. Needs a current
// OpenGL ES 3.0 context (a window's or an EglContext) and draws into the bound framebuffer.
class Renderer {
 public:
  // Throws engine::Error when the shaders cannot be built.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Render(Scene& scene, int width, int height);
  const DrawStats& LastFrame() const { return last_; }
  const RunStats& Totals() const { return totals_; }

  // The bound framebuffer's pixels as RGBA, the top row first.
  static std::vector<unsigned char> ReadPixels(int width, int height);

 private:
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SceneItems> items_;
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<ParticlePass> particles_;
  std::unique_ptr<QuadPass> quads_;
  DrawStats last_;
  RunStats totals_;
};

// Writes RGBA pixels (top row first) as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace engine::render
