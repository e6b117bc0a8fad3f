#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/View.h"
#include "engine/visual/HumanFigure.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshDrawList.h"
#include "engine/visual/MeshRenderer.h"

namespace engine::render {
namespace {

using visual::MeshShape;

constexpr int CheerType = anim::Animator::StringToHash("CheerType");

float LargestScale(const mat4& m) {
  return std::max({glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))});
}

// How far below its origin a shape's underside lies, for placing its shadow.
float Underside(const visual::MeshDescription& d) {
  switch (d.shape) {
    case MeshShape::Box: return d.size.y * 0.5f;
    case MeshShape::Sphere:
    case MeshShape::Ring: return d.radius;
    case MeshShape::Capsule:
    case MeshShape::Cylinder: return d.height * 0.5f;
    case MeshShape::Quad: return d.size.y * 0.5f;
    default: return 0;
  }
}

vec4 PoseOf(const visual::MeshRenderer& renderer, vec4 parameters) {
  const auto& d = renderer.Mesh();
  if (d.shape != MeshShape::Human) return parameters;
  const auto* animator = renderer.GetGameObject().GetComponentInParent<anim::Animator>();
  if (!animator || !animator->Enabled()) return {0, 0, 0, d.height};
  return {static_cast<float>(visual::PoseForState(animator->StateId())), animator->StateTime(),
          animator->GetFloat(CheerType), d.height};
}

}  // namespace

size_t MeshPass::BatchKeyHash::operator()(const BatchKey& k) const {
  return std::hash<const void*>()(k.mesh) * 31 + std::hash<const void*>()(k.material) * 7 + (k.transparent ? 1 : 0) +
         (k.mirrored ? 2 : 0);
}

MeshPass::MeshPass()
    : program_("mesh", shaders::MeshVertex.c_str(), shaders::MeshFragment.c_str()),
      shadowProgram_("shadow", shaders::ShadowVertex.c_str(), shaders::ShadowFragment.c_str()) {}

void MeshPass::Add(const visual::MeshDrawList& list, std::uint32_t slot, const View& view, const Lighting& lighting) {
  const visual::MeshRenderer& renderer = *list.renderers[slot];
  const auto& d = *list.meshes[slot];
  const GpuMesh* mesh;
  const Transform* placement;
  if (d.shape == MeshShape::TrackTube) {
    const track::Track* track = renderer.TubeTrack();
    if (!track) return;
    mesh = &meshes_.Tube(*track, d);
    placement = &track->GetTransform();
  } else {
    mesh = &meshes_.Shape(d);
    placement = list.transforms[slot];
  }
  const Color color = list.ColorAt(slot);
  if (mesh->IndexCount() == 0 || color.a <= 0.5f / 255.0f) return;
  const mat4& model = placement->LocalToWorld();
  const float scale = LargestScale(model);

  if (renderer.CastShadow()) {
    const vec3 ground = placement->Parent() ? placement->Parent()->Up() : math::Up;
    const float radius = scale * (d.shape == MeshShape::Human ? 0.3f * d.height : 0.7f * mesh->BoundsRadius());
    const vec3 at = vec3(model[3]) - ground * (Underside(d) * scale);
    if (view.SeesSphere(at, radius)) shadows_.push_back({vec4(at, radius), vec4(ground, lighting.shadowOpacity * color.a)});
  }

  const vec3 center = vec3(model * vec4(mesh->BoundsCenter(), 1));
  // A posed figure's raised arms reach a little past the bounds of its standing mesh.
  const float reach = d.shape == MeshShape::Human ? 1.25f : 1.0f;
  if (!view.SeesSphere(center, mesh->BoundsRadius() * scale * reach)) return;
  const BatchKey key{mesh, list.materials[slot], color.a < 254.5f / 255.0f, glm::determinant(mat3(model)) < 0};
  auto [it, added] = batchIndex_.try_emplace(key, batches_.size());
  if (added) batches_.push_back(Batch{key, {}, 0, 0});
  Batch& batch = batches_[it->second];
  const float distance = glm::distance(center, view.position);
  batch.distance = batch.instances.empty() ? distance : std::min(batch.distance, distance);
  batch.instances.push_back({model, color.ToVec4(), PoseOf(renderer, list.parameters[slot])});
}

void MeshPass::Draw(const visual::MeshDrawList* list, std::span<const std::uint32_t> order, const View& view,
                    const Lighting& lighting, DrawStats& stats) {
  meshes_.DropDeadTubes();
  for (auto& b : batches_) b.instances.clear();
  shadows_.clear();
  if (list)
    for (std::uint32_t slot : order) Add(*list, slot, view, lighting);

  order_.clear();
  for (auto& b : batches_)
    if (!b.instances.empty() && !b.key.transparent) order_.push_back(&b);
  const size_t opaque = order_.size();
  for (auto& b : batches_)
    if (!b.instances.empty() && b.key.transparent) order_.push_back(&b);
  std::sort(order_.begin() + static_cast<std::ptrdiff_t>(opaque), order_.end(),
            [](const Batch* a, const Batch* b) { return a->distance > b->distance; });
  uploaded_.clear();
  for (Batch* b : order_) {
    b->first = uploaded_.size();
    uploaded_.insert(uploaded_.end(), b->instances.begin(), b->instances.end());
  }
  instanceBuffer_.Upload(uploaded_.data(), uploaded_.size() * sizeof(Instance));

  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  glUniform3fv(program_.Uniform("uLightDirection"), 1, &lighting.toLight.x);
  glUniform3fv(program_.Uniform("uLightColor"), 1, &lighting.lightColor.x);
  glUniform1f(program_.Uniform("uAmbient"), lighting.ambient);
  glUniform3fv(program_.Uniform("uSkyTop"), 1, &lighting.skyTop.x);
  glUniform3fv(program_.Uniform("uSkyHorizon"), 1, &lighting.skyHorizon.x);
  lighting.SetFog(program_, view);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  for (size_t i = 0; i < opaque; ++i) DrawBatch(*order_[i], stats);

  DrawShadows(view, lighting, stats);

  program_.Use();
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (size_t i = opaque; i < order_.size(); ++i) DrawBatch(*order_[i], stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

void MeshPass::DrawBatch(const Batch& batch, DrawStats& stats) {
  static const visual::Material plain;
  const visual::Material& m = batch.key.material ? *batch.key.material : plain;
  glUniform1i(program_.Uniform("uLit"), m.Lit() ? 1 : 0);
  glUniform1i(program_.Uniform("uPattern"), static_cast<int>(m.Pattern()));
  const vec4 patternColor = m.PatternColor().ToVec4();
  const vec2 patternScale = m.PatternScale();
  glUniform4fv(program_.Uniform("uPatternColor"), 1, &patternColor.x);
  glUniform2fv(program_.Uniform("uPatternScale"), 1, &patternScale.x);

  glFrontFace(batch.key.mirrored ? GL_CCW : GL_CW);
  batch.key.mesh->Bind();
  instanceBuffer_.Bind();
  const size_t base = batch.first * sizeof(Instance);
  constexpr int stride = sizeof(Instance);
  for (unsigned column = 0; column < 4; ++column)
    InstanceAttribute(4 + column, 4, stride, base + offsetof(Instance, model) + column * sizeof(vec4));
  InstanceAttribute(8, 4, stride, base + offsetof(Instance, color));
  InstanceAttribute(9, 4, stride, base + offsetof(Instance, pose));
  const auto count = static_cast<GLsizei>(batch.instances.size());
  glDrawElementsInstanced(GL_TRIANGLES, batch.key.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr, count);
  stats.Draw(count);
}

void MeshPass::DrawShadows(const View& view, const Lighting& lighting, DrawStats& stats) {
  if (shadows_.empty()) return;
  shadowProgram_.Use();
  glUniformMatrix4fv(shadowProgram_.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  const vec3 shade{0.08f, 0.1f, 0.2f};
  glUniform3fv(shadowProgram_.Uniform("uShadowColor"), 1, &shade.x);
  lighting.SetFog(shadowProgram_, view);
  shadowArray_.Bind();
  shadowBuffer_.Upload(shadows_.data(), shadows_.size() * sizeof(Shadow));
  InstanceAttribute(0, 4, sizeof(Shadow), offsetof(Shadow, center));
  InstanceAttribute(1, 4, sizeof(Shadow), offsetof(Shadow, normal));
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  const auto count = static_cast<GLsizei>(shadows_.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  stats.Draw(count);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine::render
