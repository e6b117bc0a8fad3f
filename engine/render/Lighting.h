#pragma once
#include "engine/math/Math.h"

namespace engine::visual {
class Environment;
class Sky;
}  // namespace engine::visual

namespace engine::render {

class ShaderProgram;
struct View;

// The frame's light, sky and fog as the shaders take them.
struct Lighting {
  vec3 toLight{0, 1, 0};
  vec3 lightColor{1};  // times the intensity
  float ambient = 0.5f;
  float shadowOpacity = 0.3f;
  vec3 skyTop{0.4f, 0.6f, 1};
  vec3 skyHorizon{0.8f, 0.9f, 1};
  vec3 fogRange{0};  // start, 1 / (end - start), on

  // From the scene's environment and sky.
  static Lighting From(const visual::Environment& environment, const visual::Sky& sky);
  // The uniforms every lit program has (see shaders/Light.glsl).
  void SetLight(const ShaderProgram& program) const;
  // The uniforms every program with fog has (see ShaderSources).
  void SetFog(const ShaderProgram& program, const View& view) const;
  void SetFogOff(const ShaderProgram& program) const;
};

}  // namespace engine::render
