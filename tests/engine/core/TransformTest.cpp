#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// The world placement worked out again from the local values alone, with full matrix products.
mat4 ExpectedMatrix(const Transform& t) {
  const mat4 local = glm::translate(mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                     glm::scale(mat4(1), t.LocalScale());
  return t.Parent() ? ExpectedMatrix(*t.Parent()) * local : local;
}
quat ExpectedRotation(const Transform& t) { return t.Parent() ? ExpectedRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation(); }
vec3 ExpectedScale(const Transform& t) { return t.Parent() ? ExpectedScale(*t.Parent()) * t.LocalScale() : t.LocalScale(); }

// What a stale cache would give is far off; the rounding of eight levels is not.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-4f * (1 + std::abs(b)); }
bool Near(const mat4& a, const mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!Near(a[c][r], b[c][r])) return false;
  return true;
}

quat RandomRotation() { return math::EulerToQuat({Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)}); }
vec3 RandomPoint() { return {Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)}; }

// Reads one derived value, so that the caches are left partly filled in every combination.
void ReadOne(const Transform& t) {
  switch (Random::Range(0, 6)) {
    case 0: (void)t.Position(); break;
    case 1: (void)t.Rotation(); break;
    case 2: (void)t.InverseRotation(); break;
    case 3: (void)t.LossyScale(); break;
    case 4: (void)t.LocalToWorld(); break;
    default: (void)t.WorldToLocal(); break;
  }
}

class TransformTest : public testing_support::SceneFixture {};

TEST_F(TransformTest, CachedWorldValuesFollowAnySequenceOfChanges) {
  std::vector<Transform*> nodes;
  for (int i = 0; i < 8; ++i) {
    Transform& t = scene->CreateObject("N" + std::to_string(i)).GetTransform();
    if (i > 0) t.SetParent(nodes[static_cast<size_t>(Random::Range(0, i))], false);
    t.SetLocalPosition(RandomPoint());
    t.SetLocalRotation(RandomRotation());
    nodes.push_back(&t);
  }
  auto any = [&]() -> Transform& { return *nodes[static_cast<size_t>(Random::Range(0, 8))]; };

  for (int step = 0; step < 600; ++step) {
    Transform& t = any();
    switch (Random::Range(0, 8)) {
      case 0: t.SetLocalPosition(RandomPoint()); break;
      case 1: t.SetLocalRotation(RandomRotation()); break;
      case 2: t.SetLocalScale({Random::Range(0.5f, 1.5f), Random::Range(0.5f, 1.5f), Random::Range(-1.5f, -0.5f)}); break;
      case 3: t.SetPosition(RandomPoint()); break;
      case 4: t.SetRotation(RandomRotation()); break;
      case 5: t.SetPositionAndRotation(RandomPoint(), RandomRotation()); break;
      case 6: t.SetLocalPositionAndRotation(RandomPoint(), RandomRotation()); break;
      default: {
        Transform& parent = any();
        if (!parent.IsChildOf(t)) t.SetParent(Random::Range(0, 4) ? &parent : nullptr, Random::Range(0, 2) == 0);
      }
    }
    // Some values read here and there, so that the caches are left partly filled.
    for (int r = Random::Range(0, 4); r > 0; --r) ReadOne(any());
    if (step % 3 != 0) continue;

    for (const Transform* n : nodes) {
      const std::string where = "step " + std::to_string(step) + ", " + n->Path();
      const mat4 expected = ExpectedMatrix(*n);
      ASSERT_TRUE(Near(n->LocalToWorld(), expected)) << where;
      ASSERT_TRUE(Near(n->WorldToLocal(), glm::inverse(expected))) << where;
      const vec3 position = n->Position(), scale = n->LossyScale(), expectedScale = ExpectedScale(*n);
      for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(Near(position[k], expected[3][k])) << where;
        ASSERT_TRUE(Near(scale[k], expectedScale[k])) << where;
      }
      const quat rotation = glm::normalize(ExpectedRotation(*n));
      ASSERT_GT(std::abs(glm::dot(n->Rotation(), rotation)), 1 - 1e-5f) << where;
      ASSERT_GT(std::abs(glm::dot(n->InverseRotation(), glm::inverse(rotation))), 1 - 1e-5f) << where;
    }
  }
}

// Every world value of a tree worked out from the root down with the transform's own formulas,
// so that a cache may differ from it in no bit.
struct Reference {
  mat4 world{1}, inverse{1};
  quat rotation{1, 0, 0, 0}, inverseRotation{1, 0, 0, 0};
  vec3 scale{1};
};
Reference ReferenceOf(const Transform& t) {
  Reference r;
  const quat local = t.LocalRotation();
  const vec3 localScale = t.LocalScale(), lp = t.LocalPosition();
  const mat3 turn = glm::mat3_cast(local);
  if (const Transform* parent = t.Parent()) {
    const Reference above = ReferenceOf(*parent);
    const mat4& p = above.world;
    r.world[3] = p[0] * lp.x + p[1] * lp.y + p[2] * lp.z + p[3];
    for (int c = 0; c < 3; ++c) {
      const vec3 column = turn[c] * localScale[c];
      r.world[c] = p[0] * column.x + p[1] * column.y + p[2] * column.z;
    }
    r.rotation = glm::normalize(above.rotation * local);
    r.scale = above.scale * localScale;
  } else {
    r.world[3] = vec4(lp, 1);
    for (int c = 0; c < 3; ++c) r.world[c] = vec4(turn[c], 0.0f) * localScale[c];
    r.rotation = local;
    r.scale = localScale;
  }
  r.inverse = glm::inverse(r.world);
  r.inverseRotation = glm::inverse(r.rotation);
  return r;
}

template <typename T>
bool Same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Every world getter of one transform against the reference, in a random order, so that each
// is asked for first, with the others still stale, somewhere in the run.
void ExpectSameAsReference(const Transform& t, const std::string& where) {
  const Reference r = ReferenceOf(t);
  int order[6] = {0, 1, 2, 3, 4, 5};
  for (int i = 5; i > 0; --i) std::swap(order[i], order[Random::Range(0, i + 1)]);
  for (int part : order) switch (part) {
      case 0: ASSERT_TRUE(Same(t.Position(), vec3(r.world[3]))) << where << ": position"; break;
      case 1: ASSERT_TRUE(Same(t.LocalToWorld(), r.world)) << where << ": matrix"; break;
      case 2: ASSERT_TRUE(Same(t.WorldToLocal(), r.inverse)) << where << ": inverse"; break;
      case 3: ASSERT_TRUE(Same(t.Rotation(), r.rotation)) << where << ": rotation"; break;
      case 4: ASSERT_TRUE(Same(t.InverseRotation(), r.inverseRotation)) << where << ": inverse rotation"; break;
      default: ASSERT_TRUE(Same(t.LossyScale(), r.scale)) << where << ": scale"; break;
    }
}

// A tree shaped like the game's (a few levels, one node with many children that each carry
// one more) under random local and world changes, moves of whole branches, reparenting with and
// without keeping the placement and sibling reorders; values are read here and there between
// them, so the caches meet every change half filled, and compared bit for bit.
TEST_F(TransformTest, WorldValuesAreBitForBitTheTopDownOnesAfterAnyChanges) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    Random::Seed(seed);
    scene.reset();
    scene = std::make_unique<Scene>();
    std::vector<Transform*> nodes;
    auto add = [&](Transform* parent) -> Transform& {
      Transform& t = scene->CreateObject("N" + std::to_string(nodes.size()), parent).GetTransform();
      t.SetLocalPositionAndRotation(RandomPoint(), RandomRotation());
      nodes.push_back(&t);
      return t;
    };
    Transform& root = add(nullptr);
    Transform& crowd = add(&add(&root));
    for (int i = 0; i < 24; ++i) add(&add(&crowd));
    for (int i = 0; i < 8; ++i) add(nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(nodes.size())))]);
    auto any = [&]() -> Transform& { return *nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(nodes.size())))]; };
    auto scale = [] { return vec3(Random::Range(0.5f, 1.5f), Random::Range(0.5f, 1.5f), Random::Range(-1.5f, 1.5f)); };

    for (int step = 0; step < 400; ++step) {
      // Half the changes go to the node with many children, as the crowd's moves do.
      Transform& t = Random::Range(0, 2) ? crowd : any();
      switch (Random::Range(0, 11)) {
        case 0: t.SetLocalPosition(RandomPoint()); break;
        case 1: t.SetLocalRotation(RandomRotation()); break;
        case 2: t.SetLocalScale(scale()); break;
        case 3: t.SetLocalPositionAndRotation(RandomPoint(), RandomRotation()); break;
        case 4: t.SetPosition(RandomPoint()); break;
        case 5: t.SetRotation(RandomRotation()); break;
        case 6: t.SetPositionAndRotation(RandomPoint(), RandomRotation()); break;
        case 7: t.LookAt(RandomPoint()); break;
        case 8: t.SetSiblingIndex(Random::Range(0, 30)); break;
        default: {
          Transform& parent = any();
          if (!parent.IsChildOf(t)) t.SetParent(Random::Range(0, 5) ? &parent : nullptr, Random::Range(0, 2) == 0);
        }
      }
      // Each change followed by the crowd writing several of its children, as a frame does.
      if (step % 4 == 0)
        for (Transform* child : crowd.Children())
          if (Random::Range(0, 3)) child->SetLocalPositionAndRotation(RandomPoint(), RandomRotation());
      for (int r = Random::Range(0, 4); r > 0; --r) ReadOne(any());
      for (int r = Random::Range(0, 3); r > 0; --r)
        ExpectSameAsReference(any(), "seed " + std::to_string(seed) + ", step " + std::to_string(step));
      if (step % 50 == 49)
        for (const Transform* n : nodes) ExpectSameAsReference(*n, "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", " + n->Path());
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(TransformTest, WorldValuesAgreeWithTheMatrix) {
  Transform& parent = scene->CreateObject("P").GetTransform();
  Transform& child = scene->CreateObject("C").GetTransform();
  child.SetParent(&parent, false);
  parent.SetLocalScale({2, 2, 2});
  for (int i = 0; i < 50; ++i) {
    (i % 2 ? parent : child).SetLocalRotation(RandomRotation());
    (i % 3 ? child : parent).SetLocalPosition(RandomPoint());
    (void)child.Rotation();  // only the rotation fresh before the position is asked for
    const vec3 p = RandomPoint();
    const vec3 position = child.Position();
    EXPECT_EQ(std::memcmp(&position, &child.LocalToWorld()[3], sizeof position), 0);
    EXPECT_NEAR(glm::distance(child.InverseTransformPoint(child.TransformPoint(p)), p), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(child.TransformPoint(p), position + child.Rotation() * (2.0f * p)), 0, 1e-4f);
  }
}

// Setting both at once gives exactly what setting the position and then the rotation gives, down
// to the last bit of every value below, as a crowd under a moving object relies on.
TEST_F(TransformTest, PositionAndRotationTogetherMatchThemOneAfterTheOther) {
  auto chain = [&](const char* name) {
    Transform& root = scene->CreateObject(name).GetTransform();
    Transform& mover = scene->CreateObject("Mover", &root).GetTransform();
    Transform& child = scene->CreateObject("Child", &mover).GetTransform();
    Transform& leaf = scene->CreateObject("Leaf", &child).GetTransform();
    return std::vector<Transform*>{&root, &mover, &child, &leaf};
  };
  const auto together = chain("Together"), apart = chain("Apart");
  for (int i = 0; i < 40; ++i) {
    const vec3 rootPosition = RandomPoint(), childPosition = RandomPoint(), position = RandomPoint();
    const quat rootRotation = RandomRotation(), rotation = RandomRotation();
    const vec3 scale(Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f));
    for (const auto* nodes : {&together, &apart}) {
      (*nodes)[0]->SetLocalPositionAndRotation(rootPosition, rootRotation);
      (*nodes)[0]->SetLocalScale(scale);
      (*nodes)[2]->SetLocalPosition(childPosition);
      // Only some values read before the move, so that it meets caches in several states.
      if (i % 2) (void)(*nodes)[3]->LocalToWorld();
      if (i % 3) (void)(*nodes)[1]->Rotation();
    }
    together[1]->SetPositionAndRotation(position, rotation);
    apart[1]->SetPosition(position);
    apart[1]->SetRotation(rotation);
    for (size_t k = 1; k < together.size(); ++k) {
      SCOPED_TRACE("step " + std::to_string(i) + ", " + together[k]->Path());
      const vec3 lp = together[k]->LocalPosition(), alp = apart[k]->LocalPosition();
      const quat lr = together[k]->LocalRotation(), alr = apart[k]->LocalRotation();
      const quat r = together[k]->Rotation(), ar = apart[k]->Rotation();
      EXPECT_EQ(std::memcmp(&lp, &alp, sizeof lp), 0);
      EXPECT_EQ(std::memcmp(&lr, &alr, sizeof lr), 0);
      EXPECT_EQ(std::memcmp(&r, &ar, sizeof r), 0);
      EXPECT_EQ(std::memcmp(&together[k]->LocalToWorld(), &apart[k]->LocalToWorld(), sizeof(mat4)), 0);
    }
  }
}

}  // namespace
