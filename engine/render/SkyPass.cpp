/*
 * Fills the screen with the sky from one triangle, passing the camera and two sky colours as
 * uniforms and leaving the depth buffer untouched.
 */
#include "engine/render/SkyPass.h"

#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/View.h"

namespace engine::render {

SkyPass::SkyPass() : program_("sky", shaders::SkyVertex.c_str(), shaders::SkyFragment.c_str()) {}

void SkyPass::Draw(const View& view, const Lighting& lighting, DrawStats& stats) {
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uInverseViewProjection"), 1, GL_FALSE, &view.inverseViewProjection[0][0]);
  glUniform3fv(program_.Uniform("uCameraPosition"), 1, &view.position.x);
  glUniform3fv(program_.Uniform("uSkyTop"), 1, &lighting.skyTop.x);
  glUniform3fv(program_.Uniform("uSkyHorizon"), 1, &lighting.skyHorizon.x);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  // No attributes are set up for this array, so the vertex shader has to place the three corners
  // itself.
  array_.Bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Draw();
  // glClear obeys the depth mask too, so leaving it off would stop a later depth clear from
  // working.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::render
