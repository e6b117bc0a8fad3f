#pragma once
#include <cstddef>
#include <cstring>

#include "engine/math/Math.h"

namespace engine::track {

// A quaternion's parts in one vector, in the order glm stores them (x, y, z, w), for the looks a
// crowd works out at every human in every frame. Each operation here is glm's, with the same
// products and sums in the same order lane by lane, so its results are glm's to the bit; only
// the number of instructions differs.
using QuatLanes = float __attribute__((vector_size(16)));

inline QuatLanes LanesOf(quat q) {
  static_assert(sizeof(quat) == sizeof(QuatLanes) && offsetof(quat, x) == 0 && offsetof(quat, w) == 12);
  QuatLanes v;
  std::memcpy(&v, &q, sizeof v);
  return v;
}
inline quat QuatOf(QuatLanes v) {
  quat q;
  std::memcpy(&q, &v, sizeof q);
  return q;
}
inline QuatLanes Splat(float f) { return QuatLanes{f, f, f, f}; }

// glm::dot: (w w' + x x') + (y y' + z z'), both pairs summed at once.
inline float Dot(QuatLanes a, QuatLanes b) {
  const QuatLanes m = a * b;
  const QuatLanes pairs = m + __builtin_shufflevector(m, m, 3, 2, 1, 0);  // x x' + w w', y y' + z z'
  return pairs[0] + pairs[1];
}

// A fixed rotation p multiplying many quaternions from the left, p * q, its four columns of
// factors laid out once. Subtracting a product is adding its negation, which is exact.
class LeftProduct {
 public:
  explicit LeftProduct(quat p)
      : w_(Splat(p.w)),
        a_{p.x, p.y, p.z, -p.x},
        b_{p.y, p.z, p.x, -p.y},
        c_{-p.z, -p.x, -p.y, -p.z} {}

  // glm's p * q: w = p.w q.w - p.x q.x - p.y q.y - p.z q.z,
  // x = p.w q.x + p.x q.w + p.y q.z - p.z q.y, and so on round.
  QuatLanes operator()(QuatLanes q) const {
    const QuatLanes qa = __builtin_shufflevector(q, q, 3, 3, 3, 0);
    const QuatLanes qb = __builtin_shufflevector(q, q, 2, 0, 1, 1);
    const QuatLanes qc = __builtin_shufflevector(q, q, 1, 2, 0, 2);
    return ((w_ * q + a_ * qa) + b_ * qb) + c_ * qc;
  }

 private:
  QuatLanes w_, a_, b_, c_;
};

}  // namespace engine::track
