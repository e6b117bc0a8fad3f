/*
 * Draws a frame's meshes in three stages: opaque batches, then the sky, ground shadows and far
 * figures in one instanced call, then see-through batches. Draw empties the frame's lists and has
 * Add sort each slot into batches, shadow quads or far figures. The batches' instances are packed
 * into one buffer, where each batch reads from its own offset. Programs are compiled on first need
 * and kept, and get their camera and light once a frame. The stages share GL state and current_,
 * so their order matters.
 */
#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/View.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshDrawList.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/MeshShapes.h"

namespace engine::render {
namespace {

// The first three columns are the scaled axes. Taking the longest keeps a bounding sphere large
// enough under uneven scale: (1, 3, 2) gives 3.
float LargestScale(const mat4& m) {
  return std::max({glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))});
}

}  // namespace

size_t MeshPass::BatchKeyHash::operator()(const BatchKey& k) const {
  return std::hash<const void*>()(k.mesh) * 31 + std::hash<const void*>()(k.material) * 7 + (k.transparent ? 1 : 0) +
         (k.mirrored ? 2 : 0);
}

MeshPass::MeshPass() : program_("mesh", shaders::MeshVertex({}).c_str(), shaders::MeshFragment.c_str()) {
  // Compiles the variant without an impostor up front, instead of in the first frame that needs
  // it.
  SkyShadowProgram(nullptr);
}

// The null key is the program for the sky and shadows alone; the others draw an impostor's figures
// as well.
ShaderProgram& MeshPass::SkyShadowProgram(const visual::MeshShapes::Impostor* impostor) {
  auto& program = skyShadowPrograms_[impostor];
  if (!program)
    program = std::make_unique<ShaderProgram>("sky and shadows",
                                              shaders::SkyShadowVertex(impostor ? impostor->vertex : "").c_str(),
                                              shaders::SkyShadowFragment(impostor ? impostor->fragment : "").c_str());
  return *program;
}

// True when the figure was taken as a quad; false tells Add to draw its mesh. The limit grows with
// the figure: with `beyond` at 30 and a radius of 2, the mesh stays up to a distance of 60.
bool MeshPass::AddFarFigure(const visual::MeshRenderer& renderer, const visual::MeshShapes::Far& far, const mat4& model,
                            vec3 center, float distance, float radius, Color color) {
  // A see-through figure keeps its mesh, to blend in order with the others that do.
  if (distance <= far.beyond * radius || color.a < 254.5f / 255.0f) return false;
  // The quads share one draw and so one program: the first impostor accepted takes the frame, and
  // figures with another keep their meshes.
  if (impostor_ && impostor_ != far.impostor) return false;
  const vec3 origin(model[3]), up(model[1]), forward(model[2]);
  const float scale = glm::length(up);
  // Both axes are normalised below, so neither may have zero length; written this way, the test
  // turns away NaN too.
  if (!(scale > 0) || !(glm::length(forward) > 0)) return false;
  impostor_ = far.impostor;
  farOrder_.push_back({distance, static_cast<std::uint32_t>(farFigures_.size())});
  const vec4 parameters = far.impostor->parameters ? far.impostor->parameters(renderer) : vec4(0);
  // The second w is the height of the bounds' centre above the origin, measured along the figure's
  // own up axis.
  farFigures_.push_back({vec4(origin, scale), vec4(up / scale, glm::dot(center - origin, up / scale)),
                         vec4(glm::normalize(forward), 0), color.ToVec4(), parameters});
  return true;
}

void MeshPass::Add(const visual::MeshDrawList& list, std::uint32_t slot, const View& view, const Lighting& lighting) {
  const visual::MeshRenderer& renderer = *list.renderers[slot];
  const auto& d = *list.meshes[slot];
  const visual::MeshShapes::Shape* shape = visual::MeshShapes::Find(d.shape);
  if (!shape) return;
  const GpuMesh* mesh;
  const Transform* placement;
  if (shape->buildAlongTrack) {
    const track::Track* track = renderer.TubeTrack();
    if (!track) return;
    mesh = &meshes_.AlongTrack(*track, d, shape->buildAlongTrack);
    // A mesh along a track is placed by the track's transform, not the slot's.
    placement = &track->GetTransform();
  } else {
    mesh = &meshes_.Shape(d);
    placement = list.transforms[slot];
  }
  const Color color = list.ColorAt(slot);
  // Half a step of an 8-bit alpha: anything up to this would round to 0 and not show.
  if (mesh->IndexCount() == 0 || color.a <= 0.5f / 255.0f) return;
  const mat4& model = placement->LocalToWorld();
  const float scale = LargestScale(model);

  // Comes before the mesh's own view test, because a shadow can be in view while its caster is
  // not.
  if (renderer.CastShadow()) {
    const vec3 ground = placement->Parent() ? placement->Parent()->Up() : math::Up;
    const float radius = scale * mesh->ShadowRadius();
    // Moves from the origin down to the mesh's underside: at height 2, with an underside of 0.5
    // and a scale of 2, the shadow lies at 2 - 0.5 * 2 = 1.
    const vec3 at = vec3(model[3]) - ground * (mesh->Underside() * scale);
    if (view.SeesSphere(at, radius)) quads_.push_back({vec4(at, radius), vec4(ground, lighting.shadowOpacity * color.a)});
  }

  const vec3 center = vec3(model * vec4(mesh->BoundsCenter(), 1));
  const float radius = mesh->BoundsRadius() * scale;
  if (!view.SeesSphere(center, radius)) return;
  const float distance = glm::distance(center, view.position);
  if (shape->far.impostor && AddFarFigure(renderer, shape->far, model, center, distance, radius, color)) return;
  const visual::Material* material = list.materials[slot];
  // An alpha that rounds to 255 counts as opaque. A negative determinant means an odd number of
  // flipped axes, which reverses the winding: scale (-1, 1, 1) is mirrored, (-1, -1, 1) is not.
  const BatchKey key{mesh, material, color.a < 254.5f / 255.0f, glm::determinant(mat3(model)) < 0};
  auto [it, added] = batchIndex_.try_emplace(key, batches_.size());
  if (added) batches_.push_back(Batch{key, {}, 0, 0});
  Batch& batch = batches_[it->second];
  // Keeps the nearest instance's distance. The batch may be left from an earlier frame, so the
  // first instance overwrites the old value instead of being compared with it.
  batch.distance = batch.instances.empty() ? distance : std::min(batch.distance, distance);
  batch.shader = ShaderOf(material);
  const vec4 parameters = batch.shader ? batch.shader->parameters(renderer) : vec4(0);
  batch.instances.push_back({model, color.ToVec4(), parameters});
}

void MeshPass::Draw(const visual::MeshDrawList* list, std::span<const std::uint32_t> order, const View& view,
                    const Lighting& lighting, DrawStats& stats) {
  meshes_.DropDeadTubes();
  // Batches outlive the frame to reuse their storage; those that stay empty are skipped below.
  for (auto& b : batches_) b.instances.clear();
  // It has to be first: shadows are appended after it, and the far figures after them.
  quads_.assign(1, Quad{});  // the sky's instance
  farFigures_.clear();
  farOrder_.clear();
  impostor_ = nullptr;
  // The lookup is remembered for one frame only, so a material changed since is looked up afresh.
  lookedUp_ = nullptr;
  lookedUpShader_ = nullptr;
  if (list)
    for (std::uint32_t slot : order) Add(*list, slot, view, lighting);

  order_.clear();
  for (auto& b : batches_)
    if (!b.instances.empty() && !b.key.transparent) order_.push_back(&b);
  // Splits order_ in two: with 3 opaque and 2 see-through batches this is 3, and only entries 3
  // and 4 are sorted.
  const size_t opaque = order_.size();
  for (auto& b : batches_)
    if (!b.instances.empty() && b.key.transparent) order_.push_back(&b);
  // Blending needs far before near. Whole batches are ordered, by their nearest instance; inside a
  // batch the instances keep the order they were added in.
  std::sort(order_.begin() + static_cast<std::ptrdiff_t>(opaque), order_.end(),
            [](const Batch* a, const Batch* b) { return a->distance > b->distance; });
  uploaded_.clear();
  for (Batch* b : order_) {
    // Counted in instances: batches of 3 and 2 start at 0 and 3.
    b->first = uploaded_.size();
    uploaded_.insert(uploaded_.end(), b->instances.begin(), b->instances.end());
  }
  instanceBuffer_.Upload(uploaded_.data(), uploaded_.size() * sizeof(Instance));

  readied_.clear();
  current_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  for (size_t i = 0; i < opaque; ++i) DrawBatch(*order_[i], view, lighting, stats);

  DrawSkyAndShadows(view, lighting, stats);
  // The sky's stage used its own program without recording it here. Were the last opaque program
  // still noted, UseProgram could skip switching back, and the uniforms would go to the wrong
  // program.
  current_ = nullptr;

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through meshes are hidden by what is nearer but do not hide each other.
  glDepthMask(GL_FALSE);
  for (size_t i = opaque; i < order_.size(); ++i) DrawBatch(*order_[i], view, lighting, stats);
  // Back on for whatever follows: clearing the depth buffer obeys this mask too.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

// Remembers just the last material, which spares the search by name when neighbouring slots share
// one.
const visual::VertexShaders::Shader* MeshPass::ShaderOf(const visual::Material* material) {
  if (material != lookedUp_) {
    lookedUp_ = material;
    lookedUpShader_ = material && !material->VertexShader().empty() ? visual::VertexShaders::Find(material->VertexShader())
                                                                    : nullptr;
  }
  return lookedUpShader_;
}

void MeshPass::UseProgram(const visual::VertexShaders::Shader* shader, const View& view, const Lighting& lighting) {
  const ShaderProgram* program = &program_;
  if (shader) {
    auto& own = ownPrograms_[shader];
    if (!own)
      own = std::make_unique<ShaderProgram>("mesh", shaders::MeshVertex(shader->deform).c_str(),
                                            shaders::MeshFragment.c_str());
    program = own.get();
  }
  if (program == current_) return;
  current_ = program;
  program->Use();
  // Uniforms stay with their program across switches, so the camera and light are set only at its
  // first use in a frame.
  if (std::find(readied_.begin(), readied_.end(), program) != readied_.end()) return;
  readied_.push_back(program);
  glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  lighting.SetLight(*program);
  lighting.SetFog(*program, view);
}

void MeshPass::DrawBatch(const Batch& batch, const View& view, const Lighting& lighting, DrawStats& stats) {
  static const visual::Material plain;
  const visual::Material& m = batch.key.material ? *batch.key.material : plain;
  UseProgram(batch.shader, view, lighting);
  const ShaderProgram& program = *current_;
  glUniform1i(program.Uniform("uLit"), m.Lit() ? 1 : 0);
  glUniform1i(program.Uniform("uPattern"), static_cast<int>(m.Pattern()));
  const vec4 patternColor = m.PatternColor().ToVec4();
  const vec2 patternScale = m.PatternScale();
  glUniform4fv(program.Uniform("uPatternColor"), 1, &patternColor.x);
  glUniform2fv(program.Uniform("uPatternScale"), 1, &patternScale.x);

  // Clockwise is the front here; mirrored instances turn it round, or culling would remove their
  // visible side.
  glFrontFace(batch.key.mirrored ? GL_CCW : GL_CW);
  batch.key.mesh->Bind();
  instanceBuffer_.Bind();
  // The attributes start at the batch's first instance, as OpenGL ES 3.0 draws have no base
  // instance to pass.
  const size_t base = batch.first * sizeof(Instance);
  constexpr int stride = sizeof(Instance);
  // A matrix attribute takes one location per column: 4 to 7 here, after the mesh's own 0 to 3.
  for (unsigned column = 0; column < 4; ++column)
    InstanceAttribute(4 + column, 4, stride, base + offsetof(Instance, model) + column * sizeof(vec4));
  InstanceAttribute(8, 4, stride, base + offsetof(Instance, color));
  InstanceAttribute(9, 4, stride, base + offsetof(Instance, parameters));
  const auto count = static_cast<GLsizei>(batch.instances.size());
  glDrawElementsInstanced(GL_TRIANGLES, batch.key.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr, count);
  stats.Draw(count);
}

void MeshPass::DrawSkyAndShadows(const View& view, const Lighting& lighting, DrawStats& stats) {
  // Far to near, so that a nearer figure covers the one behind it without a depth of its own.
  std::sort(farOrder_.begin(), farOrder_.end(),
            [](const FarFigure& a, const FarFigure& b) { return a.distance > b.distance; });
  // Taken before the figures are appended: the sky, 4 shadows and 2 figures give 5, and 7
  // instances in all.
  const auto firstFigure = static_cast<GLint>(quads_.size());
  for (const FarFigure& f : farOrder_) quads_.push_back(farFigures_[f.quad]);

  ShaderProgram& program = SkyShadowProgram(impostor_);
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  glUniformMatrix4fv(program.Uniform("uInverseViewProjection"), 1, GL_FALSE, &view.inverseViewProjection[0][0]);
  const vec3 shade{0.08f, 0.1f, 0.2f};
  glUniform3fv(program.Uniform("uShadowColor"), 1, &shade.x);
  glUniform1i(program.Uniform("uFirstFigure"), firstFigure);
  lighting.SetLight(program);
  lighting.SetFog(program, view);
  // Bound before the attributes are pointed, as they are recorded in whichever vertex array is
  // bound, which would otherwise be the last mesh's.
  shadowArray_.Bind();
  shadowBuffer_.Upload(quads_.data(), quads_.size() * sizeof(Quad));
  InstanceAttribute(0, 4, sizeof(Quad), offsetof(Quad, center));
  InstanceAttribute(1, 4, sizeof(Quad), offsetof(Quad, normal));
  InstanceAttribute(2, 4, sizeof(Quad), offsetof(Quad, facing));
  InstanceAttribute(3, 4, sizeof(Quad), offsetof(Quad, color));
  InstanceAttribute(4, 4, sizeof(Quad), offsetof(Quad, parameters));
  // The sky passes the depth test where the cleared far depth is left, and its alpha of 1 keeps
  // its colour through the shadows' blending, as the figures' does; the shadows' colour blends,
  // their alpha does not. The figures write no depth, as the shadows do not: what is drawn after
  // them (see-through meshes, particles, world text) shows in front of a far figure it is behind.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the quads slightly towards the viewer, so that shadows do not flicker against the ground
  // they lie on.
  glPolygonOffset(-1, -2);
  const auto count = static_cast<GLsizei>(quads_.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  // A batch is what the scene's items share; the sky alone counts as one.
  stats.Draw(std::max(count - 1, 1));
  // The offset and the culling are put back for the see-through batches, which rely on both.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine::render
