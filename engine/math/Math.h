#pragma once
// The engine's maths: glm types plus the few conventions of this engine.
// Axes: x right, y up, z forward. Angles are degrees everywhere outside maths calls.
// Euler angles apply z, then x, then y (q = qy * qx * qz).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// A colour with straight alpha, components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(vec4 v) { return {v.x, v.y, v.z, v.w}; }
  bool operator==(const Color&) const = default;
};

namespace math {

constexpr float Deg2Rad = 0.017453292519943295f;
constexpr float Rad2Deg = 57.29577951308232f;

inline constexpr vec3 Forward{0, 0, 1};
inline constexpr vec3 Up{0, 1, 0};
inline constexpr vec3 Right{1, 0, 0};

inline float Clamp01(float t) { return std::min(std::max(t, 0.0f), 1.0f); }

// The one smoothing step of the game: the factor is clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline vec2 Lerp(vec2 a, vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline vec3 Lerp(vec3 a, vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Color Lerp(Color a, Color b, float t) {
  return Color::FromVec4(a.ToVec4() + (b.ToVec4() - a.ToVec4()) * Clamp01(t));
}
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Rotation from Euler angles in degrees, applied z, then x, then y.
inline quat EulerToQuat(vec3 degrees) {
  const vec3 r = degrees * Deg2Rad;
  return glm::angleAxis(r.y, Up) * glm::angleAxis(r.x, Right) * glm::angleAxis(r.z, Forward);
}

// Euler angles in degrees, each in [0, 360), that EulerToQuat turns back into q.
inline vec3 QuatToEuler(quat q) {
  const mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  auto wrap = [](float rad) {
    float d = std::fmod(rad * Rad2Deg, 360.0f);
    if (d < 0) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

// Rotation whose z axis is `forward` and whose y axis is as close to `up` as it can be.
inline quat LookRotation(vec3 forward, vec3 up = Up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return quat(1, 0, 0, 0);
  const vec3 z = forward / len;
  vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.99f ? Up : Right, z);
  x = glm::normalize(x);
  const vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(mat3(x, y, z)));
}

// Shortest-arc interpolation with the factor clamped to [0, 1].
inline quat Slerp(quat a, quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

}  // namespace math
}  // namespace engine
