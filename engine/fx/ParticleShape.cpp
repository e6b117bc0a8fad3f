#include "engine/fx/ParticleShape.h"

#include "engine/core/Random.h"

namespace engine::fx {

ParticleShape::Start ParticleShape::Pick() const {
  switch (type) {
    case ShapeType::Sphere:
    case ShapeType::Hemisphere: {
      vec3 d = Random::OnUnitSphere();
      if (type == ShapeType::Hemisphere) d.y = std::abs(d.y);
      return {d * (radius * std::cbrt(Random::Value())), d};
    }
    case ShapeType::Cone: {
      // The farther from the axis a particle starts, the more it leans out, up to the rim angle.
      const vec2 u = Random::InsideUnitCircle();
      const float r = glm::length(u);
      const float lean = std::clamp(angle, 0.0f, 90.0f) * math::Deg2Rad * r;
      const vec2 out = r > 1e-6f ? u / r : vec2(0);
      return {vec3(u.x, 0, u.y) * radius,
              vec3(out.x * std::sin(lean), std::cos(lean), out.y * std::sin(lean))};
    }
    case ShapeType::Box:
      return {vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * boxSize,
              math::Up};
  }
  return {vec3(0), math::Up};
}

}  // namespace engine::fx
