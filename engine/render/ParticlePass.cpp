/*
 * Gathers the visible particles of all given effects into one instance array and draws them as
 * blended four-vertex strips in a single instanced call. The array is refilled on each Draw but
 * keeps its storage. When no particle has both a size and some alpha, Draw returns before it
 * touches any GL state.
 */
#include "engine/render/ParticlePass.h"

#include <cstddef>

#include "engine/fx/ParticleEffect.h"
#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/View.h"

namespace engine::render {

ParticlePass::ParticlePass() : program_("particle", shaders::ParticleVertex.c_str(), shaders::ParticleFragment.c_str()) {}

void ParticlePass::Draw(std::span<const fx::ParticleEffect* const> effects, const View& view,
                        const Lighting& lighting, DrawStats& stats) {
  instances_.clear();
  for (const auto* effect : effects)
    for (const auto& p : effect->Particles())
      if (p.color.a > 0 && p.size > 0) instances_.push_back({vec4(p.position, p.size), p.color.ToVec4()});
  if (instances_.empty()) return;

  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  glUniform3fv(program_.Uniform("uCameraRight"), 1, &view.right.x);
  glUniform3fv(program_.Uniform("uCameraUp"), 1, &view.up.x);
  lighting.SetFog(program_, view);
  array_.Bind();
  buffer_.Upload(instances_.data(), instances_.size() * sizeof(Instance));
  InstanceAttribute(0, 4, sizeof(Instance), offsetof(Instance, position));
  InstanceAttribute(1, 4, sizeof(Instance), offsetof(Instance, color));
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by nearer depth already in the buffer but write none, so overlapping ones
  // blend instead of cutting each other out.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const auto count = static_cast<GLsizei>(instances_.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  stats.Draw(count);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::render
