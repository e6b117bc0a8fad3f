/*
 * Turns the scene's environment and sky into shader values and writes them as uniforms. From does
 * the arithmetic and the clamping, so the setters only copy. They write to the program in use, so
 * the caller must have called Use on the one it passes.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/View.h"
#include "engine/visual/Environment.h"
#include "engine/visual/Sky.h"

namespace engine::render {
namespace {

vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

Lighting Lighting::From(const visual::Environment& environment, const visual::Sky& sky) {
  const auto& light = environment.light;
  const auto& fog = environment.fog;
  Lighting l;
  const float length = glm::length(light.direction);
  // The shaders take the way towards the light: a direction of (0, -2, 0) becomes (0, 1, 0). One
  // too short to normalise counts as light from straight above.
  l.toLight = length > 1e-6f ? -light.direction / length : vec3(0, 1, 0);
  l.lightColor = Rgb(light.color) * std::max(light.intensity, 0.0f);
  l.ambient = std::max(light.ambient, 0.0f);
  l.shadowOpacity = std::clamp(light.shadowOpacity, 0.0f, 1.0f);
  const auto colors = sky.CurrentColors();
  l.skyTop = Rgb(colors.top);
  l.skyHorizon = Rgb(colors.horizon);
  // Fog from 20 to 60 gives 1/40 = 0.025; an end at or before the start gives 1000, a sudden edge
  // instead of a division by zero.
  const float span = std::max(fog.end - fog.start, 1e-3f);
  l.fogRange = {fog.start, 1.0f / span, fog.enabled ? 1.0f : 0.0f};
  return l;
}

void Lighting::SetLight(const ShaderProgram& program) const {
  glUniform3fv(program.Uniform("uLightDirection"), 1, &toLight.x);
  glUniform3fv(program.Uniform("uLightColor"), 1, &lightColor.x);
  glUniform1f(program.Uniform("uAmbient"), ambient);
  glUniform3fv(program.Uniform("uSkyTop"), 1, &skyTop.x);
  glUniform3fv(program.Uniform("uSkyHorizon"), 1, &skyHorizon.x);
}

void Lighting::SetFog(const ShaderProgram& program, const View& view) const {
  glUniform3fv(program.Uniform("uCameraPosition"), 1, &view.position.x);
  glUniform3fv(program.Uniform("uFogColor"), 1, &skyHorizon.x);
  glUniform3fv(program.Uniform("uFogRange"), 1, &fogRange.x);
}

void Lighting::SetFogOff(const ShaderProgram& program) const {
  const vec3 off{0};
  glUniform3fv(program.Uniform("uFogRange"), 1, &off.x);
}

}  // namespace engine::render
