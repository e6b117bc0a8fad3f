#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>

#include "engine/math/Math.h"

namespace engine::tween {

// The value types a tween can animate through a getter and a setter.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, vec2> ||
                    std::same_as<T, vec3> || std::same_as<T, vec4> || std::same_as<T, quat> ||
                    std::same_as<T, Color>;

// The value at eased progress t (0 start, 1 end; the Back eases go beyond). Written with both
// ends weighted so that t = 1 gives the end value exactly, not start + (end - start).
template <class V>
  requires std::same_as<V, float> || std::same_as<V, vec2> || std::same_as<V, vec3> ||
           std::same_as<V, vec4>
V Interpolate(V start, V end, float t) {
  return start * (1 - t) + end * t;
}

inline Color Interpolate(Color start, Color end, float t) {
  return Color::FromVec4(Interpolate(start.ToVec4(), end.ToVec4(), t));
}

// Along the shorter arc, the factor clamped to [0, 1] so a Back ease cannot turn past the end.
inline quat Interpolate(quat start, quat end, float t) { return math::Slerp(start, end, t); }

// Rounded to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4); an overshoot past
// the int range stops at its edge.
inline int Interpolate(int start, int end, float t) {
  const double value = start + (static_cast<double>(end) - start) * t;
  if (std::isnan(value)) return start;
  return static_cast<int>(std::clamp(std::nearbyint(value), static_cast<double>(INT_MIN),
                                     static_cast<double>(INT_MAX)));
}

}  // namespace engine::tween
