#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine::track {

// The nearest point of a polyline to a point, found through a tree of bounding boxes over runs
// of consecutive pieces (a piece spans two neighbouring points). Neighbouring pieces lie close
// together, so halving the run at every level gives tight boxes without sorting anything in
// space. The search returns exactly what testing every piece returns: it skips only boxes that
// are farther than a piece already found, and a tie goes to the earlier piece whatever the
// order of the visit. Nothing is allocated by a search.
class PolylineTree {
 public:
  static constexpr int PiecesPerLeaf = 4;

  struct Nearest {
    float squared;  // squared distance to the point
    int piece;      // -1 when nothing is near: no pieces, or a point with a NaN coordinate
    float along;    // where on the piece: 0 at its first point, 1 at its second
  };

  PolylineTree() = default;
  explicit PolylineTree(std::span<const vec3> points);

  int PieceCount() const { return static_cast<int>(pieces_.size()); }

  Nearest Find(vec3 point) const;
  // The same answer, found sooner when `hintPiece` is at or near the answer (the piece found
  // for this point a moment ago): the pieces around it go first, and the boxes then only have
  // to show that nothing else is nearer.
  Nearest Find(vec3 point, int hintPiece) const;
  Nearest BruteForceFind(vec3 point) const;

 private:
  // Max then min rather than std::clamp, so that the compiler can use min and max instructions
  // instead of branches: the crowd asks with scattered points, which a branch predictor cannot
  // follow.
  static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

  struct Piece {
    vec3 from, span;
    float inverseSquaredLength;  // 0 for a piece of no length
  };
  struct Box {
    vec3 min, max;
    float SquaredDistance(vec3 p) const {
      const vec3 d = p - vec3(Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y), Clamp(p.z, min.z, max.z));
      return glm::dot(d, d);
    }
  };
  // Leaves [first, end) are already tested and are passed over.
  struct Tested {
    int first, end;
  };

  float Bound(int node, vec3 point) const { return boxes_[static_cast<size_t>(node)].SquaredDistance(point); }
  void ConsiderLeaf(int leaf, vec3 point, Nearest& best) const;
  void ConsiderPiece(int piece, vec3 point, Nearest& best) const;
  Tested WalkFrom(int leaf, vec3 point, Nearest& best) const;
  void Search(int node, vec3 point, Tested tested, Nearest& best) const;

  std::vector<Piece> pieces_;
  int leafCount_ = 0;
  // A full binary tree in heap order: node 1 holds everything, node n's halves are 2n and
  // 2n + 1, and leaf l is node firstLeaf_ + l. Leaves past the last piece hold an empty box.
  int firstLeaf_ = 0;
  std::vector<Box> boxes_;
};

}  // namespace engine::track
