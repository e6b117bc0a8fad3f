#include "engine/track/PolylineTree.h"

#include <array>
#include <bit>
#include <cfloat>
#include <limits>

namespace engine::track {
namespace {

// The boxes grow by this share of the polyline's size, and a box is still visited when it is
// this share farther than the best piece: the rounding of a piece's distance can then never
// make a skipped piece the nearer one.
constexpr float Slack = 1e-5f;
// A warm start follows the polyline from the hint over at most this many leaves; past them the
// tree finds the way sooner than a walk.
constexpr int WalkLeaves = 8;

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr PolylineTree::Nearest Nothing{Infinity, -1, 0};

bool MayHoldNearer(float bound, float bestSquared) { return bound <= bestSquared * (1 + Slack); }

}  // namespace

PolylineTree::PolylineTree(std::span<const vec3> points) {
  if (points.size() < 2) return;
  float size = 1;
  for (size_t i = 0; i < points.size(); ++i) {
    const vec3 p = points[i];
    size = std::max({size, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    if (i + 1 == points.size()) break;
    const vec3 span = points[i + 1] - p;
    const float length2 = glm::dot(span, span);
    pieces_.push_back({p, span, length2 > FLT_MIN ? 1 / length2 : 0.0f});
  }
  const float margin = Slack * size;
  leafCount_ = (PieceCount() + PiecesPerLeaf - 1) / PiecesPerLeaf;
  firstLeaf_ = static_cast<int>(std::bit_ceil(static_cast<unsigned>(leafCount_)));
  boxes_.assign(2 * static_cast<size_t>(firstLeaf_), Box{vec3(Infinity), vec3(-Infinity)});
  for (int piece = 0; piece < PieceCount(); ++piece) {
    Box& box = boxes_[static_cast<size_t>(firstLeaf_ + piece / PiecesPerLeaf)];
    for (vec3 p : {points[static_cast<size_t>(piece)], points[static_cast<size_t>(piece) + 1]}) {
      box.min = glm::min(box.min, p - margin);
      box.max = glm::max(box.max, p + margin);
    }
  }
  for (size_t node = static_cast<size_t>(firstLeaf_) - 1; node >= 1; --node) {
    const Box& low = boxes_[2 * node];
    const Box& high = boxes_[2 * node + 1];
    boxes_[node] = {glm::min(low.min, high.min), glm::max(low.max, high.max)};
  }
}

void PolylineTree::ConsiderPiece(int piece, vec3 point, Nearest& best) const {
  const Piece& p = pieces_[static_cast<size_t>(piece)];
  const vec3 offset = point - p.from;
  const float along = Clamp(glm::dot(offset, p.span) * p.inverseSquaredLength, 0, 1);
  const vec3 off = offset - p.span * along;
  const float squared = glm::dot(off, off);
  if (squared < best.squared || (squared == best.squared && piece < best.piece)) best = {squared, piece, along};
}

void PolylineTree::ConsiderLeaf(int leaf, vec3 point, Nearest& best) const {
  const int first = leaf * PiecesPerLeaf;
  const int end = std::min(first + PiecesPerLeaf, PieceCount());
  for (int piece = first; piece < end; ++piece) ConsiderPiece(piece, point, best);
}

PolylineTree::Tested PolylineTree::WalkFrom(int leaf, vec3 point, Nearest& best) const {
  Tested tested{leaf, leaf + 1};
  ConsiderLeaf(leaf, point, best);
  // Onwards while the nearest point so far is an end of the tested run: past it the distance
  // still falls.
  while (tested.end - tested.first < WalkLeaves) {
    if (best.piece == tested.first * PiecesPerLeaf && best.along == 0 && tested.first > 0)
      ConsiderLeaf(--tested.first, point, best);
    else if (best.piece == std::min(tested.end * PiecesPerLeaf, PieceCount()) - 1 && best.along == 1 &&
             tested.end < leafCount_)
      ConsiderLeaf(tested.end++, point, best);
    else
      break;
  }
  return tested;
}

void PolylineTree::Search(int node, vec3 point, Tested tested, Nearest& best) const {
  struct Pending {
    int node;
    float bound;
  };
  // The search goes down the nearer half and keeps the farther one for later, so the stack
  // holds at most one node per level of the tree, and a tree of int-counted leaves has under
  // 32 levels.
  std::array<Pending, 32> later;
  int count = 0;
  Pending at{node, Bound(node, point)};
  for (;;) {
    if (MayHoldNearer(at.bound, best.squared)) {
      if (at.node < firstLeaf_) {
        const Pending low{2 * at.node, Bound(2 * at.node, point)};
        const Pending high{2 * at.node + 1, Bound(2 * at.node + 1, point)};
        const bool lowFirst = low.bound <= high.bound;
        const Pending far = lowFirst ? high : low;
        if (MayHoldNearer(far.bound, best.squared)) later[static_cast<size_t>(count++)] = far;
        at = lowFirst ? low : high;
        continue;
      }
      const int leaf = at.node - firstLeaf_;
      if (leaf < tested.first || leaf >= tested.end) ConsiderLeaf(leaf, point, best);
    }
    if (count == 0) return;
    at = later[static_cast<size_t>(--count)];
  }
}

PolylineTree::Nearest PolylineTree::Find(vec3 point) const {
  Nearest best = Nothing;
  if (PieceCount() > 0) Search(1, point, {0, 0}, best);
  return best;
}

PolylineTree::Nearest PolylineTree::Find(vec3 point, int hintPiece) const {
  Nearest best = Nothing;
  if (PieceCount() == 0) return best;
  const int leaf = std::clamp(hintPiece, 0, PieceCount() - 1) / PiecesPerLeaf;
  const Tested tested = WalkFrom(leaf, point, best);
  // The other half at every level on the way up from the hint's leaf to the root: together they
  // cover the rest of the tree, and the near ones come first.
  for (int node = firstLeaf_ + leaf; node > 1; node /= 2) Search(node ^ 1, point, tested, best);
  return best;
}

PolylineTree::Nearest PolylineTree::BruteForceFind(vec3 point) const {
  Nearest best = Nothing;
  for (int piece = 0; piece < PieceCount(); ++piece) ConsiderPiece(piece, point, best);
  return best;
}

}  // namespace engine::track
