#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawStats.h"
#include "engine/render/MeshCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/VertexArray.h"
#include "engine/visual/MeshShapes.h"
#include "engine/visual/VertexShaders.h"

namespace engine::visual {
class Material;
class MeshDrawList;
class MeshRenderer;
}  // namespace engine::visual

namespace engine::render {

struct Lighting;
struct View;

// Draws the mesh renderers of a draw list, in the order given: one instanced draw per (mesh,
// material) pair, opaque ones first, then the sky, the round shadows and the far figures together
// in one draw (all are quads; the sky fills only what the opaque ones left, the figures go on top
// of the shadows from far to near), then the see-through pairs from far to near. The sky is drawn
// even when the list is empty. A material with its own vertex shader gets a program of its own,
// and each of its instances the parameters that shader asks of the renderer.
class MeshPass {
 public:
  MeshPass();

  // `list` may be null: a scene with no mesh renderers.
  void Draw(const visual::MeshDrawList* list, std::span<const std::uint32_t> order, const View& view,
            const Lighting& lighting, DrawStats& stats);
  MeshCache& Meshes() { return meshes_; }

 private:
  struct Instance {
    mat4 model;
    vec4 color;
    vec4 parameters;  // for the material's own vertex shader
  };
  // The first one stands for the sky, then come the shadows, then the far figures (see the
  // shadows' vertex shader).
  struct Quad {
    vec4 center;      // shadow: position, radius; figure: its origin, its scale
    vec4 normal;      // shadow: the ground's normal, opacity; figure: its up, its bounds' centre's height
    vec4 facing{0};   // figure: its forward
    vec4 color{0};    // figure
    vec4 parameters{0};  // figure: what its impostor asks of its renderer
  };
  struct FarFigure {
    float distance;
    std::uint32_t quad;  // in farFigures_
  };
  struct BatchKey {
    const GpuMesh* mesh;
    const visual::Material* material;
    bool transparent;
    bool mirrored;  // placed with a negative scale, which turns its winding round
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const;
  };
  struct Batch {
    BatchKey key;
    std::vector<Instance> instances;
    float distance = 0;  // of its nearest instance, for ordering see-through batches
    size_t first = 0;    // in the frame's instance buffer
    const visual::VertexShaders::Shader* shader = nullptr;  // the material's own; null: the plain one
  };

  void Add(const visual::MeshDrawList& list, std::uint32_t slot, const View& view, const Lighting& lighting);
  // Whether the renderer is drawn as this frame's far figure; then it is added as one.
  bool AddFarFigure(const visual::MeshRenderer& renderer, const visual::MeshShapes::Far& far, const mat4& model,
                    vec3 center, float distance, float radius, Color color);
  ShaderProgram& SkyShadowProgram(const visual::MeshShapes::Impostor* impostor);
  // The material's own vertex shader, looked up once for a run of renderers sharing a material.
  const visual::VertexShaders::Shader* ShaderOf(const visual::Material* material);
  // The program of a vertex shader (null: the plain one), in use with the frame's uniforms set.
  void UseProgram(const visual::VertexShaders::Shader* shader, const View& view, const Lighting& lighting);
  void DrawBatch(const Batch& batch, const View& view, const Lighting& lighting, DrawStats& stats);
  void DrawSkyAndShadows(const View& view, const Lighting& lighting, DrawStats& stats);

  ShaderProgram program_;
  // The sky's and shadows' program for each impostor (null: none), made on first use.
  std::unordered_map<const visual::MeshShapes::Impostor*, std::unique_ptr<ShaderProgram>> skyShadowPrograms_;
  const visual::MeshShapes::Impostor* impostor_ = nullptr;  // this frame's
  std::unordered_map<const visual::VertexShaders::Shader*, std::unique_ptr<ShaderProgram>> ownPrograms_;
  std::vector<const ShaderProgram*> readied_;  // given this frame's uniforms
  const ShaderProgram* current_ = nullptr;
  const visual::Material* lookedUp_ = nullptr;
  const visual::VertexShaders::Shader* lookedUpShader_ = nullptr;
  MeshCache meshes_;
  std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
  std::vector<Batch> batches_;
  std::vector<Batch*> order_;
  std::vector<Instance> uploaded_;
  std::vector<Quad> quads_;
  std::vector<Quad> farFigures_;
  std::vector<FarFigure> farOrder_;
  StreamBuffer instanceBuffer_;
  StreamBuffer shadowBuffer_;
  VertexArray shadowArray_;
};

}  // namespace engine::render
